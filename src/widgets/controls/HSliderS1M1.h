#pragma once

#include "HeldPress.h"
#include "Repaint.h"
#include "Theme.h"
#include "ValueControl.h"

#include <QColor>
#include <QLineEdit>
#include <QRectF>

#include <optional>

/// The pan slider of the input strips: 0 to 200 around the centre 100, over an editor that reads "L50", "C" or "R".
class HSliderS1M1 : public ValueControl {
    Q_OBJECT
public:
    explicit HSliderS1M1(QWidget* parent = nullptr);
    ~HSliderS1M1() override;

    /// Clamps the value. Nothing happens, and nothing is emitted, when it is the present one.
    HSliderS1M1& setValue(float value, bool emitSignal = false);
    /// The same without touching the editor's text. Returns whether the value changed.
    bool updateValue(float value, bool emitSignal);
    HSliderS1M1& setDefaultValue(float value);
    /// Takes the ends in either order, and reports a value that they move.
    HSliderS1M1& setRange(float oneEnd, float otherEnd);

    HSliderS1M1& setFont(const QFont& font);
    HSliderS1M1& setBackgroundColor(const QColor& colour) { return storeAndRepaint(*this, mBackgroundColour, colour); }
    HSliderS1M1& setGrooveColor(const QColor& colour) { return storeAndRepaint(*this, mGrooveColour, colour); }
    HSliderS1M1& setHandleColor(const QColor& colour) { return storeAndRepaint(*this, mHandleColour, colour); }
    HSliderS1M1& setTextColor(const QColor& colour);

    /// What the editor shows.
    QString text() const { return mLineEdit.text(); }
    QString getTextFromValue(float value) const;
    /// The largest float for a text that names no position.
    float getValueFromText(const QString& text) const;

    /// Positions are those of the mouse during a drag, which travels twice as far as the handle.
    int posFromValue(float value) const;
    float valueFromPos(const QPoint& position) const;
    void updateHandleRect();

protected:
    void assignValue(float value) override { setValue(value, false); }
    void knownChanged() override;
    void assignDefault(float value) override { ValueControl::assignDefault(clamped(value)); }
    void textFontChanged() override;

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    float centre() const { return (minimum() + maximum()) / 2; }
    /// How far along the range a value lies, from 0 to 1.
    double shareOf(float value) const;
    float snappedToEnds(float value) const;
    QRectF textRect() const;
    void showValue();
    void finishEdit();
    /// The text in its colour, or in the NoValueMark's while no value is known.
    void restyleEditor();

    QRectF mGroove;
    QRectF mHandle;
    QColor mBackgroundColour = Theme::buttonOff;
    QColor mGrooveColour{102, 102, 102};
    QColor mHandleColour = Theme::accent;
    QColor mTextColour = Theme::accent;
    std::optional<int> mDragOffset; ///< from the mouse's x to the position it stands for
    float mPressedValue = 0;        ///< where a press beside the handle moves it
    HeldPress mHeldPress{[this] { setValue(mPressedValue, true); }};
    QLineEdit mLineEdit;
};
