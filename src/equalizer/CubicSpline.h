#pragma once

#include <QList>
#include <QPointF>

/// The natural cubic spline through some points, continued beyond them as straight lines.
class CubicSpline {
public:
    /// There are at least two points, and their x increases strictly.
    explicit CubicSpline(const QList<QPointF>& points);

    double at(double x) const;

private:
    /// From its x to the next piece, the spline is y + b t + c t² + d t³.
    struct Piece {
        double x;
        double y;
        double b = 0;
        double c = 0;
        double d = 0;
    };

    QList<Piece> mPieces;
};
