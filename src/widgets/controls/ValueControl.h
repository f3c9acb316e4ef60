#pragma once

#include <QFont>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class QLineEdit;

/// What every dial and slider is to its owner: a number in a range, with a default that a double click restores.
/// Setters are silent; only the user's actions emit valueChanged().
class ValueControl : public QWidget {
    Q_OBJECT
public:
    /// What a control that knows no value writes in place of one, and so does a text that goes with it.
    static constexpr QStringView unknownText = u"—";

    float value() const { return mValue; }
    float defaultValue() const { return mDefault; }
    float minimum() const { return mMinimum; }
    float maximum() const { return mMaximum; }
    /// False from setUnknown() until the control is given a value, or the user sets one.
    bool isKnown() const { return mKnown; }

    /// A value outside the range is ignored or clamped, as the kind of control decides. NaN is always ignored.
    ValueControl& setValue(float value);
    /// What a control of whole units (dB, milliseconds, per cent, a size) takes of a number, such as a stored text: a
    /// fraction goes to the whole number below it, which is never the louder, held to the range. A text that is no
    /// finite number leaves the present value, and a missing one reads as 0.
    float wholeValueOf(const QVariant& number) const;
    ValueControl& setDefault(float value);
    /// Shows that no value is known, as where the workspace holds none and the interface has told none: the control
    /// draws none, and parks at its default for the user's first move, which goes out even where it lands on the
    /// default. Silent.
    ValueControl& setUnknown();

    /// The font of the value text. Its size is fitted to the control.
    ValueControl& setFont(const QFont& font);

    /// Shows the maximum as "+∞".
    ValueControl& showInfinity(bool show);
    /// Shows the minimum as "-∞".
    ValueControl& showInfinitesimal(bool show);

signals:
    void valueChanged(float value);

protected:
    static constexpr int wheelNotch = 120;
    static constexpr QStringView plusInfinity = u"+∞";
    static constexpr QStringView minusInfinity = u"-∞";

    using QWidget::QWidget;

    virtual void assignValue(float value) = 0;
    virtual void assignDefault(float value) { mDefault = value; }
    virtual void textFontChanged() { update(); }
    /// Runs when the control comes to know its value, or loses it.
    virtual void knownChanged() { update(); }

    void storeValue(float value);
    void storeRange(float minimum, float maximum);
    /// Stores and reports a value that the user chose, unless it is the present one and known.
    void commit(float value);

    bool inRange(float value) const { return mMinimum <= value && value <= mMaximum; }
    float clamped(float value) const;
    const QFont& textFont() const { return mTextFont; }

    /// The text, or the infinity sign that stands for `number` at an end of the range; the dash while no value is
    /// known.
    QString orInfinity(const QString& text, float number) const;

    /// Has `finish` called whenever the editor finishes an edit, except while its window is being destroyed.
    void whenEditEnds(QLineEdit* editor, const std::function<void()>& finish);

    /// 1 for Up and Right, -1 for Down and Left, 0 for any other key.
    static int arrowDirection(int key);

private:
    float mValue = 0;
    float mDefault = 0;
    float mMinimum = 0;
    float mMaximum = 0;
    bool mShowsInfinity = false;
    bool mShowsInfinitesimal = false;
    bool mKnown = true;
    QFont mTextFont;
};

/// Lets the setters of a ValueControl return the final class, so that a chain can go on with that class's own.
template <typename Self, typename Base>
class ChainedControl : public Base {
public:
    Self& setValue(float value) { return self(Base::setValue(value)); }
    Self& setDefault(float value) { return self(Base::setDefault(value)); }
    Self& setUnknown() { return self(Base::setUnknown()); }
    Self& setFont(const QFont& font) { return self(Base::setFont(font)); }
    Self& showInfinity(bool show) { return self(Base::showInfinity(show)); }
    Self& showInfinitesimal(bool show) { return self(Base::showInfinitesimal(show)); }

protected:
    using Base::Base;

    static Self& self(ValueControl& control) { return static_cast<Self&>(control); }
};
