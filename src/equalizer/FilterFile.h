#pragma once

#include "FilterBand.h"

#include <QHash>

#include <optional>
#include <variant>

/// Filter-parameter files: a pre-gain and bands, in the dialect "Preamp" or "EQFilterParameters".
namespace FilterFile {

struct Content {
    std::optional<double> preGain;
    /// By name. A line whose values make no filter is left out, so that they never reach the device. So is an unused
    /// slot, a band that is off at 0 Hz: it is reset like a band that the file does not name.
    QHash<QString, FilterBand> bands;
    /// Lines that had the shape of a band but were left out, and the number of the first, from 1.
    int refusedLines = 0;
    int firstRefusedLine = 0;
};

/// Why a file changes nothing.
enum class Refusal {
    /// It opens neither dialect.
    NoDialect,
    /// Its bands would go out without the headroom that it asks for.
    UnreadablePreGain,
};

std::variant<Content, Refusal> parse(const QString& text);

/// In the dialect "Preamp".
QString format(double preGain, const QList<FilterBand>& bands);

} // namespace FilterFile
