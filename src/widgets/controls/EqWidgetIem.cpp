/*
 * Shows one equaliser band as a column of controls and keeps mData in step with them. A user's
 * action goes through record(), which writes the field and sets its bit in changedMask, and then
 * reportChange(), which emits the band and clears the mask. Values from the program enter through
 * setData(), which reads or clamps them and moves the controls without a report. The filter type
 * has one numbering throughout: the position in typeNames, the position in the type box and the
 * digit in mData.type are the same.
 */
#include "EqWidgetIem.h"

#include "ComboBoxS1M3.h"
#include "DialS1M5.h"
#include "FontFitting.h"
#include "Language.h"
#include "Styling.h"
#include "Theme.h"

#include <QCheckBox>
#include <QLabel>

#include <array>
#include <cmath>
#include <optional>

namespace {

using Band = EqWidgetItemData;

// The order is the numbering of the filter types, so moving a name would change what a stored "3"
// means. The last name, "highshelf", is also the longest in English, and setSizeFactor() fits the
// type font to it.
constexpr std::array<Bilingual, Band::typeCount> typeNames{
    {{"peaking", "峰值"}, {"lowpass", "低通"}, {"highpass", "高通"}, {"lowshelf", "低架"}, {"highshelf", "高架"}}};

/// The side of the type box's arrow, as a share of the box's height.
constexpr double arrowShare = 0.5;

bool hasGain(int type) {
    constexpr int lowpass = 1;
    constexpr int highpass = 2;
    return type != lowpass && type != highpass;
}

/// A hundred equal ratios from 20 Hz to 20 kHz, and one step beyond.
const QList<float>& frequencies() {
    static const QList<float> list = [] {
        QList<float> values;
        // Step 0 gives 20, step 50 gives 20 * 10^1.5, rounded to 632, and step 100 gives 20000.
        // The frequency dial's start of 632 is thus an entry of the list.
        for (int step = 0; step <= 100; ++step)
            values.append(float(std::round(20 * std::pow(10, 0.03 * step))));
        return values << 22000;
    }();
    return list;
}

// Unevenly spaced but ascending. The Q dial's start, 0.707, is one of the entries.
const QList<float>& qualities() {
    static const QList<float> list{
        0.1F,    0.104F,  0.112F,  0.119F,  0.125F,  0.135F,  0.1405F, 0.1563F, 0.1953F, 0.2F,     0.2168F, 0.2293F,
        0.2441F, 0.2679F, 0.3052F, 0.3433F, 0.3815F, 0.4239F, 0.4421F, 0.4768F, 0.5395F, 0.596F,   0.68F,   0.707F,
        0.903F,  1.1642F, 1.3206F, 1.4552F, 1.819F,  2.0213F, 2.2737F, 2.412F,  2.5623F, 2.8422F,  3.1452F, 3.5527F,
        3.8477F, 4.4409F, 4.9865F, 5.5511F, 6.0724F, 6.9389F, 7.7348F, 8.6736F, 10.842F, 13.5525F, 15};
    return list;
}

// Must follow the setting of the range or list, because the dial clamps a value to its range.
void finishDial(DialS1M5& dial, float start, int decimals) {
    dial.setDefault(start).setValue(start).setStepKey(1).setPrecision(decimals);
    dial.setPlaceText("00.000").setColorDisabled({81, 81, 81}).setEditable(true).setEditPrecision(decimals);
}

void setUpListDial(DialS1M5& dial, const QList<float>& values, float start, int decimals) {
    dial.setMode(DialS1M5::FixedList).setRangeFixed(values).setStep(1).setStepWheel(1);
    finishDial(dial, start, decimals);
}

} // namespace

EqWidgetIem::EqWidgetIem(int index, QWidget* parent)
    : QFrame(parent), mIndex(index), mData{.index = index, .type = "0", .frequency = 1000, .q = 0.7F, .enabled = true},
      mHeader(new QLabel(QString::number(index), this)), mType(new ComboBoxS1M3(this, Qt::AlignCenter)),
      mGain(addDial("dialGain", &Band::gain, Band::Gain)),
      mFrequency(addDial("dialFrequency", &Band::frequency, Band::Frequency)), mQ(addDial("dialQ", &Band::q, Band::Q)),
      mSwitch(new QCheckBox(this)) {
    mHeader->setAlignment(Qt::AlignCenter);

    mType->setColor(Theme::textOff).setIndicatorWHRatio(arrowShare);
    for (const Bilingual& name : typeNames)
        mType->addItem(name.in(Language::English));
    // QComboBox emits activated for a user's choice but not for setCurrentIndex(), so showType()
    // can move the box without a report.
    connect(mType, &QComboBox::activated, this, &EqWidgetIem::chooseType);

    mGain->setRange(-12, 12).setStep(0.1F).setStepWheel(0.5F).showSign(true);
    finishDial(*mGain, 0, 1);
    setUpListDial(*mFrequency, frequencies(), 632, 0);
    setUpListDial(*mQ, qualities(), 0.707F, 3);

    mSwitch->setChecked(true);
    // The clicked signal, unlike toggled, stays quiet when setData() calls setChecked().
    connect(mSwitch, &QCheckBox::clicked, this, [this](bool on) {
        record(mData.enabled, on, Band::Switch);
        reportChange();
    });
}

