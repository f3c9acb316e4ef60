/*
 * Solves for all the pieces once in the constructor, so that a lookup only has to find the piece
 * that holds x and evaluate its cubic.
 */
#include "CubicSpline.h"

#include <algorithm>

CubicSpline::CubicSpline(const QList<QPointF>& points) {
    mPieces.reserve(points.size());
    for (const QPointF& point : points)
        mPieces.append({.x = point.x(), .y = point.y()});
    const qsizetype last = points.size() - 1;
    const auto step = [&points](qsizetype k) { return points[k + 1].x() - points[k].x(); };
    const auto slope = [&](qsizetype k) { return (points[k + 1].y() - points[k].y()) / step(k); };

    // The c form a tridiagonal system: eliminate its lower diagonal, then substitute backwards.
    QList<double> upper(points.size(), 0);
    for (qsizetype k = 1; k < last; ++k) {
        const double pivot = 2 * (step(k - 1) + step(k)) - step(k - 1) * upper[k - 1];
        upper[k] = step(k) / pivot;
        mPieces[k].c = (3 * (slope(k) - slope(k - 1)) - step(k - 1) * mPieces[k - 1].c) / pivot;
    }
    // The first and last c stay 0, which makes the spline natural. For (0, 0), (1, 1), (2, 0) the
    // middle c is -1.5 and the first b is 1.5.
    for (qsizetype k = last - 1; k >= 0; --k) {
        Piece& piece = mPieces[k];
        const double nextC = mPieces[k + 1].c;
        piece.c -= upper[k] * nextC;
        piece.b = slope(k) - (2 * piece.c + nextC) * step(k) / 3;
        piece.d = (nextC - piece.c) / (3 * step(k));
    }

    // The last piece keeps c and d at 0, so this end slope alone continues it as a line.
    const Piece& before = mPieces[last - 1];
    const double h = step(last - 1);
    mPieces[last].b = 3 * before.d * h * h + 2 * before.c * h + before.b;
}

double CubicSpline::at(double x) const {
    const Piece& first = mPieces.first();
    if (x < first.x)
        return first.y + first.b * (x - first.x);
    // x is at least first.x here, so upper_bound is past begin() and has a predecessor.
    const Piece& piece =
        *(std::upper_bound(mPieces.begin(), mPieces.end(), x, [](double at, const Piece& p) { return at < p.x; }) - 1);
    const double t = x - piece.x;
    return piece.y + t * (piece.b + t * (piece.c + t * piece.d));
}
