#pragma once

#include "LinearDial.h"
#include "NumberEntry.h"

#include <QList>

class QLineEdit;
class QValidator;

/// The main value dial: the knob's picture, a unit, an optional list of values and an editor behind the right button.
/// Unlike the other dials it clamps a value outside its range.
class DialS1M5 : public ChainedLinearDial<DialS1M5> {
    Q_OBJECT
public:
    /// With fewer than two values in the list, every mode behaves like the first.
    enum Mode {
        Continuous = 0,
        FixedList = 1,          ///< drag, wheel and keys go from entry to entry, and their steps count entries
        ContinuousWithList = 2, ///< arc and drag follow the list, wheel and keys move freely
    };

    explicit DialS1M5(QWidget* parent = nullptr);

    QString text() const override;
    double angle() const override;

    DialS1M5& setStepKey(float step) { return self(adoptStep(steps().key, step)); }
    DialS1M5& setStepWheel(float step) { return self(adoptStep(steps().wheel, step)); }
    DialS1M5& setMode(Mode mode);
    /// Takes the ascending list, whose ends become the range.
    DialS1M5& setRangeFixed(const QList<float>& values);

    DialS1M5& setColorDisabled(const QColor& colour) { return self(restyle(face().disabled, colour)); }
    /// The sample text that the font is fitted to.
    DialS1M5& setPlaceText(const QString& text) { return self(restyle(face().placeText, text)); }
    DialS1M5& setUnit(const QString& unit) { return self(restyle(mUnit, unit)); }
    /// Dims the dial until the user turns it. Meanwhile it ignores double clicks and opens no editor.
    DialS1M5& setDisabledBackground(bool dimmed) { return self(restyle(face().dimmed, dimmed)); }
    DialS1M5& setEnabled(bool enabled);

    /// Limits the editor to the numbers of the present range, so call it once the range is set.
    DialS1M5& setEditable(bool editable);
    /// The decimals that the editor shows, and keeps of a typed number; 0 at first. Also takes the present range.
    DialS1M5& setEditPrecision(int decimals);
    DialS1M5& setEditBackground(const QColor& colour);
    DialS1M5& setLineEditFontRatio(double ratio);

protected:
    int maximumPrecision() const override { return 4; }
    QString digits(int precision) const override;
    DialFace::Reading reading() const override;

    void assignValue(float value) override;
    void assignDefault(float value) override;
    void dragBy(float pressValue, int steps) override;
    void turnWheel(int notches) override;
    void pressArrow(int direction) override;
    void restoreDefault() override;

    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool followsList() const { return mMode != Continuous && mList.size() >= 2; }
    int nearestIndex(float value) const;
    /// Clamps the value, points the arc at the entry nearest to it and returns it.
    float aimAt(float value);
    /// Takes a value that the user asked for outright, and reports it even if it is the present one.
    void confirm(float value);
    void commitEntry(float index);
    void stepBy(float distance);

    bool isEditing() const;
    void setEditValidator(const QValidator* validator);
    void createEditor();
    void openEditor();
    void finishEdit();

    Mode mMode = Continuous;
    QList<float> mList;
    int mIndex = 0; ///< the entry that the arc shows; the value may lie between entries
    int mPressIndex = 0;
    QString mUnit;

    bool mEditable = false;
    int mEditPrecision = 0;
    float mEditFontRatio = 1;
    QString mEditStyle;
    const QValidator* mEditValidator = nullptr;
    QLineEdit* mEditor = nullptr; ///< made when it is first opened, which on most dials is never
};
