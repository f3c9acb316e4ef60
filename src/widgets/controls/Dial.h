#pragma once

#include "DialFace.h"
#include "Repaint.h"
#include "ValueControl.h"

#include <optional>

/// A rotary control, turned by a vertical drag, the wheel or the arrow keys. A subclass says where a step leads and
/// how a value reads; a DialFace paints it.
///
/// A default outside the range is ignored, and so is a value unless the subclass clamps it. A new range never moves
/// the value.
class Dial : public ValueControl {
    Q_OBJECT
public:
    /// The value as the dial writes it.
    virtual QString text() const = 0;
    /// Degrees from the start of the scale to the pointer.
    virtual double angle() const;

    /// Pixels of vertical travel for each step of a drag, 1 to 100.
    Dial& setSensitivity(int pixels);
    /// Forbids dragging only: wheel, keys and double click work either way.
    Dial& setMovable(bool movable);

    Dial& setColorBG(const QColor& colour) { return restyle(mFace.background, colour); }
    Dial& setColorDial(const QColor& colour) { return restyle(mFace.dial, colour); }
    Dial& setColorCircleBG(const QColor& colour) { return restyle(mFace.circleBackground, colour); }
    Dial& setColorCircleValue(const QColor& colour) { return restyle(mFace.circleValue, colour); }
    Dial& setColorHandle(const QColor& colour) { return restyle(mFace.handle, colour); }
    Dial& setColorText(const QColor& colour) { return restyle(mFace.text, colour); }

    Dial& showArrow(bool show) { return restyle(mFace.showsArrow, show); }
    /// Only the disc look hides its value arc; the others draw it regardless.
    Dial& showCircle(bool show) { return restyle(mFace.showsCircle, show); }
    Dial& showText(bool show) { return restyle(mShowsText, show); }

protected:
    Dial(DialFace::Look look, QWidget* parent);

    /// `steps` counts the whole travel since the press, upwards positive.
    virtual void dragBy(float pressValue, int steps) = 0;
    virtual void turnWheel(int notches) = 0;
    virtual void pressArrow(int direction) = 0;
    virtual void restoreDefault() { commit(defaultValue()); }
    virtual DialFace::Reading reading() const;

    void assignValue(float value) override;
    void assignDefault(float value) override;
    /// Takes a new range, and moves a default that it leaves out to its minimum.
    void adoptRange(float minimum, float maximum);

    DialFace& face() { return mFace; }
    QRect circle() const { return mFace.circle(size()); }
    bool hits(const QMouseEvent* event) const;

    template <typename Value>
    Dial& restyle(Value& property, const Value& value) {
        return storeAndRepaint(*this, property, value);
    }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Press {
        float value;
        int y;
        bool moved = false;
    };

    DialFace mFace;
    std::optional<Press> mPress;
    int mSensitivity = 5;
    bool mMovable = true;
    bool mShowsText = true;
};

/// Lets the setters of a Dial return the final class.
template <typename Self, typename Base>
class ChainedDial : public ChainedControl<Self, Base> {
public:
    Self& setSensitivity(int pixels) { return self(Base::setSensitivity(pixels)); }
    Self& setMovable(bool movable) { return self(Base::setMovable(movable)); }
    Self& setColorBG(const QColor& colour) { return self(Base::setColorBG(colour)); }
    Self& setColorDial(const QColor& colour) { return self(Base::setColorDial(colour)); }
    Self& setColorCircleBG(const QColor& colour) { return self(Base::setColorCircleBG(colour)); }
    Self& setColorCircleValue(const QColor& colour) { return self(Base::setColorCircleValue(colour)); }
    Self& setColorHandle(const QColor& colour) { return self(Base::setColorHandle(colour)); }
    Self& setColorText(const QColor& colour) { return self(Base::setColorText(colour)); }
    Self& showArrow(bool show) { return self(Base::showArrow(show)); }
    Self& showCircle(bool show) { return self(Base::showCircle(show)); }
    Self& showText(bool show) { return self(Base::showText(show)); }

protected:
    using ChainedControl<Self, Base>::ChainedControl;
    using ChainedControl<Self, Base>::self;
};
