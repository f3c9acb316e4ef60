/*
 * Places the caption, meter and optional slider of one column by hand, as shares of its own size
 * and without a Qt layout. layOut() takes the column's geometry first, since the shares are
 * measured against it. The meter has to be added before the first layOut(), whereas a column
 * without a slider simply centres its meter in what the indent leaves.
 */
#include "EqualizerSide.h"

#include "EditableSlider.h"
#include "FontFitting.h"
#include "LevelMeter.h"
#include "Styling.h"
#include "Theme.h"

#include <QLabel>

namespace {

// Shares of the width.
constexpr double captionTextShare = 0.9;
constexpr double meterShare = 0.4;
constexpr double spacingShare = 0.05;
constexpr double sliderShare = 0.25;
// Shares of the height.
constexpr double captionShare = 0.0863;
constexpr double topMarginShare = 0.026;
constexpr double bottomMarginShare = 0.05;

} // namespace

EqualizerSide::EqualizerSide(const char* name, const char* captionName, QWidget* parent)
    : RoundedPanel(name, Theme::strip, Corners::All, parent), mCaption(new QLabel(this)) {
    mCaption->setObjectName(captionName);
    mCaption->setAlignment(Qt::AlignCenter);
    mCaption->setStyleSheet(
        "background: transparent; color: rgb(255, 255, 255); border-bottom: 1px solid rgb(31, 31, 31)");
}

void EqualizerSide::layOut(const QRect& geometry, const QFont& font) {
    setGeometry(geometry);
    const auto across = [this](double share) { return int(share * width()); };
    const auto down = [this](double share) { return int(share * height()); };

    mCaption->setGeometry(0, 0, width(), down(captionShare));
    // Fitted to the longer caption, so that both sides have theirs in one size.
    Styling::setFont(mCaption,
                     shrunkToWidth(fontForHeight(font, mCaption->height() / 2), "OUTPUT", across(captionTextShare)));

    // The width that the controls leave over is shared equally around them.
    const double slack =
        mSlider ? (1 - mIndent - meterShare - spacingShare - sliderShare) / 3 : (1 - mIndent - meterShare) / 2;
    // At a height of 400 the caption takes 34 pixels and the margin 10, so the controls start at
    // 44 and are 336 long.
    const int top = mCaption->height() + down(topMarginShare);
    const int length = height() - top - down(bottomMarginShare);
    mMeter->setGeometry(across(mIndent + slack), top, across(meterShare), length);
    mMeter->setFont(font);
    if (mSlider) {
        // Placed from the right edge, so that the spacing share falls between the controls. With
        // an indent of 0.08 the slack is 0.073: the meter spans 0.153 to 0.553 of the width and
        // the slider starts at 0.677.
        mSlider->setGeometry(across(1 - slack - sliderShare), top, across(sliderShare), length);
        mSlider->setFont(font);
    }
}
