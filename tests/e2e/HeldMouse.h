#pragma once

#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>

/// The left button, pressed on a control and not released. The events come through the window, so that Qt itself
/// keeps track of the widget that is being dragged.
class HeldMouse {
public:
    /// Takes a fader by its handle, and anything else in the middle.
    explicit HeldMouse(QWidget& control) : mWindow(*control.window()->windowHandle()) {
        const auto* slider = control.findChild<QSlider*>();
        mGrip = slider ? slider->mapTo(control.window(), handleOf(*slider))
                       : control.mapTo(control.window(), control.rect().center());
        QTest::mousePress(&mWindow, Qt::LeftButton, {}, mGrip);
    }

    /// In pixels below the press.
    void moveTo(int distance) { QTest::mouseMove(&mWindow, mGrip + QPoint(0, distance)); }

private:
    static QPoint handleOf(const QSlider& slider) {
        QStyleOptionSlider option;
        option.initFrom(&slider);
        option.orientation = Qt::Vertical;
        option.upsideDown = true;
        option.minimum = slider.minimum();
        option.maximum = slider.maximum();
        option.sliderPosition = slider.value();
        return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider).center();
    }

    QWindow& mWindow;
    QPoint mGrip;
};
