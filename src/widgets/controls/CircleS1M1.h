#pragma once

#include <QWidget>

/// The disc of the gain-matching dialog: the seconds, a ring that runs down, a tick or "Error".
class CircleS1M1 : public QWidget {
    Q_OBJECT
public:
    enum Status : int { Idle, Running, Done, Error };

    explicit CircleS1M1(QWidget* parent = nullptr) : QWidget(parent) {}

    CircleS1M1& setStatus(Status status);
    Status status() const { return mStatus; }
    /// The seconds shown. The ring is whole at 0 and gone at 15.
    CircleS1M1& setValue(float value);
    float value() const { return mValue; }
    CircleS1M1& setFont(const QFont& font);

    QColor getOutBg() const;
    QColor getInnerBg() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawRing(QPainter& painter, const QRectF& outer, double penWidth) const;
    void drawSeconds(QPainter& painter, const QRectF& inner) const;
    void drawTick(QPainter& painter, const QRectF& inner) const;
    void drawError(QPainter& painter, const QRectF& inner) const;
    QFont fontOf(int sixtiethsOfHeight) const;

    Status mStatus = Idle;
    float mValue = 0;
    QFont mFont;
};
