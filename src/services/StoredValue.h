#pragma once

#include "IniText.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <optional>
#include <utility>

/// A value out of a file that anyone may have edited: one of its kind, or none. It converts to nothing by itself,
/// so whoever reads one has to say what stands where the file holds no value of that kind, as a control keeps what
/// it shows: `storedFlag(key).orKept(button->isOn())`.
template <typename T>
class [[nodiscard]] Stored {
public:
    Stored() = default;
    Stored(std::optional<T> value) : mValue(std::move(value)) {} // NOLINT(google-explicit-constructor)

    /// Whether the file holds a value of this kind.
    bool isRead() const { return mValue.has_value(); }

    /// The value read, or `kept` where there is none.
    T orKept(const T& kept) const { return mValue.value_or(kept); }

    std::optional<T> read() const { return mValue; }

private:
    std::optional<T> mValue;
};

/// The one reader for each kind of stored value. Each gives no value for what is not a value of its kind, and leaves
/// it to the caller what a missing key means. White space around a text is no part of it.
namespace StoredValue {

/// A finite number: "26", " -9.5", "1e3". Neither "nan", "inf" nor a text is one.
inline std::optional<double> number(const QVariant& stored) {
    bool isNumber = false;
    const double value = stored.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// On for 1, "true" in any case, or any other number than 0; off for 0, "false" in any case, or a number equal to 0
/// ("0.0", "-0", "00"). Nothing else ("off", "no", "nan", "", a list) is a flag.
inline std::optional<bool> flag(const QVariant& stored) {
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    if (stored.typeId() == QMetaType::QString) {
        const QString text = stored.toString().trimmed();
        if (text.compare(u"true", Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(u"false", Qt::CaseInsensitive) == 0)
            return false;
    }
    if (const std::optional<double> value = number(stored))
        return *value != 0;
    return std::nullopt;
}

/// A text: what the file holds as one, or a number or a flag written as one. A text with a comma that was written
/// by hand without quotes reads as a list, and is that text again, as its author meant it. A damaged value is none.
inline std::optional<QString> text(const QVariant& stored) {
    switch (stored.typeId()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return stored.toString();
    case QMetaType::QStringList:
        return stored.toStringList().join(u", ");
    default:
        return std::nullopt;
    }
}

/// A list of texts: what the file holds as one, and a single text as the list of that one, as Qt reads it. Qt writes
/// an empty list as `@Invalid()`, so an invalid value is the empty list. A number is none, and so is a binary value
/// that the reader keeps undecoded: it is no list that anybody wrote, and as the empty list it would hide every strip.
inline std::optional<QStringList> texts(const QVariant& stored) {
    if (IniText::isDamaged(stored) && stored.isValid())
        return std::nullopt;
    switch (stored.typeId()) {
    case QMetaType::UnknownType:
        return QStringList();
    case QMetaType::QString:
        return QStringList{stored.toString()};
    case QMetaType::QStringList:
        return stored.toStringList();
    case QMetaType::QVariantList: {
        QStringList items;
        for (const QVariant& item : stored.toList()) {
            if (item.typeId() != QMetaType::QString)
                return std::nullopt;
            items.append(item.toString());
        }
        return items;
    }
    default:
        return std::nullopt;
    }
}

/// One of the texts that a control offers, in any case and with white space around it, and then spelt as the control
/// offers it.
inline std::optional<QString> choice(const QVariant& stored, const QStringList& choices) {
    const std::optional<QString> read = text(stored);
    if (!read)
        return std::nullopt;
    const QString trimmed = read->trimmed();
    for (const QString& offered : choices) {
        if (offered.compare(trimmed, Qt::CaseInsensitive) == 0)
            return offered;
    }
    return std::nullopt;
}

} // namespace StoredValue
