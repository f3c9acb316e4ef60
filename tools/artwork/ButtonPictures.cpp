/*
 * Paints the buttons of the picture sets, lit and unlit, and hands the finished images to the
 * gallery. For each set, paintSet walks through the combinations of lit buttons, asks the set
 * which path shows a button in that state, and paints the button into the image kept under that
 * path. The look of the set picks paintBox or paintRow. Both get their lettering from
 * fittedCaption as a vector path, so it can be stretched to the button without blurring. The
 * application font has to be set beforehand, because outline takes its letters from it.
 */
#include "ButtonPictures.h"

#include "ButtonFaces.h"
#include "Gallery.h"
#include "PictureSets.h"

#include <QFontMetricsF>
#include <QMap>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Lengths are fractions of the button's height.
constexpr double cornerRadius = 0.2;
// In a box 40 high the capitals are 18 high, and 6.8 stays free on either side of the caption.
constexpr double boxCapitals = 0.45;
constexpr double boxPadding = 0.17;
constexpr double rowCapitals = 0.66;
constexpr double barWidth = 0.25;
constexpr double barHeight = 0.9;
constexpr double rowIndent = 0.6;

/// A long caption is first condensed down to this, and only then made smaller.
constexpr double narrowest = 0.84;

/// A slashed circle in the weight of the captions, centred on the origin, beside capitals of height 1.
QPainterPath phaseSymbol() {
    // The slash reaches 0.62 on both axes and so sticks out of the circle of radius 0.5. The
    // stroker turns the lines into a filled shape, which can then be scaled and filled just like
    // lettering.
    QPainterPath strokes;
    strokes.addEllipse(QPointF(), 0.5, 0.5);
    strokes.moveTo(-0.62, 0.62);
    strokes.lineTo(0.62, -0.62);
    return QPainterPathStroker(QPen(Qt::black, 0.18, Qt::SolidLine, Qt::RoundCap)).createStroke(strokes);
}

/// The caption as an outline whose capitals are of height 1 and centred on the x axis.
QPainterPath outline(const QString& button) {
    if (button == "ANTI")
        return phaseSymbol();
    QFont font;
    // The size cancels out in the scaling by 1 / capitals below. A large one without hinting keeps
    // the letters' true proportions.
    font.setPixelSize(200);
    font.setHintingPreference(QFont::PreferNoHinting);
    const double capitals = QFontMetricsF(font).tightBoundingRect("H").height();
    QPainterPath text;
    // The y axis points down, so a baseline at capitals / 2 makes the capitals reach from
    // -capitals / 2 to capitals / 2.
    text.addText(0, capitals / 2, font, ButtonFaces::caption(button));
    return QTransform::fromScale(1 / capitals, 1 / capitals).map(text);
}

QPainterPath fittedCaption(const QString& button, double capitals, double maximumWidth) {
    const QPainterPath caption = outline(button);
    // The width limits the horizontal scale, and the height follows only once the letters would
    // get narrower than 0.84. With capitals of 20, a horizontal scale of 18 keeps the height at
    // 20, since 18 / 0.84 is more than that, while 10.5 brings it down to 12.5.
    const double xScale = std::min(capitals, maximumWidth / caption.boundingRect().width());
    return QTransform::fromScale(xScale, std::min(capitals, xScale / narrowest)).map(caption);
}

void paintBox(QPainter& painter, const QRectF& box, const QString& button, bool lit) {
    const double height = box.height();
    painter.setBrush(lit ? ButtonFaces::onColour(button) : Theme::buttonOff);
    painter.drawRoundedRect(box, cornerRadius * height, cornerRadius * height);

    const QPainterPath caption = fittedCaption(button, boxCapitals * height, box.width() - 2 * boxPadding * height);
    // Only the horizontal centre is corrected. Vertically the capitals are centred already, so a
    // letter that reaches below the baseline does not lift the rest.
    painter.fillPath(caption.translated(box.center() - QPointF(caption.boundingRect().center().x(), 0)),
                     lit ? Theme::textOn : Theme::textOff);
}

void paintRow(QPainter& painter, const QRectF& row, const QString& button, bool lit) {
    const double height = row.height();
    const QRectF bar(row.left(), row.center().y() - barHeight * height / 2, barWidth * height, barHeight * height);
    painter.setBrush(lit ? ButtonFaces::barOn : ButtonFaces::barOff);
    painter.drawRoundedRect(bar, bar.width() / 2, bar.width() / 2);

    const double indent = rowIndent * height;
    const QPainterPath caption = fittedCaption(button, rowCapitals * height, row.width() - indent);
    // Subtracting the left edge of the outline makes the ink itself start at the indent, whatever
    // the first letter's side bearing.
    painter.fillPath(caption.translated(row.left() + indent - caption.boundingRect().left(), row.center().y()),
                     lit ? ButtonFaces::chosenText : Theme::textOff);
}

/// By resource path.
using Pictures = QMap<QString, QImage>;

Pictures paintSet(const PictureSet& set) {
    Pictures pictures;
    const int count = int(set.buttons.size());
    // Bit n of the mask says whether button n is lit: 5 lights buttons 0 and 2. The shift needs a
    // count below 32.
    for (unsigned mask = 0; mask < 1U << count; ++mask) {
        for (int button = 0; button < count; ++button) {
            const QString path = set.picture(button, mask);
            // In a series, the first button and mask to reach a path settle its picture. Otherwise
            // buttons that share a path are painted into one image, each in its own rectangle.
            if (path.isEmpty() || (set.series && pictures.contains(path)))
                continue;
            QImage& picture = pictures[path];
            // The lookup above inserts a null image for a new path, so this clears an image once
            // and keeps what other buttons have painted.
            if (picture.isNull()) {
                picture = QImage(set.pictureSize(), QImage::Format_ARGB32_Premultiplied);
                picture.fill(Qt::transparent);
            }
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            // Both functions must keep the same signature for this choice to compile.
            const auto paint = set.look == PictureSet::Look::Box ? paintBox : paintRow;
            paint(painter, set.pictureRect(button), set.buttons[button], (mask >> button & 1U) != 0);
        }
    }
    return pictures;
}

} // namespace

void addButtonPictures(Gallery& gallery) {
    for (const PictureSet* set : PictureSets::all) {
        const Pictures pictures = paintSet(*set);
        // Gallery names are relative to the resource root, so the ":/" in front of the path is cut
        // off.
        for (auto picture = pictures.begin(); picture != pictures.end(); ++picture)
            gallery.add(picture.key().mid(qstrlen(":/")), picture.value());
    }
}
