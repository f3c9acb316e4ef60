#pragma once

#include <QString>

#include <array>
#include <optional>

/// "2.05" for 205.
inline QString hardwareVersionText(int hundredths) {
    return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QChar('0'));
}

/// Puts the firmware version together from the five frames that carry it.
class FirmwareVersionParts {
public:
    static constexpr int count = 5;

    /// Returns the version, as in "74.02.33.36.2a", for the part that completes it, and for no later one.
    std::optional<QString> take(int index, int part) {
        const bool wasComplete = mReceived == allParts;
        mParts.at(index) = part;
        mReceived |= 1 << index;
        if (wasComplete || mReceived != allParts)
            return std::nullopt;

        QString text;
        for (const int each : mParts)
            text += QStringLiteral("%1.").arg(each, 2, 16, QChar('0'));
        return text.chopped(1);
    }

private:
    static constexpr int allParts = (1 << count) - 1;

    std::array<int, count> mParts{};
    int mReceived = 0;
};
