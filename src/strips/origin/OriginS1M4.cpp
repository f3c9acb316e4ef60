/*
 * Shows noise and reverb choices with a dry/wet dial, and turns their stored values into messages
 * for the device. User input goes to in_mWidgetListAll_attributeChanged(); updateAttribute() then
 * compares the stored values with lastSent() and emits those that differ. A changed type leads on
 * to updateAttributeExtend(), which works out the microphone routing from the types last sent, so
 * the types must be recorded before it runs. A load forgets what was sent, restores the controls,
 * echoes the values and then sends them afresh.
 */
#include "OriginS1M4.h"

#include "CaptionButton.h"
#include "DialS1M1.h"
#include "StripGrid.h"
#include "Theme.h"

#include <QButtonGroup>
#include <QLabel>

namespace {

const QString noiseType = QStringLiteral("NCType");
const QString reverbType = QStringLiteral("ReverbType");
const QString dryWet = QStringLiteral("DryWet");
const QString off = QStringLiteral("OFF");

// 33554432 as a whole number, so the half used for the microphones is exactly 16777216.
constexpr int unityGain = 1 << 25;

constexpr QColor chosenColor{21, 140, 132};
constexpr int smallestButtonHeight = 15;

// Whatever is not the noise type goes to the reverb, so DryWet is sent to Effect_Reverb along with
// ReverbType.
QString effectOf(const QString& attribute) {
    return attribute == noiseType ? QStringLiteral("Effect_NC") : QStringLiteral("Effect_Reverb");
}

QLabel* addLabel(QWidget* parent, const char* objectName, const char* text, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setStyleSheet("background: transparent; color: rgb(161,161,161)");
    return label;
}

QLabel* addTitle(QWidget* parent, const char* objectName, const char* text) {
    QLabel* title = addLabel(parent, objectName, text, Qt::AlignHCenter);
    title->setMinimumHeight(20);
    // Replaces the transparent style that addLabel() has just set.
    title->setStyleSheet("background: rgb(46,46,46);color: rgb(161,161,161);border-radius: 5px;");
    return title;
}

} // namespace

// The header's declaration order matters here: addChoices() gives its buttons mArea as parent, so
// mArea must be declared before both lists of choices and the dial.
OriginS1M4::OriginS1M4(QWidget* parent, const QString& name)
    : EasyPanel(parent, name, Theme::strip), mNoiseTitle(addTitle(box(), "labelNC", "NC")), mArea(new QWidget(box())),
      mNoiseChoices(addChoices(
          noiseType, {{"buttonNCOFF", "OFF"}, {"buttonNC1", "NC1"}, {"buttonNC2", "NC2"}, {"buttonNC3", "NC3"}})),
      mReverbTitle(addTitle(mArea, "labelReverb", "Reverb")), mDial(new DialS1M1(mArea)),
      mDryLabel(addLabel(mArea, "labelDialLeft", "Dry", Qt::AlignRight)),
      mWetLabel(addLabel(mArea, "labelDialRight", "Wet", Qt::AlignLeft)),
      mReverbChoices(addChoices(
          reverbType,
          {{"buttonReverbOFF", "OFF"}, {"buttonSTU", "STU"}, {"buttonLive", "LIVE"}, {"buttonHALL", "HALL"}})) {
    mArea->setObjectName("widget");
    // NC3 is hidden but stays in the exclusive group. A stored NC3 checks it, and then none of the
    // visible buttons is checked.
    mNoiseChoices.last()->hide();

    // The two words reach over the dial's lower corners.
    mDryLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    mWetLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    mDial->setObjectName("DialReverb");
    mDial->setColorBG(Qt::transparent).showCircle(false);
    mDryWet.emplace(*this, *mDial, dryWet);
    // The interface reports neither type to this panel, and a recall changes both without telling: the routing that
    // follows from them is then unknown too, until the user chooses a type.
    mTypes.emplace(*this, *mArea, QStringList{noiseType, reverbType}).whenForgotten([this] {
        lastSent().forget(noiseType);
        lastSent().forget(reverbType);
    });
    connect(mDial, &DialS1M1::valueChanged, this,
            [this](float position) { in_mWidgetListAll_attributeChanged(objectName(), dryWet, numberText(position)); });
}

