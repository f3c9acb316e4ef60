#pragma once

#include <QByteArrayView>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

/// The INI dialect of Qt's settings class, in which the settings store and the workspaces are kept.
///
/// QSettings decodes Qt's binary values with QDataStream, which believes the counts that it reads: one crafted value
/// asks for gigabytes, another nests deep enough to overflow the stack. So the text is read here instead, the way
/// QSettings reads it, and a binary value is decoded only in the shapes that our own values have had (a float, and a
/// list of one text, alone or as an item of a list). Any other reads as damaged: an Unread value, which keeps its text.
namespace IniText {

/// Values by group and key. The keys before the first group are in the group with the empty name.
using Groups = QMap<QString, QVariantMap>;

/// A value that reads as damaged, as the file holds it: the text after its "=". It is of no kind, and is written
/// back as it was read, byte for byte, since Qt may read it well: a text or a number in Qt's binary form, which the
/// reader here refuses. The readers of values (StoredValue) take it as a damaged value.
struct Unread {
    QByteArray text;
    bool operator==(const Unread&) const = default;
};

/// Whether the value is damaged: one that reads as unread, or the invalid value.
bool isDamaged(const QVariant& value);

Groups read(QByteArrayView text);

/// The text of the groups as Qt's settings class writes it, byte for byte, so that Qt reads every file of ours as
/// its own; nothing when it is larger than `largest` bytes, the most that the file's reader takes.
std::optional<QByteArray> write(const Groups& groups, qint64 largest);

/// One value as the text after its "=".
QByteArray valueText(const QVariant& value);

} // namespace IniText
