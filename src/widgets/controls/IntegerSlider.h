#pragma once

#include "EditableSlider.h"
#include "NumberEntry.h"

/// A slider of whole numbers. It starts at 18 in -50 to 50, with the default 0.
///
/// Its value is that of a ValueControl once more, as int; valueChanged() reports whole numbers.
class IntegerSlider : public ChainedSlider<IntegerSlider> {
    Q_OBJECT
public:
    int value() const { return slider().value(); }
    /// The number that a double click leads to.
    int defaultValue() const { return nearestPosition(ValueControl::defaultValue()); }

    /// A value outside the new range moves to its nearer end.
    IntegerSlider& setRange(int minimum, int maximum);
    /// The step of the arrow keys.
    IntegerSlider& setStep(int step);

protected:
    IntegerSlider(Qt::Orientation orientation, const QString& zeroText, QWidget* parent);

private:
    float valueAt(int position) const final { return position; }
    /// A typed fraction goes to the whole number below it, as a stored one does.
    std::optional<double> readTyped(QStringView text) const final { return NumberEntry::read(text, 0); }
    QString digits(float value) const final;
    void enter(float value) final { moveTo(nearestPosition(value)); }
    void turnWheel(int notches) final { moveTo(value() + notches); }

    int nearestPosition(float value) const { return qRound(clamped(value)); }

    QString mZeroText;
};
