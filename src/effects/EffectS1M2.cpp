/*
 * Adds a fold-out panel with two dials to a routed strip whose own dial sets the dry/wet mix. The
 * display mode is the state that the rest follows: it decides the minimum width, what is visible,
 * how layOutControls() divides the strip and whether paintEvent() draws the panel's ground. The
 * navigation button toggles and saves that mode, and restoreControls() brings it back. What goes
 * out is read from the stored values, not from the dials.
 */
#include "EffectS1M2.h"

#include "DialS1M3.h"
#include "EffectLabels.h"
#include "PushButtonS1M5.h"
#include "StoredFloat.h"

#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

const QString dryWetKey = QStringLiteral("DryWet");
const QString roomKey = QStringLiteral("Room");
const QString decayKey = QStringLiteral("Decay");
const QString modeKey = QStringLiteral("NavigationDisplayMode");

// Widths at the minimum height.
constexpr int faceWidth = 80;
constexpr int tabWidth = 8;
constexpr int foldedWidth = faceWidth + tabWidth;
constexpr int shownWidth = 2 * faceWidth;

constexpr QColor panelColour{128, 128, 128};
constexpr QColor panelText{64, 63, 63};
constexpr QColor panelTrack{204, 204, 204};
constexpr int panelRadius = 8;
/// How far the panel reaches under the strip's face, which so hides its left corners.
constexpr int panelOverlap = 11;

} // namespace

// Members are initialised in the order of their declaration, whatever this list says, so mPanel
// has to be declared before mRoom and mDecay: addPanelDial() makes it their parent.
EffectS1M2::EffectS1M2(QWidget* parent, const QString& name)
    : RoutedEffectStrip(parent, name, {shownWidth, 220}, {"ReverbChannel", {"NC", "IN1", "IN2", "IN12"}},
                        {"ReverbType", {"OFF", "STU", "LIVE", "HALL"}}),
      mPanel(new QWidget(this)), mRoom(addPanelDial("widgetDialRoom", roomKey)),
      mDecay(addPanelDial("widgetDialDecay", decayKey)), mNavigation(new QPushButton(this)) {
    setObjectName("EffectS1M2");
    resize(280, 280);
    nameBand()->parentWidget()->setObjectName("frameLeft");
    mPanel->setObjectName("frameRight");
    mPanel->hide();

    addChoiceButtons<PushButtonS1M5>();
    dial().setRange(0, 99);
    attachDial(dryWetKey, &dial());
    addLabels();

    mNavigation->setObjectName("pushButtonNavigation");
    mNavigation->setStyleSheet("QPushButton { border-image: url(:/Icon/NavigationButton.png); }");
    mNavigation->hide();
    connect(mNavigation, &QPushButton::clicked, this, [this] {
        // Toggle comes first, because it resolves to Folded or Shown, and that result is what gets
        // saved. The setter itself does not store the mode.
        setNavigationDisplayMode(Toggle);
        save(modeKey, int(mNavigationDisplayMode));
    });
}

DialS1M3* EffectS1M2::addPanelDial(const char* objectName, const QString& key) {
    auto* dial = new DialS1M3(mPanel);
    dial->setObjectName(objectName);
    dial->showCircle(false).setColorBG(Qt::transparent).setColorCircleBG(panelTrack).setColorText(panelText);
    attachDial(key, dial);
    return dial;
}

void EffectS1M2::addLabels() {
    using EffectLabels::toTheLeft;
    using EffectLabels::toTheRight;
    constexpr Qt::Alignment centred = Qt::AlignCenter;
    constexpr int textIndent = 2;
    // The order has to match the enumerators of Text, which index mLabels. Entries before Room go
    // on the face, the others on the panel.
    const std::pair<QString, Qt::Alignment> texts[TextCount] = {
        {"Dry", toTheRight},   {"Wet", toTheLeft}, {"Room", centred}, {"Size", centred},   {"Small", toTheLeft},
        {"Large", toTheRight}, {"Decay", centred}, {"Rate", centred}, {"Min", toTheRight}, {"Max", toTheLeft}};

    for (int index = 0; index < TextCount; ++index) {
        const auto& [text, alignment] = texts[index];
        const bool onFace = index < Room;
        // The object name comes from this first text and stays the same when setDialTexts()
        // replaces what is shown.
        mLabels[index] = EffectLabels::create(onFace ? nameBand()->parentWidget() : mPanel, "label" + text,
                                              onFace ? Theme::textOff : panelText, alignment);
        mLabels[index]->setText(text);
        mLabels[index]->setIndent(textIndent);
    }
}

