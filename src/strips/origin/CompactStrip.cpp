/*
 * Builds a horizontal strip from a frame that holds an editable name, a MUTE switch and a gain
 * slider, and ties each to a stored key. A user's action goes through change(), while restoring
 * sets the controls from the workspace. Derived classes add switches with the same helpers and
 * place their controls in layOutControls(), which runs at each resize after the name has its
 * place.
 */
#include "CompactStrip.h"

#include "ButtonFaces.h"
#include "CaptionButton.h"
#include "GlobalFont.h"
#include "HSliderS2M1.h"
#include "NameBand.h"
#include "RoundedPanel.h"
#include "Styling.h"

#include <cmath>

namespace {
constexpr int smallestWidth = 226;
constexpr int cornerRadius = 8;
} // namespace

// The frame is the first member to be built, because the name, the switch and the slider are all
// created inside it.
CompactStrip::CompactStrip(QWidget* parent, const QString& name, int minimumHeight, const QString& initialText)
    : StoredStrip(parent, name), mFrame(new RoundedPanel("frame", Theme::strip, RoundedPanel::Corners::All, this)),
      mName(new NameBand(*this, mFrame, {.background = Qt::transparent, .fitMargin = 12, .closable = false})),
      mMute(addSwitch("buttonMute", "MUTE")), mSlider(addControl<HSliderS2M1>("slider")) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(smallestWidth, minimumHeight);
    resize(minimumSize());
    mFrame->setRadius(cornerRadius);
    mName->setText(initialText);

    connect(mName, &NameBand::nameEdited, this, [this](const QString& edited) { save(u"ChannelName", edited); });
    keepValue(*mSlider, QStringLiteral("GAIN"));
    // The slider's position is rounded for storing, so 3.6 becomes 4, whereas setGain() cuts off
    // the fraction, so -3.7 becomes -3.
    connect(mSlider, &ValueControl::valueChanged, this, [this](float gain) { change("GAIN", qRound(gain)); });
}

CompactStrip& CompactStrip::setMute(bool mute) {
    setSwitch(mMute, mute);
    return *this;
}

CompactStrip& CompactStrip::setGain(float gain) {
    mSlider->setValue(std::trunc(gain));
    return *this;
}

void CompactStrip::updateAttribute() {
    if (isWidgetEnable())
        StoredStrip::updateAttribute();
}

CaptionButton* CompactStrip::addSwitch(const char* objectName, const QString& key) {
    auto* button = new CaptionButton(key, ButtonFaces::onColour(key), mFrame);
    button->setObjectName(objectName);
    button->setCheckable(true);
    // The light follows toggled, which also fires when code changes the state; storing follows
    // clicked, which fires only for a click. A restored switch therefore lights up without being
    // written back.
    connect(button, &QPushButton::toggled, button, &CaptionButton::setLit);
    connect(button, &QPushButton::clicked, this, [this, key](bool on) { change(key, on); });
    return button;
}

void CompactStrip::setSwitch(CaptionButton* button, bool on) {
    button->setChecked(on);
    // setChecked() emits no clicked signal, so the change has to be passed on here. The button's
    // text is its key, so altering the caption would alter where the state is stored.
    change(button->text(), on);
}

void CompactStrip::sendSwitch(const CaptionButton* button) {
    sendFlag(button->text(), button->isChecked());
}

void CompactStrip::placeSwitch(CaptionButton* button, const StripGrid& grid, double top, double height) const {
    // The left edge is the name's right edge, so the name must already be placed. The font is
    // fitted last, to the height the button has just been given.
    StripGrid::place(button, mName->geometry().right(), top, 12 * grid.u, height);
    button->setCornerRadius(qRound(5 * grid.v));
    fitFont(button, button->height(), 0.7);
}

void CompactStrip::sendGain() {
    sendNumber(valueOf(mSlider), mSlider->value());
}

void CompactStrip::fitFont(QWidget* control, int pixels, double share) const {
    // The size is cut to a whole number: a share of 0.7 of a suitable size of 15 gives 10.
    const int size = int(share * GlobalFont::getSuitablePointSize(stripFont(), pixels));
    Styling::setFont(control, Styling::withPointSize(stripFont(), size));
}

QWidget* CompactStrip::frame() const {
    return mFrame;
}

StripBase::StoredKeys CompactStrip::storedKeys() const {
    return {{"MUTE", false}, {"GAIN", 0}};
}

void CompactStrip::showName(const QString& name) {
    mName->setText(name);
}

void CompactStrip::restoreControls() {
    // With no flag in the workspace the button stays as it is.
    mMute->setChecked(storedFlag(u"MUTE").orKept(mMute->isChecked()));
    valueOf(mSlider).restore();
}

void CompactStrip::applyFont(const QFont& font) {
    // A name is measured in this font as soon as it is loaded.
    mName->setFont(font);
}

void CompactStrip::resizeEvent(QResizeEvent*) {
    const StripGrid grid(size());
    mFrame->resize(size());
    mName->place({0, 0, int(13 * grid.u), grid.height}, 0);
    // The name's font is fitted to its width, not its height, so this has to follow place().
    fitFont(mName, mName->width(), 0.4);
    layOutControls(grid);
}
