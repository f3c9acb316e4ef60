/*
 * Works out the rectangles of a cluster's buttons and bars from its size. The builders first find
 * the height of a row, then append rows side by side with appendRow() or stacks with
 * appendStack(). The order of these calls is the order of the buttons' numbers, so swapping two of
 * them would give buttons each other's places.
 */
#include "ClusterLayout.h"

namespace {

/// Percentages of a length.
class Percent {
public:
    explicit Percent(int length) : mOne(float(length / 100.0)) {}

    // Keeps the fraction that the call operator cuts off: 15% of 250 is 37.5 here and 37 there.
    float exact(int percent) const { return float(percent) * mOne; }
    int operator()(int percent) const { return int(exact(percent)); }

private:
    float mOne;
};

int cornerRadiusOf(double halfRowHeight) {
    return int(0.8 * halfRowHeight);
}

void appendRow(QList<QRect>& rects, int width, ClusterLayout::Columns columns, int top, int height) {
    const int buttonWidth = Percent(width)(columns.weightWidth);
    // Centres each button in its share of the width. At width 200 with two columns of 40%, buttons
    // are 80 wide and left is 10, so they start at 10 and 110; a single column starts at 60.
    const int left = (width - columns.count * buttonWidth) / (2 * columns.count);
    for (int column = 0; column < columns.count; ++column)
        rects.append({column * (width / 2) + left, top, buttonWidth, height});
}

void appendStack(QList<QRect>& rects, const QRect& first, int count, int gap) {
    for (int row = 0; row < count; ++row)
        rects.append(first.translated(0, row * (first.height() + gap)));
}

} // namespace

ClusterLayout ClusterLayout::evenRows(QSize size, Columns columns, const QList<int>& places) {
    // A row is two units high and a gap one.
    const auto unit = float(size.height() / double(3 * places.size() - 1));
    ClusterLayout layout{.cornerRadius = cornerRadiusOf(unit)};
    // Three places make 8 units. At height 160 a unit is 20, so the rows are 40 high and start at
    // 0, 60 and 120. Places count from 0, and may be listed out of order where the numbering
    // differs from the position.
    for (const int place : places)
        appendRow(layout.buttons, size.width(), columns, int(float(3 * place) * unit), int(2 * unit));
    return layout;
}

ClusterLayout ClusterLayout::paddedRows(QSize size, Columns columns) {
    const Percent h(size.height());
    const int margin = h(10);
    const int gap = h(15);
    // At height 200 the margin is 20 and the gap 30, which leaves two rows of 65, at 20 and 115.
    const int row = (size.height() - gap - 2 * margin) / 2;

    ClusterLayout layout;
    appendRow(layout.buttons, size.width(), columns, margin, row);
    appendRow(layout.buttons, size.width(), columns, margin + row + gap, row);
    return layout;
}

ClusterLayout ClusterLayout::microphonesOverToggles(QSize size, int microphones, int toggles) {
    const Percent w(size.width());
    const Percent h(size.height());
    const int top = h(15);
    const int gap = h(3);
    // Six rows share what is left, three for each half. At height 200, top is 30, gap 6 and row
    // 20.
    const int row = (size.height() - top - h(10) - 3 * gap - h(5)) / 6;

    ClusterLayout layout{.cornerRadius = cornerRadiusOf(row / 2)};
    appendStack(layout.bars, {w(10), top, w(6), row}, microphones, gap);
    // The captions start at 22% but have the full width, so they reach past the right edge;
    // CaptionButton fits its text to the visible part.
    appendStack(layout.buttons, {int(float(2 * w(6)) + w.exact(10)), top, size.width(), row}, microphones, gap);
    // Always leaves room for three microphones, so the toggles stay in the lower half when there
    // are none.
    appendStack(layout.buttons, {0, top + h(10) + 2 * gap + 3 * row, size.width(), row}, toggles, gap);
    return layout;
}

ClusterLayout ClusterLayout::microphonesBesideToggles(QSize size) {
    const Percent w(size.width());
    const Percent h(size.height());
    const int top = h(15);
    const int gap = h(2);
    const int row = (size.height() - top - h(20) - 3 * gap) / 6;

    ClusterLayout layout;
    appendStack(layout.bars, {0, top, w(10), row}, 3, gap);
    appendStack(layout.buttons, {w(10), top, w(42), row}, 3, gap);
    // The gap makes one step equal to two microphone rows with their gaps, which puts the second
    // toggle level with the third microphone.
    appendStack(layout.buttons, {w(10) + w(42) + 2 * gap, top, w(35), row}, 2, row + 2 * gap);
    return layout;
}

ClusterLayout ClusterLayout::routesOverTypes(QSize size, int routes) {
    const Percent h(size.height());
    const int barWidth = Percent(size.width())(10);
    const int textWidth = size.width() - 2 * barWidth;
    const int top = h(12);
    const int gap = h(2);
    const int row = (size.height() - top - h(18) - h(3) - 6 * gap) / 7;

    ClusterLayout layout;
    appendStack(layout.bars, {0, top, barWidth, row}, routes, gap);
    appendStack(layout.buttons, {2 * barWidth, top, textWidth, row}, routes, gap);
    // Starts below three route rows however many there are. At width 100 the boxes begin at 6 and
    // are 88 wide.
    appendStack(layout.buttons, {2 * barWidth / 3, top + h(18) + 2 * gap + 3 * row, int(textWidth * 1.1), row}, 4, gap);
    return layout;
}