EffectS1M2& EffectS1M2::setValueReverbChannel(const QString& route) {
    adoptRoute(route);
    return *this;
}

EffectS1M2& EffectS1M2::setValueReverbType(const QString& type) {
    adoptType(type);
    return *this;
}

EffectS1M2& EffectS1M2::setValueDryWet(float dryWet) {
    adoptDial(dryWetKey, dial(), dryWet);
    return *this;
}

EffectS1M2& EffectS1M2::setValueRoom(float room) {
    adoptDial(roomKey, *mRoom, room);
    return *this;
}

EffectS1M2& EffectS1M2::setValueDecay(float decay) {
    adoptDial(decayKey, *mDecay, decay);
    return *this;
}

EffectS1M2& EffectS1M2::setNavigationDisplayMode(NavigationDisplayMode mode) {
    if (mode == mNavigationDisplayMode)
        return *this;
    // Any present mode other than Folded toggles to Folded.
    if (mode == Toggle)
        mode = mNavigationDisplayMode == Folded ? Shown : Folded;
    mNavigationDisplayMode = mode;

    // A mode that is neither of the two leaves the minimum width alone and hides both the button
    // and the panel.
    const bool known = mode == Folded || mode == Shown;
    if (known)
        setMinimumWidth(mode == Shown ? shownWidth : foldedWidth);
    mNavigation->setVisible(known);
    mPanel->setVisible(mode == Shown);
    emit attributeChanged(getChannelName(), "Resize", {});
    // Has to follow the change of mode, which layOutControls() reads to divide the width.
    layOutAgain();
    return *this;
}

EffectS1M2& EffectS1M2::setDialTexts(const QList<QString>& texts) {
    // A list of the wrong length is ignored as a whole, so the labels never show a mixture of old
    // and new texts.
    if (texts.size() != TextCount)
        return *this;
    for (int index = 0; index < TextCount; ++index)
        mLabels[index]->setText(texts[index]);
    // The font size that fits depends on the text, so new texts need a new layout.
    layOutAgain();
    return *this;
}

EffectS1M2::StoredKeys EffectS1M2::storedKeys() const {
    return choiceKeys() + StoredKeys{{dryWetKey, 0}, {roomKey, 0}, {decayKey, 0}, {muteKey, false}, {modeKey, 0}};
}

void EffectS1M2::restoreControls() {
    restoreButtons();
    // A damaged mode must not take away the button that would mend it.
    setNavigationDisplayMode(storedInt(modeKey) == Shown ? Shown : Folded);
    for (const DialS1M3* each : {&dial(), mRoom, mDecay})
        restoreDial(*each);
}

void EffectS1M2::sendValues() {
    // A disabled strip sends its mute and nothing else.
    if (!isWidgetEnable()) {
        sendMute();
        return;
    }
    sendChoices();
    sendNumber(valueOf(&dial()), storedFloat(*this, dryWetKey));
    sendMute();
    for (const DialS1M3* each : {mRoom, mDecay}) {
        const StoredControl& value = valueOf(each);
        // Room and decay go out without their fraction, a stored 42.9 as 42, while the dry/wet
        // value above is passed on as stored.
        sendNumber(value, std::trunc(storedFloat(*this, value.key())));
    }
}

void EffectS1M2::applyFont(const QFont& font) {
    RoutedEffectStrip::applyFont(font);
    mRoom->setFont(font);
    mDecay->setFont(font);
}

