#pragma once

#include <QList>
#include <QRect>

/// Where the buttons of a push-button cluster stand. The arithmetic is in single precision and truncates.
struct ClusterLayout {
    /// In the order of the cluster's ButtonID.
    QList<QRect> buttons;
    /// The bars of the text row, whose buttons come first.
    QList<QRect> bars;
    /// For the buttons whose corners scale.
    int cornerRadius = 0;

    /// One column in the middle, or two in the middles of the halves, each a percentage of the width.
    struct Columns {
        int count;
        int weightWidth;
    };

    /// Rows that fill the height, half a row apart. The list gives the place from the top of each row of buttons.
    static ClusterLayout evenRows(QSize size, Columns columns, const QList<int>& places);

    /// Two rows with margins above and below.
    static ClusterLayout paddedRows(QSize size, Columns columns);

    /// A text row of none or three microphones in the upper half, over toggles of the full width.
    static ClusterLayout microphonesOverToggles(QSize size, int microphones, int toggles);

    /// A text row of three microphones, with a toggle beside the first and one beside the last.
    static ClusterLayout microphonesBesideToggles(QSize size);

    /// A text row of routes over a box row of four effect types.
    static ClusterLayout routesOverTypes(QSize size, int routes);
};
