#pragma once

#include "Theme.h"

#include <QFont>
#include <QList>

#include <array>

/// All that tells one kind of level meter from another. It is described upright; a horizontal meter is the same
/// turned so that its loud end is on the right.
struct MeterDesign {
    /// One of the parts that stand side by side.
    struct Column {
        enum Kind { Space, Scale, Bar };

        Kind kind;
        /// Which of the width ratios it takes.
        int ratio;
        /// Which of the meter's bars it is.
        int bar = 0;
    };

    /// The parts one above the other, in hundredths of the height. A negative share moves the rest up.
    struct Heights {
        int text = 0;
        int textGap = 0;
        int lamp = 0;
        int lampGap = 0;
        int bar = 0;
        int bottom = 0;

        bool operator==(const Heights&) const = default;
    };

    /// In hundredths of the width.
    using Widths = std::array<int, 5>;

    enum class Peak { None, Text, Mark };

    static constexpr int shortFloor = -60;
    static constexpr int longFloor = -90;

    int floor = shortFloor;
    /// From left to right, unless mirrored.
    QList<Column> columns;
    Widths widths{};
    Heights heights;
    Peak peak = Peak::None;
    bool mirrored = false;
    bool horizontal = false;
    /// The corner radius of a bar, as a share of its width.
    double roundness = 0.25;

    QColor background = Theme::strip;
    QFont font;
    bool scaleLinesHidden = false;
    int hiddenBar = -1;
};
