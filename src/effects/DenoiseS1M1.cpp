#include "DenoiseS1M1.h"

#include "DialS1M5.h"
#include "EffectLabels.h"
#include "LastSent.h"
#include "StripGrid.h"
#include "Theme.h"

#include <QPushButton>

namespace {

constexpr PopupTopBar topBar{.height = 21.0 / 135, .sideMargin = 0.035, .switchSide = 0.77, .closeSide = 0.675};

const QString switchKey = QStringLiteral("Switch");
const QString amountKey = QStringLiteral("NoiseReduction");

} // namespace

DenoiseS1M1::DenoiseS1M1(const QString& name, QWidget* parent)
    : PopupWindow({.size = {522, 346}, .topBar = topBar, .draggableAnywhere = true}, name, parent),
      mHeading(EffectLabels::create(centralWidget(), "labelNC", EffectLabels::bright)),
      mDial(new DialS1M5(centralWidget())), mAmount(*this, *mDial, amountKey),
      mCaption(EffectLabels::create(centralWidget(), "labelNCLevel", Theme::textOff)) {
    mCaptions.add(mHeading, {"NC", "降噪"});
    mCaptions.add(mCaption, {"NCLeve", "降噪量"})->setText("NC Level");
    mDial->setObjectName(amountKey);
    mDial->setRange(1, 70);

    connect(mDial, &DialS1M5::valueChanged, this, [this](float amount) { setNC(amount, true); });
    connect(switchButton(), &QPushButton::clicked, this, [this](bool on) { setStateSwitch(on, true); });
}

void DenoiseS1M1::setStateSwitch(bool on, bool announced) {
    switchButton()->setChecked(on);
    if (announced)
        announce(switchKey, flagText(on));
    setValue(switchKey, flagText(on));
}

void DenoiseS1M1::setNC(double amount, bool announced) {
    const float held = mDial->wholeValueOf(amount);
    setValue(amountKey, held);
    mDial->setValue(held);
    if (announced)
        announce(amountKey, numberText(held));
}

void DenoiseS1M1::loadSettings() {
    ensureDefaults();
    // A switch that the workspace holds no flag for stays as it stands and is not sent.
    if (const std::optional<bool> on = storedFlag(switchKey).read())
        setStateSwitch(*on, true);
    // A value that is no number is neither sent nor stored in its place: the device keeps its own, and the dial shows
    // that it knows none.
    mAmount.restore([this](float amount) { setNC(amount, true); });
}

PopupWindow::DefaultValues DenoiseS1M1::defaults() const {
    return {{switchKey, 0}, {amountKey, mDial->value()}};
}

void DenoiseS1M1::layOutContent(const QRect& area) {
    const double x = area.width() * 38.0 / 139;
    const double width = area.width() * 63.0 / 139;
    const double v = area.height() * 115.0 / 137 / 95;
    const int lineHeight = int(0.15 * centralWidget()->height());

    // The texts are taller than their rows, so each gets a whole line around its row's middle.
    const auto placeText = [&](QLabel* label, double middle, double textShare) {
        StripGrid::place(label, x, area.top() + middle * v - lineHeight / 2.0, width, lineHeight);
        EffectLabels::fit(label, baseFont(), GlobalFont::getSuitablePointSize(baseFont(), int(textShare * lineHeight)));
    };
    placeText(mHeading, 5.5, 0.7);
    StripGrid::place(mDial, x, area.top() + 20 * v, width, 63 * v);
    placeText(mCaption, 89.5, 0.6);
    mDial->setFont(baseFont());
}
