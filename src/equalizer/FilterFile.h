#pragma once

#include "FilterBand.h"

#include <QHash>
#include <QStringList>

#include <optional>

/// Filter-parameter files: a pre-gain and bands, in the dialect "Preamp" or "EQFilterParameters".
namespace FilterFile {

constexpr int highestNamedBand = 999;

/// Why a file changes nothing.
enum class Refusal {
    /// It opens neither dialect, and holds no band line of either.
    NoDialect,
    /// It holds band lines of the dialect "Preamp" but no line "Preamp:", without which that dialect does not begin.
    NoPreampLine,
    /// Its bands would go out without the headroom that it asks for.
    UnreadablePreGain,
    /// It opens a dialect, but names no band.
    NoBandLines,
    /// None of its band lines could be used, so that taking it would only reset every band.
    NoUsableBand,
};

struct Content {
    std::optional<double> preGain;
    /// By the name of the equaliser's band. A line whose values make no filter is left out, so that they never reach
    /// the device. So is an unused slot, a band that is off at 0 Hz: it is reset like a band that the file does not
    /// name.
    QHash<QString, FilterBand> bands;
    /// Lines that had the shape of a band but were left out, and the number of the first, from 1.
    int refusedLines = 0;
    int firstRefusedLine = 0;
    /// The numbers of the bands that the file names and the equaliser lacks, ascending and each once. A number below 1
    /// or above highestNamedBand names no band of any equaliser, and its line is only counted.
    QList<int> lackingBands;
    /// Set when the file is to change nothing.
    std::optional<Refusal> refusal;
    /// The number of the pre-gain line, from 1, when it holds no number and so refuses the file.
    int preGainLine = 0;
};

/// A band's name is read as its number, as the equaliser names its bands: "01" is band "1". Lines for any other name
/// than bandNames are counted as refused.
Content parse(const QString& text, const QStringList& bandNames);

/// In the dialect "Preamp".
QString format(double preGain, const QList<FilterBand>& bands);

} // namespace FilterFile
