/*
 * Ties the reverb's four dials and its type buttons to the parameters and types of the reverb
 * table, and lays them out. The dials and labels already exist when the constructor's body runs,
 * because the header creates them in their member initialisers.
 */
#include "ReverbSection.h"

#include "DialS1M1.h"
#include "DialS1M5.h"
#include "PictureButtons.h"

#include <QLabel>

ReverbSection::ReverbSection(Host host, StripBase& owner, QWidget* parent)
    : TypedEffectSection(EffectTable::reverb(), host, owner, parent),
      mTypes(addPictureButtons("rbWidget", PictureSets::reverbType)) {
    constexpr float widthStep = 0.05F;
    addTitle(owner, "lineEditReverb", {"Reverb", "混响"});
    mWidth->setStep(widthStep).setWheelStep(widthStep);

    attachDial(EffectParameter::dryWet, mDryWet);
    attachDial(EffectParameter::room, mRoom);
    attachDial(EffectParameter::decay, mDecay);
    attachDial(EffectParameter::width, mWidth);
    attachTypeButton(mTypes, "STUDIO", "pushButtonReverbStudio");
    attachTypeButton(mTypes, "LIVE", "pushButtonReverbLive");
    attachTypeButton(mTypes, "HALL", "pushButtonReverbHall");
    // The bypass is the last button of the same picture as the types, so showPicture() needs a
    // single call for all of them.
    attachBypassButton(makeSwitch(mTypes, "pushButtonBypassReverb"));
}

void ReverbSection::showPicture(const QString& type) {
    mTypes->showOnly(type);
}

void ReverbSection::layOutControls() {
    placeLargeDial(mDryWet);
    place(mDryLabel, 0.02, 0.25, 0.29, 0.05);
    place(mWetLabel, 0.7, 0.25, 0.29, 0.05);
    place(mRoomLabel, 0, 0.335, 1, captionHeight);
    placeSquare(mRoom, 0.38, smallDialSide);
    place(mDecayLabel, 0, 0.503, 0.5, captionHeight);
    place(mWidthLabel, 0.5, 0.503, 0.5, captionHeight);
    place(mDecay, 0, 0.55, 0.5, smallDialSide);
    place(mWidth, 0.5, 0.55, 0.5, smallDialSide);

    // The picture is one and a half times as high as it is wide: a section 644 high gives 220 by
    // 146, the same width as singleButtonSize() has there.
    const int typesHeight = int(0.342 * height());
    placeCentred(mTypes, 0.662, {int(typesHeight / 1.5), typesHeight});
    fitCaptions(mRoomLabel->text());
}
