#pragma once

#include <QString>

/// Orders two application versions by their decimal parts: -1 when `a` is older, 1 when it is newer, else 0. A part
/// that is missing or no number counts as 0, so "1.8" equals "1.8.0" and "1.10.0" is newer than "1.9.0".
int compareVersion(const QString& a, const QString& b);

/// The same for firmware versions, whose five parts are hexadecimal. A version without dots, as a device's minimum is
/// written, has two digits to a part: "7402333622" equals "74.02.33.36.22".
int compareFirmwareVersion(const QString& a, const QString& b);

/// An application version as it is shown: followed by " Beta" unless its last part is "0".
QString withBetaMark(const QString& version);
