/*
 * Joins the input tile, the four dials and the ducking map to the stored settings and to the
 * device. A user's change reaches in_mWidgetListAll_attributeChanged(), which stores it and calls
 * updateAttribute(); that compares the stored state with mLastSent and announces the differences.
 * Values from the device take another path: they are shown, stored and recorded in mLastSent as
 * already held, so that the next update does not send them back. loadSettings() forgets what was
 * sent, brings the controls in line with the store and then runs one update.
 */
#include "DuckingWindow.h"

#include "DialS1M5.h"
#include "Q91_PrivateWidget1_1.h"

#include <QPushButton>

#include <cmath>

namespace {

// The order must match DialIndex and dialCells, since all three are used with the same index. The
// numbers are minimum, maximum, initial value, step and wheel step: Attack runs from 0 to 1000 ms,
// starts at 200, and has a step of 50 but a wheel step of 10.
constexpr std::array<DuckingDial::Design, 4> dialDesigns{{
    {"Threshold", "widgetThreshold", {"Threshold", "闪避阈值"}, "dB", -60, -1, -30, 1, 1},
    {"Attack", "widgetlAttack", {"Attack", "启动时间"}, "ms", 0, 1000, 200, 50, 10},
    {"Reduction", "widgeReduction", {"Reduction", "闪避量"}, "dB", 1, 30, 16, 1, 1},
    {"Release", "widgetRelease", {"Release", "释放时间"}, "ms", 10, 2000, 1000, 50, 10},
}};

// The three panels, in a grid that covers the area under the top bar.
constexpr QSize contentGrid{519, 360};
// Cells are in units of contentGrid, not in pixels; cellIn() scales them.
constexpr QRect tileCell{21, 0, 121, 336};
constexpr QRect dialsCell{149, 0, 220, 336};
constexpr QRect mapCell{376, 0, 122, 336};

// The block of dials within its panel, and the four dials within the block.
constexpr QSize panelGrid{220, 335};
constexpr QRect blockCell{26, 68, 170, 198};
constexpr QSize blockGrid{165, 196};
constexpr std::array<QRect, 4> dialCells{{{0, 0, 60, 78}, {105, 0, 60, 78}, {0, 118, 60, 78}, {105, 118, 60, 78}}};

// Scales a cell from grid units to the pixels of an area. It multiplies before it divides, because
// the integer quotient alone would lose the fraction: in an area of 1038 by 720 at the origin,
// tileCell becomes 42, 0, 242, 672.
QRect cellIn(const QRect& area, QSize grid, const QRect& cell) {
    return {area.x() + area.width() * cell.x() / grid.width(), area.y() + area.height() * cell.y() / grid.height(),
            area.width() * cell.width() / grid.width(), area.height() * cell.height() / grid.height()};
}

PopupDesign popupDesign() {
    return {.size = {521, 406},
            .background = ":/Icon/duckingBackground.svg",
            .title = {"Ducking", "Ducking"},
            .topBar = {.titleText = 0.4}};
}

QString toggleText(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

QString mapAttribute(DuckingMap::Input input) {
    return "Map" + DuckingMap::nameOf(input);
}

// Blocks toggled() while the button moves. Otherwise the connection made in storeToggles() would
// store and announce the change as if the user had made it.
void checkSilently(QPushButton* button, bool on) {
    const QSignalBlocker blocker(button);
    button->setChecked(on);
}

} // namespace

DuckingWindow::DuckingWindow(const DuckingMap::Design& map, const DuckingDial::Look& dials, const QString& name,
                             QWidget* parent)
    : PopupWindow(popupDesign(), name, parent), mTile(new Q91_PrivateWidget1_1(centralWidget())),
      mDialPanel(new TitledPanel("widgetDials", centralWidget())),
      mMap(new DuckingMap(map, mCaptions, centralWidget())) {
    mTile->setObjectName("input");
    connect(mTile, &StripBase::attributeChanged, this, &DuckingWindow::in_mWidgetListAll_attributeChanged);
    addDials(dials);

    // switchOf() takes the first entry for IN1 and the last for IN2, so the order counts. With a
    // single entry both inputs share the switch in the top bar.
    if (map.switchPerInput) {
        switchButton()->hide();
        mSwitches = {{"DuckingSwitchIN1", mMap->switchOf(IN1)}, {"DuckingSwitchIN2", mMap->switchOf(IN2)}};
    } else {
        mSwitches = {{"DuckingSwitch", switchButton()}};
    }
    for (const auto& [key, button] : std::as_const(mSwitches))
        storeToggles(button, key);
    for (const Input input : DuckingMap::inputs) {
        QStringList keys;
        for (int source = 0; source < mMap->sourceCount(); ++source) {
            keys.append(mMap->key(DuckingMap::nameOf(input), source));
            storeToggles(mMap->button(input, source), keys.last());
        }
        mMapValues.emplace_back(*this, *mMap, keys);
    }
}

void DuckingWindow::addDials(const DuckingDial::Look& look) {
    for (size_t index = 0; index < mDials.size(); ++index) {
        auto* dial = new DuckingDial(dialDesigns[index], look, mDialPanel);
        mCaptions.add(dial->title(), dialDesigns[index].title);
        // The dial has no attribute name of its own to report, so the lambda adds its key and
        // passes the value on as text, the form that the slot takes from every control.
        connect(dial->dial(), &ValueControl::valueChanged, this,
                [this, dial](float value) { in_mWidgetListAll_attributeChanged({}, dial->key(), numberText(value)); });
        mDials[index] = dial;
        mDialValues.emplace_back(*this, *dial->dial(), dial->key());
    }
}

void DuckingWindow::storeToggles(QPushButton* button, const QString& key) {
    connect(button, &QPushButton::toggled, this,
            [this, key](bool on) { in_mWidgetListAll_attributeChanged({}, key, toggleText(on)); });
}

DuckingWindow& DuckingWindow::setFont(const QFont& font) {
    mTile->setFont(font);
    for (const DuckingDial* dial : mDials)
        dial->dial()->setFont(font);
    PopupWindow::setFont(font);
    return *this;
}

void DuckingWindow::setLanguage(const QString& language) {
    if (languageNamed(language))
        PopupWindow::setLanguage(language);
}

// Switches start off and every source on. With five sources that is a map of 31 for each input,
// yet nothing is ducked until a switch is turned on. The dials' entries follow setDefault(), not
// the design's table.
PopupWindow::DefaultValues DuckingWindow::defaults() const {
    DefaultValues values{{"ChannelName", "IN 1+2"}};
    for (const Switch& each : mSwitches)
        values.append({each.key, false});
    for (const DuckingDial* dial : mDials)
        values.append({dial->key(), static_cast<double>(dial->dial()->defaultValue())});
    for (int source = 0; source < mMap->sourceCount(); ++source) {
        for (const Input input : DuckingMap::inputs)
            values.append({mMap->key(DuckingMap::nameOf(input), source), true});
    }
    return values;
}

// The controls are restored before the single update at the end, because updateAttribute() falls
// back on a button's state where no flag is stored. The buttons move silently, so that a
// half-restored state is not announced.
void DuckingWindow::loadSettings() {
    reset();
    ensureDefaults();
    if (const std::optional<QString> name = storedText("ChannelName").read())
        setINChannelName(*name);
    for (const StoredControl& value : mDialValues)
        value.restore();
    for (const Input input : DuckingMap::inputs) {
        for (int source = 0; source < mMap->sourceCount(); ++source) {
            if (const std::optional<bool> on = storedFlag(mMap->key(DuckingMap::nameOf(input), source)).read())
                checkSilently(mMap->button(input, source), *on);
        }
        const auto& [key, button] = switchOf(input);
        if (const std::optional<bool> on = storedFlag(key).read()) {
            checkSilently(button, *on);
            // Writes the flag back in the form of flagText(), whereas a toggle stores "true" or
            // "false". With a shared switch the second input repeats this for the same key.
            setValue(key, flagText(*on));
        }
    }
    updateAttribute();
}

/// What the workspace holds no value of its kind for keeps its control, and neither it nor what follows from it is
/// sent, at a load or later, until the user or the device sets it: the device keeps its own.
bool DuckingWindow::holdsNoValueFor(const QString& attribute) const {
    for (const StoredControl& value : mDialValues) {
        if (attribute == value.key())
            return !value.knows();
    }
    for (const Input input : DuckingMap::inputs) {
        if (attribute == switchOf(input).key)
            return holdsNoFlag(attribute);
        // A map goes out as one number, so one source without a stored flag is enough to hold back
        // the whole of it.
        if (attribute == mapAttribute(input)) {
            for (int source = 0; source < mMap->sourceCount(); ++source) {
                if (holdsNoFlag(mMap->key(DuckingMap::nameOf(input), source)))
                    return true;
            }
        }
    }
    return false;
}

// The value must be stored before the update, which reads the workspace and not the arguments.
void DuckingWindow::in_mWidgetListAll_attributeChanged(const QString&, const QString& key, const QString& value) {
    setValue(key, value);
    updateAttribute();
}

// Compares the whole state rather than the one key that changed, so whatever else differs from the
// last record goes out as well. The work states come last, since they are derived from the switch
// and map texts recorded just before.
void DuckingWindow::updateAttribute() {
    for (const DuckingDial* dial : mDials)
        announceIfChanged(dial->key(), numberText(storedDialValue(*dial)));

    bool switched = false;
    // The compound assignment does not short-circuit, so each switch is compared and announced
    // even after an earlier one has changed.
    for (const Switch& each : std::as_const(mSwitches))
        switched |= announceIfChanged(each.key, flagText(storedFlag(each.key).orKept(each.button->isChecked())));

    std::array<bool, 2> remapped{};
    for (const Input input : DuckingMap::inputs) {
        const int bits = calculateMapValue(DuckingMap::nameOf(input));
        remapped[input] = announceIfChanged(mapAttribute(input), QString::number(bits));
    }
    for (const Input input : DuckingMap::inputs) {
        // A change of either switch repeats the work state of both inputs; a change of map only
        // that of its own input.
        if (switched || remapped[input])
            announceWorkState(input);
    }
}

// Returns true only if the text was sent. A value held back is not recorded either, so it still
// counts as unsent once the workspace holds it.
bool DuckingWindow::announceIfChanged(const QString& attribute, const QString& text) {
    if (holdsNoValueFor(attribute))
        return false;
    const bool changed = mLastSent.record(attribute, text);
    if (changed)
        announce(attribute, text);
    return changed;
}

void DuckingWindow::announceWorkState(Input input) {
    // It mirrors the switch and the map, and so is held back with either.
    if (holdsNoValueFor(switchOf(input).key) || holdsNoValueFor(mapAttribute(input)))
        return;
    // Judges by the texts last recorded, not by the store. Switch "1" with map "5" works; switch
    // "1" with map "0" does not. The result is sent without a check against an earlier one, so it
    // can repeat.
    const bool works = mLastSent.text(switchOf(input).key) == u"1" && mLastSent.text(mapAttribute(input)) != u"0";
    announce(DuckingMap::nameOf(input) + "WorkState", flagText(works));
}

int DuckingWindow::calculateMapValue(const QString& input) const {
    const Input column = input == DuckingMap::nameOf(IN1) ? IN1 : IN2;
    int bits = 0;
    for (int source = 0; source < mMap->sourceCount(); ++source) {
        // A source that the workspace holds no flag for counts as its button shows it.
        if (storedFlag(mMap->key(input, source)).orKept(mMap->button(column, source)->isChecked()))
            bits |= 1 << source;
    }
    return bits;
}

// The update has to run before the record: once the new text is recorded, updateAttribute() would
// see no difference and send nothing. Without `viaToggle` the record alone marks the value as held
// by the device, and no work state is announced.
void DuckingWindow::setSwitch(Input input, bool on, bool viaToggle) {
    const auto& [key, button] = switchOf(input);
    checkSilently(button, on);
    setValue(key, flagText(on));
    if (viaToggle)
        updateAttribute();
    mLastSent.record(key, flagText(on));
}

void DuckingWindow::setSource(Input input, const QString& word, bool on, bool announce) {
    setSourceButton(input, mMap->indexOf(word), on, announce);
}

void DuckingWindow::setSourceButton(Input input, int source, bool on, bool announce) {
    if (!announce) {
        checkSilently(mMap->button(input, source), on);
        return;
    }
    // toggled() fires only if the state changes, and then stores the flag and sends the map. The
    // explicit call below reports the work state even if the button already stood that way.
    mMap->button(input, source)->setChecked(on);
    announceWorkState(input);
}

// Bit n belongs to source n, and bits beyond the last source are ignored: 5 checks sources 0 and 2
// and clears the rest. With `announce` each button that changes runs its own update, so going from
// 0 to 5 sends map 1 and then 5.
void DuckingWindow::setSources(Input input, unsigned bits, bool announce) {
    const QString name = DuckingMap::nameOf(input);
    for (int source = 0; source < mMap->sourceCount(); ++source) {
        const bool on = (bits >> source & 1U) != 0;
        setSourceButton(input, source, on, announce);
        if (!announce)
            setValue(mMap->key(name, source), toggleText(on));
    }
    // Computed from the flags just stored, so it must follow the loop.
    if (!announce)
        mLastSent.record(mapAttribute(input), QString::number(calculateMapValue(name)));
}

double DuckingWindow::storedDialValue(const DuckingDial& dial) const {
    // A value beyond the dial goes out as the dial shows it, so that the device holds what the pop-up shows.
    return storedWholeFor(dial.key(), *dial.dial());
}

// Ignores NaN and infinities. The value is read back from the dial, so that the text stored and
// recorded is the one the dial accepted rather than the one that came in.
void DuckingWindow::adoptDialValue(DialIndex index, float value) {
    if (!std::isfinite(value))
        return;
    const DuckingDial* dial = mDials[index];
    dial->dial()->setValue(dial->dial()->wholeValueOf(value));
    const QString held = numberText(dial->dial()->value());
    setValue(dial->key(), held);
    mLastSent.record(dial->key(), held);
}

// The texts at the ends of the range are not touched; they have setters of their own.
void DuckingWindow::setRange(DialIndex index, float minimum, float maximum) {
    mDials[index]->dial()->setRange(minimum, maximum);
}

void DuckingWindow::setDefault(DialIndex index, float value) {
    mDials[index]->dial()->setDefault(value);
}

float DuckingWindow::defaultOf(DialIndex index) const {
    return mDials[index]->dial()->defaultValue();
}

void DuckingWindow::setVolumeMeterLeft(int level) {
    mTile->setVolumeMeterLeft(level);
}

void DuckingWindow::setVolumeMeterRight(int level) {
    mTile->setVolumeMeterRight(level);
}

void DuckingWindow::setINName(const QString& name) {
    mTile->setName(name);
}

void DuckingWindow::setINChannelName(const QString& name) {
    mTile->setChannelName(name, false);
}

void DuckingWindow::layOutContent(const QRect& area) {
    mTile->setGeometry(cellIn(area, contentGrid, tileCell));
    // The panel's geometry must be set first: layOutDials() reads its rectangle and the map is
    // scaled by its width.
    mDialPanel->setGeometry(cellIn(area, contentGrid, dialsCell));
    layOutDials();
    mMap->place(cellIn(area, contentGrid, mapCell), mDialPanel->width(), baseFont());
}

// Works in the panel's own coordinates, in two steps. In a panel of 220 by 335 the block is 26,
// 68, 170, 198, and the second dial lands at 134, 68 with a size of 61 by 78.
void DuckingWindow::layOutDials() {
    const QRect block = cellIn(mDialPanel->rect(), panelGrid, blockCell);
    for (size_t index = 0; index < mDials.size(); ++index)
        mDials[index]->setDialGeometry(cellIn(block, blockGrid, dialCells[index]));
}
