#include "OutputConfigData.h"

#include "LastSent.h"
#include "StoredNumber.h"
#include "StoredValue.h"
#include "WorkspaceObserver.h"

#include <QStringList>

#include <limits>

namespace {

constexpr QChar separator = u'|';
constexpr int fieldsOfBand = 5;

QString bandKey(const QString& prefix, const EqWidgetItemData& band) {
    return prefix + "Eq@" + QString::number(band.index);
}

float finiteFloat(const QVariant& stored, float fallback = 0) {
    constexpr double limit = std::numeric_limits<float>::max();
    return float(StoredNumber::toDouble(stored, -limit, limit, fallback));
}

void readBand(const QString& text, EqWidgetItemData& band) {
    const QStringList fields = text.split(separator);
    if (fields.size() != fieldsOfBand)
        return;
    band.type = fields[0];
    band.gain = finiteFloat(fields[1]);
    band.frequency = float(fields[2].toInt());
    band.q = finiteFloat(fields[3]);
    // A switch that is no flag keeps the band's own.
    band.enabled = StoredValue::flag(fields[4]).value_or(band.enabled);
}

} // namespace

void OutputConfigData::resetBands(int count) {
    bands.clear();
    for (int index = 1; index <= count; ++index)
        bands.append({.index = index, .type = QStringLiteral("0"), .frequency = 1000, .q = 0.7F, .enabled = true});
}

void OutputConfigData::write(WorkspaceObserver& group, const QString& prefix) const {
    const auto put = [&](const QString& key, const QVariant& value) { group.setValue(QString(prefix + key), value); };
    put(gainKey, double(gain));
    put(gainDeviceKey, flagText(gainDevice));
    put(muteKey, flagText(mute));
    put(eqSwitchKey, flagText(eqSwitch));
    for (const EqWidgetItemData& band : bands)
        group.setValue(bandKey(prefix, band), band.storedText());
}

void OutputConfigData::read(const WorkspaceObserver& group, const QString& prefix, float defaultGain) {
    const auto stored = [&](const QString& key) { return group.value(QString(prefix + key)); };
    // A gain that is no number keeps the one that the record has; a missing one is the default.
    if (!StoredNumber::isNoNumber(stored(gainKey)))
        gain = finiteFloat(stored(gainKey), defaultGain);
    // So does a flag that is no flag.
    const auto flag = [&](const QString& key) { return group.storedFlag(QString(prefix + key)); };
    gainDevice = flag(gainDeviceKey).orKept(gainDevice);
    mute = flag(muteKey).orKept(mute);
    eqSwitch = flag(eqSwitchKey).orKept(eqSwitch);
    for (EqWidgetItemData& band : bands) {
        if (const std::optional<QString> text = group.storedText(bandKey(prefix, band)).read())
            readBand(*text, band);
    }
}
