/*
 * Turns a band's settings into the coefficients of an analog filter and evaluates them on a
 * frequency grid, giving the curve in dB.
 */
#include "FilterBand.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

} // namespace

FilterCoefficients FilterCoefficients::of(FilterType type, double frequency, double gain, double q) {
    const double w = twoPi * frequency;
    // The root of the linear gain, since numerator and denominator each take a share: 12 dB gives
    // a = 1.995, and a peak of a * a = 3.98, which is 12 dB again.
    const double a = std::sqrt(std::pow(10, gain / 20));
    const double rootA = std::sqrt(a);
    switch (type) {
    case FilterType::PK:
        return {{1, 1 / q * a * w, w * w}, {1, w * (1 / q / a), w * w}};
    case FilterType::LP:
        return {{0, 0, w * w}, {1, w * (1 / q), w * w}};
    case FilterType::HP:
        return {{1, 0, 0}, {1, w / q, w * w}};
    case FilterType::LSC:
        return {{1, w * rootA / q, w * w * a}, {1, w / (rootA * q), w * w * (1 / a)}};
    case FilterType::HSC:
        return {{a, w * rootA / q, w * w}, {1 / a, w / (rootA * q), w * w}};
    }
    // Reached by a number outside the enumeration; the zero numerator gives no finite level, so
    // responseOf() draws it flat.
    return {};
}

double FilterCoefficients::decibelsAt(double frequency) const {
    const double w = twoPi * frequency;
    const auto power = [w](const std::array<double, 3>& c) {
        // With s = jw, s² becomes -w². The norm is the squared magnitude, hence 10 and not 20
        // before the logarithm.
        return std::norm(std::complex(c[2] - c[0] * w * w, c[1] * w));
    };
    return 10 * std::log10(power(numerator) / power(denominator));
}

QList<QPointF> responseOf(const FilterBand& band, const QList<unsigned>& frequencies) {
    const auto sampled = [&frequencies](const auto& levelAt) {
        QList<QPointF> curve;
        curve.reserve(frequencies.size());
        for (const double frequency : frequencies)
            curve.append({frequency, levelAt(frequency)});
        return curve;
    };
    // One infinity or NaN among the three spoils the sum.
    if (band.enabled && std::isfinite(band.frequency + band.gain + band.q)) {
        const auto filter = FilterCoefficients::of(band.type, band.frequency, band.gain, band.q);
        const QList<QPointF> curve = sampled([&filter](double frequency) { return filter.decibelsAt(frequency); });
        // A Q of 0 passes the test above but divides by zero; a single such point flattens the
        // whole curve.
        if (std::all_of(curve.begin(), curve.end(), [](QPointF point) { return std::isfinite(point.y()); }))
            return curve;
    }
    return sampled([](double) { return 0.0; });
}
