#pragma once

#include "Theme.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

/// How a dial looks, and the painting of it.
struct DialFace {
    enum class Look {
        Disc,  ///< a filled disc on the background colour
        Ring,  ///< a track around a smaller disc, on whatever lies behind
        Image, ///< the knob's picture, with the value arc cut from a second one
    };

    /// What a face shows at one moment.
    struct Reading {
        double angle = 0; ///< degrees from the start of the scale
        QString text;     ///< empty for none
        QFont font;
        bool enabled = true;
        /// Without a known value a face draws neither arc, pointer nor text, only the NoValueMark.
        bool known = true;
    };

    /// Degrees from the minimum, at the lower left, clockwise to the maximum.
    static constexpr int sweep = 270;

    Look look = Look::Disc;
    bool showsArrow = true;
    bool showsCircle = true; ///< only the disc can do without its arc
    bool fromCentre = false; ///< the arc grows from twelve o'clock to either side

    QColor background = Theme::strip;
    QColor dial{53, 53, 53};
    QColor circleBackground{46, 46, 46};
    QColor circleValue = Theme::accent;
    QColor handle = Theme::accent;
    QColor text = Theme::accent;

    // The image look alone reads these.
    QColor disabled{28, 28, 28};
    bool dimmed = false;                       ///< no arc, pointer and text in the disabled colour
    double textWidth = 0.6;                    ///< as a share of the diameter
    QString placeText = QStringLiteral("+88"); ///< the sample that the font is fitted to

    /// The square that the dial fills in a widget of this size.
    QRect circle(QSize size) const;

    /// The band across the middle of the image look that holds its text, `widthShare` of the diameter wide.
    static QRect textBand(const QRect& circle, double widthShare);

    void paint(QPainter& painter, QSize size, const Reading& reading) const;
};
