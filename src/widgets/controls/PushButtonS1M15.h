#pragma once

#include <QGraphicsDropShadowEffect>
#include <QPushButton>

/// A push button with a drop shadow, which is off until it is made visible.
class PushButtonS1M15 : public QPushButton {
    Q_OBJECT

public:
    explicit PushButtonS1M15(QWidget* parent = nullptr)
        : QPushButton(parent), mShadow(new QGraphicsDropShadowEffect(this)) {
        setGraphicsEffect(mShadow);
        setShadowOffset({0, 0});
        setShadowVisible(false);
    }

    void setShadowOffset(QPoint offset) { mShadow->setOffset(offset); }
    void setShadowVisible(bool visible) { mShadow->setEnabled(visible); }
    void setShadowColor(const QColor& color) { mShadow->setColor(color); }
    void setShadowRadius(int radius) { mShadow->setBlurRadius(radius); }

private:
    QGraphicsDropShadowEffect* mShadow;
};