void OriginS1M4::updateAttribute() {
    // A dry/wet that is no number is not sent: the device keeps its own.
    if (mDryWet->knows())
        sendIfChanged(dryWet, numberText(storedDryWet()));
    // A word that names no type keeps what the device was told, which after a load is nothing.
    const bool noiseChanged = sendIfChanged(noiseType, storedType(mNoiseChoices, noiseType));
    const bool reverbChanged = sendIfChanged(reverbType, storedType(mReverbChoices, reverbType));
    // Both results are taken before this test. Calling sendIfChanged() inside the condition would
    // skip the reverb whenever the noise type had changed.
    if (noiseChanged || reverbChanged)
        updateAttributeExtend();
}

void OriginS1M4::updateAttributeExtend() {
    // Emits one message per mix and term, such as "MixA_GainMLCL": 12 for the four terms of
    // Mixer_IN12 and 6 for the two of Mixer_FX.
    const auto route = [this](const QString& source, const QStringList& terms, int gain) {
        for (const char* mix : {"MixA_", "MixB_", "MixC_"}) {
            for (const QString& term : terms)
                emit attributeChanged(source, mix + term, QString::number(gain));
        }
    };
    const QString noise = lastSent().text(noiseType);
    const QString reverb = lastSent().text(reverbType);
    // An empty text means the type is unknown. NC1 with an unknown reverb is enough to route
    // through the effects; OFF with an unknown reverb decides nothing and returns below; OFF with
    // OFF routes straight into the mixes.
    const bool anyEffect = (!noise.isEmpty() && noise != off) || (!reverb.isEmpty() && reverb != off);
    // While one type is unknown and the other off, so is whether the microphones go through the effects.
    if (!anyEffect && (noise.isEmpty() || reverb.isEmpty()))
        return;
    // Each microphone reaches both sides, at half the gain.
    route("Mixer_IN12", {"GainMLCL", "GainMLCR", "GainMRCL", "GainMRCR"}, anyEffect ? 0 : unityGain / 2);
    // The opposite of the direct path: 33554432 while an effect is on, else 0. Both paths are sent
    // each time, so that opening one closes the other.
    route("Mixer_FX", {"GainMLCL", "GainMRCR"}, anyEffect ? unityGain : 0);
}

void OriginS1M4::loadSettings() {
    // With the record empty, sendIfChanged() at the end treats each known value as new, which also
    // makes the routing go out again.
    lastSent().forgetAll();
    initialiseStrip({{noiseType, off}, {reverbType, off}, {dryWet, 0}});
    showStoredChoice(mNoiseChoices, noiseType);
    showStoredChoice(mReverbChoices, reverbType);
    mDryWet->restore();

    echoGroup({});
    // Must follow the dial's restore, because storedDryWet() falls back on the dial's present
    // value when the stored text is no number.
    echoEffect(dryWet, numberText(storedDryWet()));
    for (const QString& type : {noiseType, reverbType}) {
        if (const std::optional<QString> word = storedText(type).read())
            echoEffect(type, *word);
    }
    updateAttribute();
}

void OriginS1M4::saveAttribute(const QString& attribute) {
    // Echoes the text last sent, not the stored one, so the value has to be sent before it is
    // saved.
    if (attribute == noiseType || attribute == reverbType || attribute == dryWet)
        echoEffect(attribute, lastSent().text(attribute));
}

