#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <array>

/// The numbers are those of the band editor's list, the workspace and the filter files.
enum class FilterType : qint32 { PK = 0, LP = 1, HP = 2, LSC = 3, HSC = 4 };

/// One band of an equaliser: a peaking, low-pass, high-pass or shelving filter of the second order.
struct FilterBand {
    QString name;
    bool enabled = false;
    FilterType type = FilterType::PK;
    double frequency = 632;
    /// In dB; the low-pass and the high-pass have none.
    double gain = 0;
    double q = 0.707;

    bool operator==(const FilterBand&) const = default;
};

/// The transfer function of an analog prototype, as the coefficients of s², s and 1. No sample rate takes part.
struct FilterCoefficients {
    std::array<double, 3> numerator{0, 0, 0};
    std::array<double, 3> denominator{1, 1, 1};

    static FilterCoefficients of(FilterType type, double frequency, double gain, double q);

    double decibelsAt(double frequency) const;
};

/// The band's level in dB at each frequency. It is flat if the band is off, or is no filter that can be computed.
QList<QPointF> responseOf(const FilterBand& band, const QList<unsigned>& frequencies);
