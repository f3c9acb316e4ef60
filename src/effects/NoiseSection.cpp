/*
 * Assembles the noise reduction's column from a level dial, a picture with two type buttons and a
 * separate picture for the bypass. The constructor ties each control to its parameter or type, and
 * the base class takes over from there. Showing a type updates both pictures.
 */
#include "NoiseSection.h"

#include "DialS1M5.h"
#include "PictureButtons.h"

#include <QLabel>

#include <utility>

NoiseSection::NoiseSection(EffectTable table, Host host, StripBase& owner, QWidget* parent)
    : TypedEffectSection(std::move(table), host, owner, parent),
      mCaptionHeight(host == Host::Panel ? 0.06 : captionHeight), mLevel(addLargeDial("dialNoiseReduction", 1, 70)),
      mCaption(addLabel("labelNoiseClass", {"Level", "降噪量"})),
      mTypes(addPictureButtons("ncWidget", PictureSets::noiseType)),
      mBypass(addPictureButtons("ncBypassWidget", PictureSets::bypass)) {
    addTitle(owner, "lineEditNoiseReduction", {"Noise Reduction", "降噪"});
    attachDial(EffectParameter::level, mLevel);
    attachTypeButton(mTypes, "NC1", "pushButtonNC1");
    attachTypeButton(mTypes, "NC2", "pushButtonNC2");
    attachBypassButton(makeSwitch(mBypass, "pushButtonBypassNoise"));
}

// A type that is neither the bypass nor a button of the picture leaves no type shown and the
// bypass unlit.
void NoiseSection::showPicture(const QString& type) {
    const bool bypassed = type == EffectTable::bypass;
    if (bypassed || mTypes->button(type))
        mTypes->showOnly(type);
    else
        mTypes->showNothing();
    showBypassPicture(bypassed);
}

void NoiseSection::showBypassPicture(bool on) {
    mBypass->showLit(on);
}

void NoiseSection::layOutControls() {
    placeLargeDial(mLevel);
    place(mCaption, 0.25, 0.3, 0.5, mCaptionHeight);
    // Takes its height from the level dial, so the dial has to be placed first.
    placeCentred(mTypes, 0.45, {singleButtonSize(height()).width(), mLevel->height()});
    placeAtFoot(mBypass);
    fitCaptions(mCaption->text());
}
