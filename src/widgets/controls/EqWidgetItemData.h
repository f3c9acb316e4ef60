#pragma once

#include "LastSent.h"

#include <QMetaType>
#include <QStringList>

/// One equaliser band as it is edited.
struct EqWidgetItemData {
    /// The bits of changedMask.
    enum Field : quint8 { Type = 0x01, Gain = 0x02, Frequency = 0x04, Q = 0x08, Switch = 0x10 };
    static constexpr quint8 allFields = Type | Gain | Frequency | Q | Switch;

    /// Counted from 1.
    int index = 0;
    /// "0" peaking, "1" lowpass, "2" highpass, "3" lowshelf, "4" highshelf. Any text that is no number reads as "0".
    QString type;
    float gain = 0;
    float frequency = 0;
    float q = 0;
    bool enabled = false;
    /// The fields that the user's last action changed.
    quint8 changedMask = 0;

    /// As a workspace holds it: "type|gain|frequency|q|switch".
    QString storedText() const {
        return QStringList{type, numberText(gain), numberText(frequency), numberText(q), flagText(enabled)}.join(u'|');
    }

    /// Bands are equal when they sound the same, whatever their place and history.
    bool operator==(const EqWidgetItemData& other) const {
        return type == other.type && gain == other.gain && frequency == other.frequency && q == other.q &&
               enabled == other.enabled;
    }
};

Q_DECLARE_METATYPE(EqWidgetItemData)
