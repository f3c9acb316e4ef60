#pragma once

#include <QString>
#include <QTest>

/// What a workspace or the settings store may hold under a flag, each with what it reads as. A text that is no flag
/// keeps its control where it stands, and nothing is sent for it.
namespace UnreadTexts {

enum Reads { Off = 0, On = 1, Kept = -1 };

/// Adds the columns "stored" and "reads" and a row for each text.
inline void addFlagRows() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("reads");
    const std::pair<const char*, Reads> rows[] = {
        {"1", On},   {"true", On},   {"TRUE", On},  {"2", On},    {"0", Off},    {"0.0", Off},  {"-0", Off},
        {"00", Off}, {"false", Off}, {"off", Kept}, {"no", Kept}, {"abc", Kept}, {"nan", Kept}, {"", Kept},
    };
    for (const auto& [text, reads] : rows)
        QTest::newRow(*text ? text : "empty") << QString(text) << int(reads);
}

} // namespace UnreadTexts
