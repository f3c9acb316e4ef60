#pragma once

#include "FilterBand.h"

#include <QHash>

#include <optional>

/// Filter-parameter files: a pre-gain and bands, in the dialect "Preamp" or "EQFilterParameters".
namespace FilterFile {

struct Content {
    std::optional<double> preGain;
    /// By name. A line whose values make no filter is left out, so that they never reach the device.
    QHash<QString, FilterBand> bands;
    /// Lines that had the shape of a band or a pre-gain but were left out, and the number of the first, from 1.
    int refusedLines = 0;
    int firstRefusedLine = 0;
};

/// Nothing if the text opens neither dialect.
std::optional<Content> parse(const QString& text);

/// In the dialect "Preamp".
QString format(double preGain, const QList<FilterBand>& bands);

} // namespace FilterFile
