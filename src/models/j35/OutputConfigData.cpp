#include "OutputConfigData.h"

#include "LastSent.h"
#include "StoredControl.h"
#include "WorkspaceObserver.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

QString bandKey(const QString& prefix, const EqWidgetItemData& band) {
    return prefix + "Eq@" + QString::number(band.index);
}

/// Reads a band as the workspace holds it, and returns the fields that it kept. Its frequency is a whole number, of
/// which a fraction is the whole number below it.
quint8 readBand(const QString& text, EqWidgetItemData& band) {
    const quint8 kept = band.readStored(text);
    if ((kept & EqWidgetItemData::Frequency) == 0)
        band.frequency = float(std::clamp<double>(std::floor(band.frequency), std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
    return kept;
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

QList<quint8> OutputConfigData::read(const WorkspaceObserver& group, const QString& prefix, const StoredControl& gain) {
    const auto key = [&prefix](const QString& name) { return QString(prefix + name); };
    // A gain that is no number keeps the one that the record has.
    if (const std::optional<float> stored = gain.storedIn(prefix))
        this->gain = *stored;
    // So does a flag that is no flag.
    gainDevice = group.storedFlag(key(gainDeviceKey)).orKept(gainDevice);
    mute = group.storedFlag(key(muteKey)).orKept(mute);
    eqSwitch = group.storedFlag(key(eqSwitchKey)).orKept(eqSwitch);
    // And a band's field that is not of its kind, or every field of a band whose text is none.
    QList<quint8> kept;
    for (EqWidgetItemData& band : bands) {
        const std::optional<QString> text = group.storedText(bandKey(prefix, band)).read();
        kept.append(text ? readBand(*text, band) : EqWidgetItemData::allFields);
    }
    return kept;
}
