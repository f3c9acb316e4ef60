#pragma once

#include <QList>

#include <utility>

class QWidget;

// These cut a length into bands in proportion to their ratios, from 0 on, and put widgets into them. Each moves a
// widget along one axis only. A band without a widget is a gap. Every band is rounded down, and the pixels lost that
// way stay empty at the far end.

using RatioBands = QList<std::pair<QWidget*, double>>;
using SharedRatioBands = QList<std::pair<QList<QWidget*>, double>>;

void layoutHorizontalRatio(int length, const RatioBands& entries);
void layoutHorizontalRatio(int length, const SharedRatioBands& entries);
void layoutVerticalRatio(int length, const RatioBands& entries);
void layoutVerticalRatio(int length, const SharedRatioBands& entries);
