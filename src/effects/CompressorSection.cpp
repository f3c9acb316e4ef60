/*
 * Shows and edits a compressor's threshold, gain and bypass, with the controls themselves holding
 * the values. A user's change and a value set from outside both go through setKnob() or
 * setBypass(), which update the controls; the `announced` flag decides whether the owner's
 * attributeChanged signal follows. The layout is in fractions of the section's size.
 */
#include "CompressorSection.h"

#include "CaptionButton.h"
#include "DialS1M1.h"
#include "EffectLabels.h"
#include "PictureButtons.h"
#include "StripBase.h"
#include "StripGrid.h"
#include "Theme.h"

using EffectLabels::toTheLeft;
using EffectLabels::toTheRight;

// Members are initialised in the order of the header. The switch is made from the bypass picture,
// so the picture has to be declared before it.
CompressorSection::CompressorSection(Host host, StripBase& owner, QWidget* parent)
    : EffectSection(Theme::strip, Theme::textOff, parent), mOwner(owner),
      mChart(new TransferChart("CompressorS1M1", TransferChart::Axes::Bare, this)),
      mThreshold{.attribute = "Threshold",
                 .caption = addLabel("labelThreshold", {"Threshold", "压缩阈值"}),
                 .lowEnd = addLabel("labelThresholdSmall", {"Small", "小"}, toTheRight),
                 .highEnd = addLabel("labelThresholdLarge", {"Large", "大"}, toTheLeft),
                 .value = host == Host::Panel ? addValueLabel("labelThresholdValue") : nullptr,
                 .dial = addSmallDial("dialThreshold", -36, 0, -30)},
      mGain{.attribute = "Gain",
            .caption = addLabel("labelGain", {"Gain", "增益"}),
            .lowEnd = addLabel("labelGainMin", {"Min", "小"}, toTheRight),
            .highEnd = addLabel("labelGainMax", {"Max", "大"}, toTheLeft),
            .value = host == Host::Panel ? addValueLabel("labelGainValue") : nullptr,
            .dial = addSmallDial("dialGain", 0, 36, 0)},
      mBypassPicture(addPictureButtons("compressWidget", PictureSets::bypass)),
      mBypass(makeSwitch(mBypassPicture, "compressBypass")), mMore(new CaptionButton({}, Theme::buttonOff, this)) {
    addTitle(owner, "lineEditCompress", {"Compressor", "压缩"});
    setTitle("Compress");
    mChart->setObjectName("widgetCompress");
    mCaptions.add(mMore, {"MORE", "更多设置"})->setObjectName("buttonMore");
    mMore->setCornerRadius(2);

    for (const Knob* knob : {&mThreshold, &mGain}) {
        // Brings the value label into line with the dial's starting value, without reporting a
        // change.
        setKnob(*knob, knob->dial->value(), false);
        connect(knob->dial, &Dial::valueChanged, this, [this, knob](float value) { setKnob(*knob, value, true); });
    }
    // setChecked() does not emit clicked(), so setBypass() cannot set itself off again.
    connect(mBypass, &QPushButton::clicked, this, [this](bool on) { setBypass(on, true); });
    connect(mMore, &QPushButton::clicked, this, [this] { announce("Show", "1"); });
}

void CompressorSection::setBypass(bool on, bool announced) {
    mBypass->setChecked(on);
    showBypassPicture(on);
    if (announced)
        announce("Bypass", flagText(on));
}

void CompressorSection::showBypassPicture(bool on) {
    mBypassPicture->showLit(on);
}

void CompressorSection::setKnob(const Knob& knob, float value, bool announced) {
    // Settling the value first gives the dial, the label and the triple the same number: -30.4
    // becomes -31 in all three.
    value = knob.dial->wholeValueOf(value);
    knob.dial->setValue(value);
    if (knob.value)
        knob.value->setText(numberText(value));
    if (announced)
        announce(knob.attribute, numberText(value));
}

void CompressorSection::announce(const QString& attribute, const QString& value) {
    // The name is read at each call, so a renamed owner reports under its new name.
    emit mOwner.attributeChanged(mOwner.objectName(), attribute, value);
}

void CompressorSection::layOutControls() {
    place(mChart, 0.1, 0.1047, 0.8, 0.2419);
    placeKnob(mThreshold, 0.388, 0.05);
    placeKnob(mGain, 0.611, 0.04);
    placeAtFoot(mBypassPicture);
    // The button's size is taken from the bypass picture, so the picture has to be placed first.
    placeCentred(mMore, 0.84, PictureSets::bypass.buttonRect(0, mBypassPicture->size()).size());
    Styling::setFont(mMore, Styling::withPointSize(baseFont(), fitCaptions(mThreshold.caption->text())));
}

void CompressorSection::placeKnob(const Knob& knob, double top, double endsHeight) const {
    place(knob.caption, 0, top, 1, captionHeight);
    placeSquare(knob.dial, top + 0.047, smallDialSide);

    // The end labels fill the space on either side of the dial, so its geometry is read after it
    // is placed. In a section 100 wide with the dial over 30..69, the low end gets a width of 30
    // from 0, and the high end a width of 31 from 69.
    const QRect dial = knob.dial->geometry();
    const double endsTop = (top + 0.107) * height();
    StripGrid::place(knob.lowEnd, 0, endsTop, dial.left(), endsHeight * height());
    StripGrid::place(knob.highEnd, dial.right(), endsTop, width() - dial.right(), endsHeight * height());
    if (knob.value)
        StripGrid::place(knob.value, dial.left(), dial.bottom() + 0.01 * height(), dial.width(),
                         captionHeight * height());
}
