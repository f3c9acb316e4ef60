#include "ByteSize.h"

QString byteSizeText(qint64 bytes) {
    constexpr double Kilo = 1024;
    constexpr double HalfLastDigit = 0.05;
    if (bytes < Kilo)
        return QString::number(bytes) + "B";
    const double kilobytes = bytes / Kilo;
    if (kilobytes < Kilo - HalfLastDigit)
        return QString::number(kilobytes, 'f', 1) + "KB";
    return QString::number(kilobytes / Kilo, 'f', 1) + "MB";
}
