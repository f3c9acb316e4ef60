#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

/// Keeps back what a single press does until no double click can follow it, so that a double click does its own
/// thing alone. The press acts when the system's double-click interval is over, when another press comes, or when
/// the pointer leaves the reach of a double click: a drag is not kept waiting.
class HeldPress : public QObject {
public:
    /// What the press does once it is let go.
    explicit HeldPress(std::function<void()> act) : mAct(std::move(act)) {}

    bool isHeld() const { return mPoint.has_value(); }

    /// Keeps back a press at this point. One that is kept back already acts first.
    void hold(QPointF point);
    /// A press that is kept back acts now.
    void letGo();
    /// Lets the press act once the pointer is too far from it for a double click.
    void follow(QPointF point);
    /// Forgets the press: it was the first of a double click.
    void drop();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::function<void()> mAct;
    QBasicTimer mTimer;
    std::optional<QPointF> mPoint;
};
