#pragma once

#include <QList>
#include <QObject>
#include <QPointF>

#include <utility>

/// The transfer curve that the dynamics windows draw, output level over input level in dB, and where the present
/// input stands on it. Every setter but those of the two times recomputes all results.
class CompressorTool : public QObject {
    Q_OBJECT
public:
    /// The input range and the output range of the chart.
    CompressorTool(double xMin, double xMax, double yMin, double yMax);

    void setInputVolumeMeter(int tenths);
    /// The gain reduction that the device reports.
    void setCompressionMeter(int tenths);
    void setThreshold(double threshold);
    /// As in 4:1. A ratio below 1 counts as 1.
    void setRatio(std::pair<double, double> ratio);
    void setGainAuto(bool automatic);
    void setGain(double gain);
    void setMix(double percent);
    void setAttack(double attack) { mAttack = attack; }
    void setRelease(double release) { mRelease = release; }

    /// The make-up gain, exact or in whole dB.
    double getGain(bool rounded) const;
    bool isGainAuto() const { return mGainAuto; }
    double attack() const { return mAttack; }
    double release() const { return mRelease; }

    void calculateCurve();

    const QList<QPointF>& curve() const { return mCurve; }
    /// The curve up to the input level.
    const QList<QPointF>& curveGreen() const { return mCurveGreen; }
    /// The stretch below the input level along which the output is pinned at the top.
    const QList<QPointF>& curveRed() const { return mCurveRed; }
    /// The curve beyond the input level.
    const QList<QPointF>& curveGray() const { return mCurveGray; }
    /// The point of the curve at the input level.
    QPointF handle() const { return mHandle; }
    bool isClipping() const { return !mCurveRed.isEmpty(); }
    /// In tenths of a dB, after compression, make-up gain and mix.
    double outputLevel() const { return mOutputLevel; }

private:
    void updateMakeUpGain();
    QList<QPointF> transferCurve() const;
    void splitCurve();

    double mXMin;
    double mXMax;
    double mYMin;
    double mYMax;

    double mInputLevel = -90;
    double mCompressionLevel = 0;
    double mThreshold = -36;
    std::pair<double, double> mRatio{1, 1};
    double mAttack = 1;
    double mRelease = 1;
    double mGain = 0;
    bool mGainAuto = false;
    double mMix = 0;

    double mOutputLevel = -90;
    QPointF mHandle;
    QList<QPointF> mCurve;
    QList<QPointF> mCurveGreen;
    QList<QPointF> mCurveRed;
    QList<QPointF> mCurveGray;
};