// The font is kept as given, because setSizeFactor() derives the fitted sizes from it anew. The
// header takes a new font only at that next call.
void EqWidgetIem::setFont(const QFont& font) {
    mFont = font;
    setControlFonts(font, font);
}

// The shares are of the column's own height, so its geometry must be set first. At a height of 500
// the header takes 35, the type box 45 to 75, the dials start at 92, 218 and 344 with 117 each,
// and the switch fills 461 to 496.
void EqWidgetIem::setSizeFactor(double /*factor*/) {
    const int h = height();
    const int headerHeight = int(0.07 * h);
    const int typeHeight = int(0.06 * h);
    const int dialHeight = int(0.2341 * h);
    const int typeTop = int(headerHeight + 0.02 * h);
    mHeader->setGeometry(0, 0, width(), headerHeight);
    mType->setGeometry(0, typeTop, width(), typeHeight);

    int top = int(typeTop + typeHeight + 0.035 * h);
    for (DialS1M5* dial : {mGain, mFrequency, mQ}) {
        dial->setGeometry(0, top, width(), dialHeight);
        top = int(top + dialHeight + 0.019 * h);
    }

    const QString sheet = QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }"
                                         "QCheckBox::indicator:checked { image: url(:/Icon/CheckBox_Checked.png); }"
                                         "QCheckBox::indicator:unchecked { image: url(:/Icon/CheckBox_Uncheck.png); }");
    const int tickSide = int(0.9 * headerHeight);
    // Centred by the tick's side and not by the slightly larger box around it: with a width of 54
    // and a tick of 31, x is 11.
    mSwitch->setGeometry((width() - tickSide) / 2, mQ->y() + dialHeight, headerHeight, headerHeight);
    Styling::setStyleSheet(mSwitch, sheet.arg(tickSide));

    Styling::setFont(mHeader, fontForHeight(mFont, headerHeight));
    const int textHeight = int(0.95 * typeHeight);
    // The name is centred, so the arrow's room is taken off both sides: a width of 54 and a type
    // row of 30 leave 54 - 2 * 15 = 24.
    const QRect besideArrow(0, 0, width() - 2 * int(arrowShare * typeHeight), textHeight);
    setControlFonts(fontWithinWidth(mFont, typeNames.back().in(Language::English), besideArrow),
                    fontForHeight(mFont, textHeight));
}

// Replaces the texts in place, so the chosen position and mData.type stay. An unknown language
// leaves the names as they are.
void EqWidgetIem::setLanguage(const QString& language) {
    if (const std::optional<Language> known = languageNamed(language)) {
        for (int position = 0; position < int(typeNames.size()); ++position)
            mType->setItemText(position, typeNames[position].in(*known));
    }
}

void EqWidgetIem::setIndex(int index) {
    mIndex = index;
    mHeader->setNum(index);
}

// Takes the keys that attributesOf() writes; another key does nothing. A gain of "20" is stored as
// 12, the end of its dial's range.
void EqWidgetIem::setData(const QString& key, const QString& value) {
    if (key == u"Type") {
        if (const std::optional<QString> type = Band::typeIn(value))
            showType(*type);
    } else if (key == u"Gain") {
        if (const std::optional<float> gain = Band::numberIn(value))
            hold(*mGain, mData.gain, *gain);
    } else if (key == u"Freq") {
        if (const std::optional<float> frequency = Band::numberIn(value))
            hold(*mFrequency, mData.frequency, *frequency);
    } else if (key == u"Q") {
        if (const std::optional<float> q = Band::numberIn(value))
            hold(*mQ, mData.q, *q);
    } else if (key == u"Switch") {
        if (const std::optional<bool> on = Band::switchIn(value))
            mSwitch->setChecked(mData.enabled = *on);
    }
}

