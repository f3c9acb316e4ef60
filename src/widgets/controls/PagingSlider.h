#pragma once

#include "HeldPress.h"

#include <QSlider>

/// A QSlider whose double click does nothing but emit doubleClicked(). A press in the groove, which pages the handle,
/// waits until it cannot be the first of a double click; a press on the handle drags at once.
class PagingSlider : public QSlider {
    Q_OBJECT
public:
    explicit PagingSlider(QWidget* parent = nullptr) : QSlider(parent) {}
    explicit PagingSlider(Qt::Orientation orientation, QWidget* parent = nullptr) : QSlider(orientation, parent) {}

    /// Draws the handle as the NoValueMark's marker, over a style sheet that leaves the handle's place empty.
    void showNoValue(bool shown);

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Press {
        QPointF position;
        QPointF globalPosition;
        Qt::MouseButton button = Qt::NoButton;
        Qt::KeyboardModifiers modifiers;
        bool isReleased = false;
    };

    bool isOnHandle(QPointF point) const;
    /// Gives QSlider the press that was kept back, and its release if that has come meanwhile.
    void replay();

    QRect handleRect() const;

    Press mPress;
    HeldPress mHeld{[this] { replay(); }};
    bool mShowsNoValue = false;
};
