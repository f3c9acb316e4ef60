#pragma once

#include "PagingSlider.h"
#include "ValueControl.h"

#include <QLineEdit>

#include <optional>

/// A slider with a small editor that shows its value and accepts a typed one: above it when it is vertical, to its
/// right otherwise. A subclass says which value a position stands for. A value outside the range is clamped.
class EditableSlider : public ValueControl {
    Q_OBJECT
public:
    ~EditableSlider() override;

    /// What the editor shows.
    QString text() const { return mLineEdit.text(); }

    /// The parts of a vertical slider, in per cent of its height: 8, 2 and 90 at first.
    EditableSlider& setHeightRatio(int editor, int gap, int slider);

protected:
    EditableSlider(Qt::Orientation orientation, QWidget* parent);

    /// The value at a position of the slider.
    virtual float valueAt(int position) const = 0;
    /// False for the values that the handle only passes on its way.
    virtual bool isSelectable(float /*value*/) const { return true; }
    virtual QString digits(float value) const = 0;
    /// Goes to a number as if the user had entered it.
    virtual void enter(float value) = 0;
    /// The number that a text typed into the editor reads as, before the slider holds it to its range and steps.
    virtual std::optional<double> readTyped(QStringView text) const;
    virtual void turnWheel(int notches) = 0;
    /// Returns whether the key is dealt with; the slider moves by its single step otherwise.
    virtual bool pressArrow(int /*direction*/) { return false; }

    void assignValue(float value) override;
    void textFontChanged() override;
    void knownChanged() override;

    /// Silent. The value follows only if the handle has to move.
    void setPositions(int lowest, int highest);
    /// Moves the handle; where it stands already, writes its text afresh.
    void moveTo(int position);
    void in_mLineEdit_editingFinished();

    QLineEdit& editor() { return mLineEdit; }
    QSlider& slider() { return mSlider; }
    const QSlider& slider() const { return mSlider; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct HeightRatio {
        int editor = 8;
        int gap = 2;
        int slider = 90;
    };

    void in_mSlider_valueChanged(int position);
    bool filterSliderKey(int key);
    void showValue(float value);

    void layOutVertically();
    void layOutHorizontally();
    /// The colour of the text, the handle and the filled part of the groove, which show whether the value is known.
    void restyleEditor();
    void restyleSlider();

    QLineEdit mLineEdit;
    PagingSlider mSlider;
    HeightRatio mHeightRatio;
    bool mSilent = false;
};

/// Lets the setters of an EditableSlider return the final class.
template <typename Self>
class ChainedSlider : public ChainedControl<Self, EditableSlider> {
public:
    Self& setHeightRatio(int editor, int gap, int slider) {
        return this->self(EditableSlider::setHeightRatio(editor, gap, slider));
    }

protected:
    using ChainedControl<Self, EditableSlider>::ChainedControl;
};
