/*
 * Keeps five sliders, the owner's stored levels and the device in step. A moved slider is stored
 * and shown by setLevel and then reported by send, through the owner's own signal. Levels that
 * come from elsewhere go through showLevel, which blocks the slider's signals, so that they are
 * not reported back. The widgets, keys and initial levels are taken from one table, indexed by
 * Source.
 */
#include "EffectSendSection.h"

#include "EffectLabels.h"
#include "PagingSlider.h"
#include "SliderStyle.h"
#include "StripBase.h"
#include "Theme.h"

#include <algorithm>

namespace {

// Both the bottom of the sliders' first range and the one level that levelText writes as "-∞".
constexpr int silence = -90;
constexpr int loudest = 12;

struct SendEntry {
    QString word; ///< in the key and in the names of its widgets
    Bilingual name;
    int initial;

    QString key() const { return word + "Level"; }
};

// Indexed by Source, so the rows must keep the order of that enum.
const SendEntry sendTable[EffectSendSection::SourceCount] = {
    {"Input1", {"IN1", "IN1"}, 0},          {"Input2", {"IN2", "IN2"}, 0},    {"Aux", {"AUX", "AUX"}, silence},
    {"Bluetooth", {"BT", "蓝牙"}, silence}, {"Otg", {"OTG", "OTG"}, silence},
};

} // namespace

EffectSendSection::EffectSendSection(StripBase& owner, QWidget* parent)
    : EffectSection(Qt::transparent, Theme::textOff, parent), mOwner(owner) {
    for (int source = 0; source < SourceCount; ++source) {
        const SendEntry& entry = sendTable[source];
        auto* slider = add<PagingSlider>("slider" + entry.word);
        slider->setRange(silence, loudest);
        slider->setPageStep(1);
        // setLevel shows the level again, but behind a signal blocker, so this does not call
        // itself.
        connect(slider, &QSlider::valueChanged, this, [this, source](int level) {
            setLevel(Source(source), level);
            send(source, level);
        });
        // Goes through valueChanged, so the reset is stored and sent like a drag; at the initial
        // level already, nothing happens. The reference to entry lasts because the table is
        // static.
        connect(slider, &PagingSlider::doubleClicked, slider, [slider, &entry] { slider->setValue(entry.initial); });

        // The column has to be filled before showLevel and the stored control below use its slider
        // and label.
        mColumns[source] = {addLabel("label" + entry.word, entry.name), slider,
                            addValueLabel(source == Input1 ? "labelInputLevel1" : "label" + entry.key())};
        showLevel(source, entry.initial);
        mLevels[source].emplace(owner, *slider, *mColumns[source].level, entry.key());
    }
}

QString EffectSendSection::levelText(int level) {
    if (level == silence)
        return QStringLiteral("-∞");
    return level > 0 ? '+' + QString::number(level) : QString::number(level);
}

void EffectSendSection::setLevel(Source source, int level) {
    const QSlider* slider = mColumns[source].slider;
    // Clamped to the slider's present range, so that the stored number and the shown one agree: 20
    // becomes 12 in the first range.
    const int held = std::clamp(level, slider->minimum(), slider->maximum());
    mOwner.setValue(sendTable[source].key(), held);
    showLevel(source, held);
}

// If the new range shuts out the present level, the slider moves to the nearer end and emits
// valueChanged, so that level is stored and sent.
void EffectSendSection::setRange(Source source, int minimum, int maximum) {
    mColumns[source].slider->setRange(minimum, maximum);
}

// Writes to the store alone; the sliders follow with the next showStored.
void EffectSendSection::writeDefaults() {
    for (const SendEntry& entry : sendTable)
        mOwner.setValue(entry.key(), entry.initial);
}

/// Whole dB, and of a fraction the quieter. A level that is no number leaves the slider where it is, and its text
/// shows that none is known.
void EffectSendSection::showStored() {
    for (int source = 0; source < SourceCount; ++source)
        mLevels[source]->restore([this, source](float level) { showLevel(source, int(level)); });
}

/// A level that is no number is not sent: the device keeps its own, which its report then shows.
void EffectSendSection::sendStored() {
    for (int source = 0; source < SourceCount; ++source) {
        if (const std::optional<float> level = mLevels[source]->stored())
            send(source, int(*level));
    }
}

void EffectSendSection::showLevel(int source, int level) {
    const Column& column = mColumns[source];
    const QSignalBlocker blocker(column.slider);
    column.slider->setValue(level);
    column.level->setText(levelText(level));
}

void EffectSendSection::send(int source, int level) {
    emit mOwner.attributeChanged(mOwner.objectName(), sendTable[source].key(), QString::number(level));
}

void EffectSendSection::layOutControls() {
    constexpr double columnWidth = 0.19;
    // Five columns of 0.19 leave 0.05, shared among six gaps of about 0.0083. The count is cast
    // because C++20 deprecates arithmetic between an enum and a floating-point number.
    constexpr double gap = (1 - int(SourceCount) * columnWidth) / (SourceCount + 1);
    double x = gap;
    for (const Column& column : mColumns) {
        place(column.name, x, 0, columnWidth, titleHeight);
        place(column.slider, x + 0.2 * columnWidth, titleHeight, 0.6 * columnWidth, 0.87);
        place(column.level, x, 0.95, columnWidth, 0.05);
        x += gap + columnWidth;

        // Fitted to the widest text of their row, so that the five look alike and no later level is cut off.
        const QFont nameFont = Styling::withPointSize(baseFont(), headingSize(column.name->height()));
        Styling::setFont(column.name, shrunkToWidth(nameFont, "AUX ", column.name->width()));
        Styling::setFont(column.level, fontWithinWidth(baseFont(), "+88", column.level->rect()));
        // The style depends on the slider's width in pixels, so it is made anew at each layout.
        Styling::setStyleSheet(column.slider,
                               SliderStyle::vertical(column.slider->width(), {Theme::buttonOff, Theme::buttonOn}));
    }
}
