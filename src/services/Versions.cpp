/*
 * Compares versions part by part as numbers, in base 10 for the application and base 16 for
 * firmware, once a firmware version without dots has been cut into parts.
 */
#include "Versions.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int FirmwarePartCount = 5;
constexpr int FirmwarePartDigits = 2;

int compareParts(const QStringList& a, const QStringList& b, int base) {
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int left = a.value(i).toInt(nullptr, base);
        const int right = b.value(i).toInt(nullptr, base);
        if (left != right)
            return left < right ? -1 : 1;
    }
    return 0;
}

QStringList firmwareParts(const QString& version) {
    if (version.contains('.'))
        return version.split('.');
    QStringList parts;
    QString rest = version;
    // Cuts from the right, so surplus digits stay in the first part and a short text gets empty
    // leading parts, which count as 0: "123456" becomes "", "", "12", "34", "56".
    while (parts.size() < FirmwarePartCount - 1) {
        parts.prepend(rest.right(FirmwarePartDigits));
        rest.chop(FirmwarePartDigits);
    }
    parts.prepend(rest);
    return parts;
}

} // namespace

int compareVersion(const QString& a, const QString& b) {
    return compareParts(a.split('.'), b.split('.'), 10);
}

int compareFirmwareVersion(const QString& a, const QString& b) {
    return compareParts(firmwareParts(a), firmwareParts(b), 16);
}

QString withBetaMark(const QString& version) {
    return version.section('.', -1) == u"0" ? version : version + " Beta";
}
