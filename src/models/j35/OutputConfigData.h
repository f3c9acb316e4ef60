#pragma once

#include "EqWidgetItemData.h"

#include <QList>
#include <QString>

class StoredControl;
class WorkspaceObserver;

/// What the J35's analogue output is set to in one OutputConfiguration.
struct OutputConfigData {
    // The keys in the workspace, after the configuration's prefix.
    static inline const QString gainKey = QStringLiteral("Gain");
    static inline const QString gainDeviceKey = QStringLiteral("GainDevice");
    static inline const QString muteKey = QStringLiteral("Mute");
    static inline const QString eqSwitchKey = QStringLiteral("EqSwitch");

    QList<EqWidgetItemData> bands;
    /// The output level in dB.
    float gain = 0;
    bool eqSwitch = false;
    /// The amplifier's gain switch.
    bool gainDevice = false;
    bool mute = false;

    /// Replaces the bands by so many flat ones.
    void resetBands(int count);

    void write(WorkspaceObserver& group, const QString& prefix) const;
    /// The gain is what `gain`, the fader's piece with a key in each record, reads for this one: where it knows none,
    /// the record keeps its own. A missing flag reads as off and one that is no flag keeps the record's; a band's
    /// field that is not of its kind keeps the band's, and so do all fields of a band without a well-formed text.
    /// Returns, band by band, the fields that were kept.
    QList<quint8> read(const WorkspaceObserver& group, const QString& prefix, const StoredControl& gain);
};
