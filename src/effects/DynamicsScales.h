#pragma once

#include <QList>

/// The values that the dials of a dynamics window step through.
namespace DynamicsScales {

/// `count` whole numbers, two at least, on a curve from `min` to `max` whose middle entry is `mid`. Neighbours may
/// be equal.
QList<float> curvedIntegers(int min, int max, int mid, int count);

/// 1 to 4 in tenths, then as many steps again, of equal proportion, up to 51.
QList<float> ratios();

} // namespace DynamicsScales
