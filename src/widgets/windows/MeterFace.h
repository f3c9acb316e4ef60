#pragma once

#include "MeterBallistics.h"
#include "MeterDesign.h"

#include <QPixmap>
#include <QRect>

class QPainter;

/// A meter's design laid out at one size. It is drawn twice, dark and fully lit, and meters that look alike share
/// the two pictures; showing a reading only copies parts of them.
class MeterFace {
public:
    using Reading = MeterBallistics::Reading;

    MeterFace(MeterDesign design, QSize size, qreal pixelRatio);

    qreal pixelRatio() const { return mPixelRatio; }
    QRect lampRect(int bar) const { return placed(mBars[bar].lamp); }

    /// The area that looks different when a bar's reading changes.
    QRect changedRect(int bar, const Reading& from, const Reading& to) const;

    void paint(QPainter& painter, const QRect& area, const QList<Reading>& readings) const;

private:
    /// Rectangles are upright until they are placed(), except that of the text.
    struct Bar {
        QRect track;
        QRect lamp;
        QRect text;
    };

    void layOutColumns();
    void layOutBar(int bar, int left, int width);
    void fitFonts();

    QRect placed(const QRect& upright) const;
    int yOf(int db) const;
    QRect span(int bar, int fromDb, int toDb) const;
    QRect markRect(int bar, int db) const;

    QPixmap picture(bool lit) const;
    QString pictureKey(bool lit) const;
    void drawBar(QPainter& painter, const Bar& bar, bool lit) const;
    void drawScale(QPainter& painter) const;
    void drawPeakText(QPainter& painter, const Bar& bar, const Reading& reading) const;

    MeterDesign mDesign;
    QSize mSize;
    QSize mUpright;
    qreal mPixelRatio;

    std::array<Bar, 4> mBars;
    int mTrackTop = 0;
    int mTrackLength = 0;
    QRect mScale;
    QFont mScaleFont;
    QFont mPeakFont;
    QPixmap mDark;
    QPixmap mLit;
};
