/*
 * Computes the dials' value lists as geometric curves, rounded at the end to the step that a dial
 * shows.
 */
#include "DynamicsScales.h"

#include <cmath>

QList<float> DynamicsScales::curvedIntegers(int min, int max, int mid, int count) {
    const double span = double(max) / min;
    // Chosen so that half way along, 0.5 to the power of bend is the share of the logarithmic span
    // at which mid lies. For 1, 500 and 100 that share is 0.741 and bend 0.43. Needs min above 0
    // and mid between min and max.
    const double bend = -std::log2(std::log(double(mid) / min) / std::log(span));
    QList<float> values;
    for (int index = 0; index < count; ++index) {
        const double position = double(index) / (count - 1);
        values.append(float(std::round(min * std::pow(span, std::pow(position, bend)))));
    }
    // An even count has no entry exactly half way: of 100, index 50 lies at 50/99. Writing mid
    // there makes it exact.
    values[count / 2] = float(mid);
    return values;
}

QList<float> DynamicsScales::ratios() {
    constexpr int lowestTenths = 10;
    constexpr int kneeTenths = 40;
    constexpr int topTenths = 510;
    constexpr int steps = kneeTenths - lowestTenths;

    QList<float> values;
    for (int tenths = lowestTenths; tenths <= kneeTenths; ++tenths)
        values.append(float(tenths / 10.0));
    for (int step = 1; step <= steps; ++step) {
        // Step 15 of 30 gives 40 * sqrt(12.75) = 142.8 tenths, stored as 14.3; step 30 ends at 51.
        const double tenths = kneeTenths * std::pow(double(topTenths) / kneeTenths, double(step) / steps);
        values.append(float(std::round(tenths) / 10));
    }
    return values;
}
