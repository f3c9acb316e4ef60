#pragma once

#include "LastSent.h"
#include "StoredValue.h"

#include <QMetaType>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

/// One equaliser band as it is edited.
struct EqWidgetItemData {
    /// The bits of changedMask.
    enum Field : quint8 { Type = 0x01, Gain = 0x02, Frequency = 0x04, Q = 0x08, Switch = 0x10 };
    static constexpr quint8 allFields = Type | Gain | Frequency | Q | Switch;
    /// The filter types, "0" to "4".
    static constexpr int typeCount = 5;

    /// Counted from 1.
    int index = 0;
    /// "0" peaking, "1" lowpass, "2" highpass, "3" lowshelf, "4" highshelf; empty for a band that a new group reset.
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

    // The readers of a band's fields, as a workspace or the device gives them. Each gives no value for a field that is
    // not of its kind, and the band then keeps its own.

    /// A filter type: the position of one, written as a whole number ("3", " 03"), or empty for a reset band.
    static std::optional<QString> typeIn(const QString& field) {
        if (field.isEmpty())
            return field;
        const std::optional<double> position = StoredValue::number(field);
        if (!position || *position != std::floor(*position) || *position < 0 || *position >= typeCount)
            return std::nullopt;
        return QString::number(int(*position));
    }

    /// A gain, frequency or Q: a finite number, held to the range of a float.
    static std::optional<float> numberIn(const QString& field) {
        constexpr double limit = std::numeric_limits<float>::max();
        const std::optional<double> number = StoredValue::number(field);
        return number ? std::optional(float(std::clamp(*number, -limit, limit))) : std::nullopt;
    }

    /// The band's switch: a flag.
    static std::optional<bool> switchIn(const QString& field) { return StoredValue::flag(field); }

    /// Reads a band as a workspace holds it. A field that is not of its kind keeps the band's own, and so does every
    /// field of a text that has not five of them. Returns the fields that were kept.
    quint8 readStored(const QString& text) {
        const QStringList fields = text.split(u'|');
        if (fields.size() != 5)
            return allFields;
        quint8 kept = 0;
        const auto take = [&kept](auto& field, const auto& read, Field bit) {
            if (read)
                field = *read;
            else
                kept |= bit;
        };
        take(type, typeIn(fields[0]), Type);
        take(gain, numberIn(fields[1]), Gain);
        take(frequency, numberIn(fields[2]), Frequency);
        take(q, numberIn(fields[3]), Q);
        take(enabled, switchIn(fields[4]), Switch);
        return kept;
    }

    /// Bands are equal when they sound the same, whatever their place and history.
    bool operator==(const EqWidgetItemData& other) const {
        return type == other.type && gain == other.gain && frequency == other.frequency && q == other.q &&
               enabled == other.enabled;
    }
};

Q_DECLARE_METATYPE(EqWidgetItemData)
