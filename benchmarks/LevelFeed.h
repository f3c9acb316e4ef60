#pragma once

#include <QList>
#include <QTimer>

#include <cmath>

/// Gives each meter a swelling and ebbing level of its own, fifty times a second, for as long as it lives.
class LevelFeed {
public:
    template <typename Meter>
    explicit LevelFeed(const QList<Meter*>& meters) {
        constexpr int intervalMs = 20;
        mTimer.setTimerType(Qt::PreciseTimer);
        mTimer.callOnTimeout([meters, frame = 0]() mutable {
            ++frame;
            for (int i = 0; i < meters.size(); ++i)
                meters[i]->setValue(int(-250 + 150 * std::sin(frame * 0.11 + i) + 70 * std::sin(frame * 0.9 + 2 * i)));
        });
        mTimer.start(intervalMs);
    }

    void stop() { mTimer.stop(); }

private:
    QTimer mTimer;
};