void EqWidgetIem::setData(const EqWidgetItemData& data) {
    // Read before mData is overwritten, because an unreadable type falls back to the old one: "7"
    // keeps it, while "03" becomes "3".
    const QString type = Band::typeIn(data.type).value_or(mData.type);
    mData = data;
    showType(type);
    hold(*mGain, mData.gain, data.gain);
    hold(*mFrequency, mData.frequency, data.frequency);
    hold(*mQ, mData.q, data.q);
    mSwitch->setChecked(data.enabled);
}

// Goes by the box's selection, so the box must already stand at the new type.
void EqWidgetIem::updateGainEnabled() {
    mGain->setEnabled(hasGain(mType->currentIndex()));
}

// Uses the same readers as setData(), so the two agree on what is readable: "Gain" with "abc"
// gives 0x02, "Type" with an empty text gives 0.
quint8 EqWidgetIem::fieldLeftBy(const QString& key, const QString& value) {
    if (key == u"Type")
        return Band::typeIn(value) ? 0 : Band::Type;
    const auto numberField = [&value](Band::Field bit) { return Band::numberIn(value) ? 0 : bit; };
    if (key == u"Gain")
        return numberField(Band::Gain);
    if (key == u"Freq")
        return numberField(Band::Frequency);
    if (key == u"Q")
        return numberField(Band::Q);
    if (key == u"Switch")
        return Band::switchIn(value) ? 0 : Band::Switch;
    return 0;
}

// The order is fixed, whatever the mask: 0x12 gives "Gain" and then "Switch". Bits beyond the five
// fields have no effect.
QList<std::pair<QString, QString>> EqWidgetIem::attributesOf(const EqWidgetItemData& band, quint8 mask) {
    QList<std::pair<QString, QString>> attributes;
    const auto add = [&](Band::Field bit, const char* key, const QString& value) {
        if (mask & bit)
            attributes.append({key, value});
    };
    add(Band::Type, "Type", band.type);
    // QString::number() writes six significant digits, which hides the rounding of a float: 0.1F
    // becomes "0.1".
    add(Band::Gain, "Gain", QString::number(band.gain));
    add(Band::Frequency, "Freq", QString::number(band.frequency));
    add(Band::Q, "Q", QString::number(band.q));
    add(Band::Switch, "Switch", band.enabled ? "1" : "0");
    return attributes;
}

// The pointer to a member lets one handler serve the three dials, each writing its own field and
// bit. The report goes out even if record() finds the value unchanged.
DialS1M5* EqWidgetIem::addDial(const char* name, float EqWidgetItemData::*field, EqWidgetItemData::Field bit) {
    auto* dial = new DialS1M5(this);
    dial->setObjectName(name);
    connect(dial, &DialS1M5::valueChanged, this, [this, field, bit](float value) {
        record(mData.*field, value, bit);
        reportChange();
    });
    return dial;
}

void EqWidgetIem::setControlFonts(const QFont& typeFont, const QFont& dialFont) {
    mType->setFont(typeFont);
    for (DialS1M5* dial : {mGain, mFrequency, mQ})
        dial->setFont(dialFont);
}

// Expects a type that typeIn() has passed. An empty one stays empty in the record, but toInt()
// makes it 0, so the box shows peaking.
void EqWidgetIem::showType(const QString& type) {
    mData.type = type;
    mType->setCurrentIndex(type.toInt());
    updateGainEnabled();
}

void EqWidgetIem::hold(DialS1M5& dial, float& field, float value) {
    // The dial clamps to its range and ignores what is no number; the band then sounds as the dial shows it.
    dial.setValue(value);
    field = dial.value();
}

// Changing from peaking with a gain of 6 to lowpass also puts the gain back to its default of 0,
// and the mask gets 0x01 and 0x02. Going back to peaking does not restore the 6.
void EqWidgetIem::chooseType(int position) {
    record(mData.type, QString::number(position), Band::Type);
    if (!hasGain(position)) {
        mGain->setValue(mGain->defaultValue());
        record(mData.gain, mGain->value(), Band::Gain);
    }
    updateGainEnabled();
    reportChange();
}

void EqWidgetIem::reportChange() {
    // A copy, because the first receiver may set the band again before the second has read what changed.
    const Band band = mData;
    emit dataChanged(mIndex, band);
    // Cleared after the signal, so that the next action reports its own fields only. This also
    // clears a mask that a receiver brought back by passing the band to setData().
    mData.changedMask = 0;
}
