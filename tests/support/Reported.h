#pragma once

#include <QList>
#include <QObject>

#include <utility>

using Values = QList<float>;

/// Records what a dial or a slider reports through valueChanged().
class Reported : public QObject {
public:
    template <typename Control>
    explicit Reported(const Control& control) {
        connect(&control, &Control::valueChanged, this, [this](float value) { mValues.append(value); });
    }

    /// What came since the last take.
    Values take() { return std::exchange(mValues, {}); }

private:
    Values mValues;
};
