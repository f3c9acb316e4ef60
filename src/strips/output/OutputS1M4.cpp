/*
 * Adds an equaliser button and meters with two values per side to the source strip. The origin
 * setters go through showLevel, while the gained setters write to the meter directly, so the two
 * values of a side are set independently.
 */
#include "OutputS1M4.h"

#include "PopupButton.h"
#include "PushButtonGroupS1M10.h"

OutputS1M4::OutputS1M4(QWidget* parent, const QString& name)
    : SourceStrip(parent, name, SourceForm::wide, FaderScale::Stepped, OnNewSource::MetersRunOn),
      mEqualizer(addControl<PushButtonGroupS1M10>("widgetPushButtonGroup2")) {
    nameAfterClass();
    // The margin of the button's picture reaches over the fader's figures, which have to get the clicks.
    mainLane().control->raise();
    announcePopupButtons(*this, *mEqualizer);
}

OutputS1M4& OutputS1M4::setValueEQ(bool on) {
    mEqualizer->setOn(QStringLiteral("EQ"), on);
    return *this;
}

OutputS1M4& OutputS1M4::setVolumeMeterLeftOrigin(int level) {
    showLevel(Stereo::LeftChannel, level);
    return *this;
}

OutputS1M4& OutputS1M4::setVolumeMeterRightOrigin(int level) {
    showLevel(Stereo::RightChannel, level);
    return *this;
}

OutputS1M4& OutputS1M4::setVolumeMeterLeftGained(int level) {
    meters().sides[Stereo::LeftChannel]->setValueGained(level);
    return *this;
}

OutputS1M4& OutputS1M4::setVolumeMeterRightGained(int level) {
    meters().sides[Stereo::RightChannel]->setValueGained(level);
    return *this;
}

void OutputS1M4::layOutControls(const StripGrid& grid) {
    // The base places source, fader and mute; the equaliser then goes into the row that
    // SourceForm::wide keeps free by hasButtonRow.
    SourceStrip::layOutControls(grid);
    const int middle = grid.width / 2;
    // Starting 35 units left of the middle with a width of 70 units keeps the button centred.
    StripGrid::placeInProportion(mEqualizer, float(middle) - 35 * grid.u, 15.5 * grid.v, 70 * grid.u);
}
