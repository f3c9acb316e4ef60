/*
 * Turns response text into a curve sampled at requested frequencies, and writes a curve back as
 * such text. Reading collects the points under the header, refuses a set that is too small, not
 * finite or not rising, and only then fits a spline and evaluates it.
 */
#include "ResponseFile.h"

#include "CubicSpline.h"

#include <algorithm>
#include <cmath>

namespace {

QList<QPointF> pointsAfterHeader(const QString& text) {
    QList<QPointF> points;
    bool pastHeader = false;
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        const QList<QStringView> fields = line.split(u',');
        if (fields.size() < 2)
            continue;
        if (pastHeader) {
            // Text that is not a number reads as 0, so a stray "x,y" line after a point at 20 Hz
            // gives (0, 0), and rises() then refuses the whole file.
            points.append({fields[0].toDouble(), fields[1].toDouble()});
        } else {
            pastHeader = fields[0].contains(u"fre(hz)", Qt::CaseInsensitive) &&
                         fields[1].contains(u"raw(db)", Qt::CaseInsensitive);
        }
    }
    return points;
}

bool isFinite(const QList<QPointF>& points) {
    return std::all_of(points.begin(), points.end(),
                       [](QPointF point) { return std::isfinite(point.x()) && std::isfinite(point.y()); });
}

// Looks for a neighbouring pair that fails to rise. Equal frequencies count as a failure, so 100
// followed by 100 is refused.
bool rises(const QList<QPointF>& points) {
    return std::adjacent_find(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.x() >= b.x(); }) ==
           points.end();
}

} // namespace

std::optional<QList<QPointF>> ResponseFile::parse(const QString& text, const QList<unsigned>& frequencies) {
    const QList<QPointF> points = pointsAfterHeader(text);
    if (points.size() < 2 || !isFinite(points) || !rises(points))
        return std::nullopt;

    const CubicSpline spline(points);
    QList<QPointF> curve;
    for (const double frequency : frequencies)
        curve.append({frequency, spline.at(frequency)});
    // Finite points can still be so large, or so close, that the fit overflows.
    if (!isFinite(curve))
        return std::nullopt;
    return curve;
}

QString ResponseFile::format(const QList<QPointF>& curve) {
    QString text = QStringLiteral("fre(Hz),raw(dB)\n");
    for (const QPointF& point : curve)
        text += QString::number(point.x()) + ',' + QString::number(point.y()) + '\n';
    return text;
}
