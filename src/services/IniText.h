#pragma once

#include <QByteArrayView>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

/// The INI dialect of QSettings, in which the settings store and the workspaces are written.
///
/// QSettings decodes Qt's binary values with QDataStream, which believes the counts that it reads: one crafted value
/// asks for gigabytes, another nests deep enough to overflow the stack. So the text is read here instead, the way
/// QSettings reads it, and a binary value is decoded only in the shapes that our own values have had (a float, and a
/// list of one text, alone or as an item of a list). Any other reads as damaged: an invalid value.
namespace IniText {

/// Values by group and key. The keys before the first group are in the group with the empty name.
using Groups = QMap<QString, QVariantMap>;

Groups read(QByteArrayView text);

/// As QSettings writes it; nothing when there is no room to work it out.
std::optional<QByteArray> write(const Groups& groups);

/// Removes the scratch folders that a process of this user was killed in, long enough ago.
void removeStaleScratch();

} // namespace IniText