void EffectS1M2::layOutControls(const StripGrid& grid) {
    // Never below 1, even while the strip is lower than its minimum height. At 1.5 times that
    // height the face is 120 wide when folded. Shown at a width of 240, the strip gives 120 to the
    // face, 132 - 120 = 12 to the tab and the remaining 108 to the panel.
    const float scale = float(std::max(grid.height, minimumHeight())) / float(minimumHeight());
    const bool shown = mNavigationDisplayMode == Shown;
    const int left = shown ? grid.width / 2 : int(scale * faceWidth);
    const int tab = std::max(tabWidth, (shown ? int(scale * foldedWidth) : grid.width) - left);

    // The face has been laid out over the whole strip, of which it takes only the left.
    nameBand()->parentWidget()->resize(left, grid.height);
    nameBand()->place({0, 0, left, grid.band}, int(0.04 * grid.width));
    // Lays out the inherited controls a second time, now within the face. This has to precede the
    // lines below and layOutPanel(), which take their positions from the dial's geometry.
    RoutedEffectStrip::layOutControls(StripGrid({left, grid.height}));

    const int textHeight = int(6 * grid.v);
    placeEndTexts(Dry, Wet, dial().geometry(), std::min(left, dial().height()), textHeight);
    mNavigation->setGeometry(grid.width - tab, grid.band, tab, int(15 * grid.v));
    mPanel->setGeometry(left, 0, grid.width - left - tab, grid.height);
    layOutPanel(grid, mPanel->width());

    const int textSize = GlobalFont::getSuitablePointSize(stripFont(), int(0.7 * textHeight));
    // Comes last, since fitting needs each label's final width and may enlarge its box.
    for (QLabel* label : mLabels)
        EffectLabels::fit(label, stripFont(), textSize);
}

void EffectS1M2::layOutPanel(const StripGrid& grid, int width) {
    constexpr int roomOffset = 40;
    const int textHeight = int(6 * grid.v);
    const auto placeWithHeading = [&](DialS1M3* target, int top, Text firstLine, Text secondLine) {
        // The panel's dials take the height of the face's dial, and their two heading lines are
        // stacked directly above: with a top of 100 and a text height of 12, they start at 76 and
        // 88.
        target->setGeometry(0, top, width, dial().height());
        mLabels[firstLine]->setGeometry(0, top - 2 * textHeight, width, textHeight);
        mLabels[secondLine]->setGeometry(0, top - textHeight, width, textHeight);
    };
    placeWithHeading(mRoom, grid.band + roomOffset, Room, Size);
    // Face and panel both start at the strip's top, so the same y puts this dial level with the
    // one on the face.
    placeWithHeading(mDecay, dial().y(), Decay, Rate);
    placeEndTexts(Small, Large, mRoom->geometry(), 0, textHeight);
    placeEndTexts(Min, Max, mDecay->geometry(), std::min(width, mDecay->height() * 3 / 4), textHeight);
}

/// Two texts at the foot of a dial, which share its width but for a gap in the middle.
void EffectS1M2::placeEndTexts(Text low, Text high, const QRect& dial, int gap, int height) {
    constexpr int rise = 5;
    // A dial 80 wide with a gap of 50 leaves 15 for each text, the second starting at 65. Both are
    // placed from the parent's left edge, not the dial's, and a gap wider than the dial would make
    // the widths negative.
    const int width = (dial.width() - gap) / 2;
    mLabels[low]->setGeometry(0, dial.bottom() - rise, width, height);
    mLabels[high]->setGeometry(width + gap, dial.bottom() - rise, width, height);
}

// The ground is drawn on the strip itself, because a panel painting its own could not reach beyond
// its left edge. Children are painted over their parent, so the face covers the overlap: with the
// panel at x = 80, the rectangle starts at 69.
void EffectS1M2::paintEvent(QPaintEvent*) {
    if (mNavigationDisplayMode != Shown)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(panelColour);
    painter.drawRoundedRect(mPanel->geometry().adjusted(-panelOverlap, 0, 0, 0), panelRadius, panelRadius);
}