void OriginS1M4::layOutBox() {
    const StripGrid frame(box()->size());
    StripGrid::place(mNoiseTitle, 0, 0, frame.width, frame.band);
    StripGrid::place(mArea, 0, frame.band, frame.width, 92 * frame.v);

    // Measured from mArea, not the box, so mArea must already have been placed above.
    const StripGrid grid(mArea->size());
    const float u = grid.u;
    const float v = grid.v;
    // The rows start at 3, 12, 21 and 30 v. The last is the hidden NC3, which keeps its place.
    for (int row = 0; row < mNoiseChoices.size(); ++row)
        placeChoice(mNoiseChoices[row], 32 * u, (3 + 9 * row) * v, 36 * u, 6 * v);
    // Fills two columns downwards: OFF at (12, 78), STU at (12, 88), LIVE at (55, 78) and HALL at
    // (55, 88), in u and v.
    for (int index = 0; index < mReverbChoices.size(); ++index)
        placeChoice(mReverbChoices[index], (index < 2 ? 12 : 55) * u, (index % 2 == 0 ? 78 : 88) * v, 35 * u, 6 * v);

    const double dialSide = 42 * u;
    // Three quarters of the way down the dial. The dial spans 31 to 73 u, so "Dry", ending at 35
    // u, and "Wet", starting at 70 u, overlap its edges slightly.
    const double wordsTop = 52 * v + 0.75 * dialSide;
    StripGrid::place(mReverbTitle, 0, 40 * v, grid.width, 8 * v);
    StripGrid::place(mDial, 31 * u, 52 * v, dialSide, dialSide);
    StripGrid::place(mDryLabel, 0, wordsTop, 35 * u, 7 * v);
    StripGrid::place(mWetLabel, 70 * u, wordsTop, 35 * u, 7 * v);

    fitFont(mNoiseTitle, 80);
    fitFont(mReverbTitle, 80);
    fitFont(mDryLabel, 90);
    fitFont(mWetLabel, 90);
}

OriginS1M4::Choices OriginS1M4::addChoices(const QString& key,
                                           std::initializer_list<std::pair<const char*, const char*>> buttons) {
    auto* group = new QButtonGroup(this);
    Choices choices;
    for (const auto& [name, word] : buttons) {
        auto* button = new CaptionButton(word, chosenColor, mArea);
        button->setObjectName(name);
        button->setCheckable(true);
        button->setMinimumHeight(smallestButtonHeight);
        // Connected before the first button is checked below, so that this button lights up too.
        connect(button, &QPushButton::toggled, button, &CaptionButton::setLit);
        group->addButton(button);
        choices.append(button);
    }
    choices.first()->setChecked(true);
    // buttonClicked comes from clicks alone. The setChecked() calls made here and by
    // showStoredChoice() therefore do not report a choice as if the user had made it.
    connect(group, &QButtonGroup::buttonClicked, this, [this, key](const QAbstractButton* button) {
        in_mWidgetListAll_attributeChanged(objectName(), key, button->text());
    });
    return choices;
}

void OriginS1M4::showStoredChoice(const Choices& choices, const QString& key) {
    const std::optional<QString> stored = storedChoice(key, wordsOf(choices)).read();
    for (CaptionButton* button : choices) {
        // An empty optional equals no caption, so an unrecognised word leaves the present choice
        // checked.
        if (stored == button->text())
            button->setChecked(true);
    }
}

/// One of the panel's words, a hidden one too; any other word is none.
QString OriginS1M4::storedType(const Choices& choices, const QString& key) const {
    return storedChoice(key, wordsOf(choices)).orKept(lastSent().text(key));
}

QStringList OriginS1M4::wordsOf(const Choices& choices) {
    QStringList words;
    for (const CaptionButton* button : choices)
        words.append(button->text());
    return words;
}

float OriginS1M4::storedDryWet() const {
    return storedWholeFor(dryWet, *mDial);
}

bool OriginS1M4::sendIfChanged(const QString& attribute, const QString& text) {
    // record() both keeps the text and tells whether it is new, so a repeated value ends here.
    if (!lastSent().record(attribute, text))
        return false;
    emit attributeChanged(effectOf(attribute), attribute, text);
    return true;
}

void OriginS1M4::echoEffect(const QString& attribute, const QString& text) {
    if (isWidgetEmitAction())
        emit attributeChanged(effectOf(attribute), "Save_" + attribute, text);
}

void OriginS1M4::placeChoice(CaptionButton* button, double x, double y, double width, double height) {
    StripGrid::place(button, x, y, width, height);
    // Reads the height that place() has just set, and multiplies before the whole-number division:
    // a height of 24 gives 72 / 15 = 4, where 24 / 15 first would give 3.
    button->setCornerRadius(3 * button->height() / smallestButtonHeight);
    fitFont(button, 85);
}
