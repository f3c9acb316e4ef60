/*
 * Builds the meter of the effects with its two captions and its mute button, and passes a click on
 * as muteClicked. State comes back through setMuted, which sets the switch and its picture
 * together. The layout works in shares of the section's size and refits the fonts to it.
 */
#include "EffectReturnSection.h"

#include "EffectLabels.h"
#include "PictureButtons.h"
#include "Theme.h"
#include "VolumeMeterS1M7.h"

#include <QPushButton>

EffectReturnSection::EffectReturnSection(QWidget* parent)
    : EffectSection(Qt::transparent, Theme::textOff, parent), mIn(addLabel("labelFxIn", {"FX\nIN", "效果\n输入"})),
      mOut(addLabel("labelFxOut", {"FX\nOUT", "效果\n输出"})), mMeter(add<VolumeMeterS1M7>("widgetVolumeMeter")),
      mMutePicture(addPictureButtons("mutefxWidget", PictureSets::effectMute)),
      mMute(makeSwitch(mMutePicture, "pushButtonMuteFx")) {
    mMeter->setColorBG(Qt::transparent);
    mMeter->setWidthRatio(13, 24, 26);
    mMeter->setHeightRatio(2, 2, 96, 0);
    mMeter->setScaleLineHidden(true);
    connect(mMute, &QPushButton::clicked, this, &EffectReturnSection::muteClicked);
}

// setChecked does not emit clicked, so showing a state here never raises muteClicked.
void EffectReturnSection::setMuted(bool muted) {
    mMute->setChecked(muted);
    showMutePicture(muted);
}

void EffectReturnSection::showMutePicture(bool muted) {
    mMutePicture->showLit(muted);
}

void EffectReturnSection::layOutControls() {
    constexpr double meterTop = 0.1;
    place(mIn, 0, 0, 0.5, meterTop);
    place(mOut, 0.5, 0, 0.5, meterTop);
    // The side margins are 0.16 each, as 0.16 + 0.68 + 0.16 = 1.
    place(mMeter, 0.16, meterTop, 0.68, 0.79);
    placeAtFoot(mMutePicture);

    // A point is larger than a pixel, and two lines have to fit above the meter.
    const int size = GlobalFont::getSuitablePixelSize(baseFont(), int(0.4 * meterTop * height()));
    for (QLabel* label : {mIn, mOut})
        EffectLabels::fit(label, baseFont(), size);
    mMeter->setFont(baseFont());
}
