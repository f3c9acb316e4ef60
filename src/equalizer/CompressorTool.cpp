/*
 * Computes a compressor's output over its input in dB, then splits that curve at the present input
 * level for drawing. Changes of threshold, ratio or automatic gain first renew the make-up gain,
 * and every path ends in calculateCurve.
 */
#include "CompressorTool.h"

#include <algorithm>
#include <cmath>

namespace {

/// How far below full scale the automatic make-up gain leaves a full-scale input.
constexpr double autoGainHeadroomDb = 9;

/// The height of a polyline at x; beyond its ends, that of the end segment's continuation.
double heightAt(const QList<QPointF>& line, double x) {
    // The search leaves out both ends, so there is always a point before the result, and the last
    // segment serves for any x beyond it. The line needs at least two points.
    const auto to = std::find_if(line.begin() + 1, line.end() - 1, [x](QPointF point) { return point.x() > x; });
    const QPointF from = *(to - 1);
    if (to->x() == from.x())
        return to->y();
    return from.y() + (to->y() - from.y()) * (x - from.x()) / (to->x() - from.x());
}

} // namespace

CompressorTool::CompressorTool(double xMin, double xMax, double yMin, double yMax)
    : mXMin(xMin), mXMax(xMax), mYMin(yMin), mYMax(yMax) {}

void CompressorTool::setInputVolumeMeter(int tenths) {
    mInputLevel = tenths / 10.0;
    calculateCurve();
}

void CompressorTool::setCompressionMeter(int tenths) {
    mCompressionLevel = tenths / 10.0;
    calculateCurve();
}

void CompressorTool::setThreshold(double threshold) {
    mThreshold = threshold;
    updateMakeUpGain();
}

void CompressorTool::setRatio(std::pair<double, double> ratio) {
    // This keeps both numbers above 0, as later divisions require.
    const bool compresses = ratio.second > 0 && ratio.first >= ratio.second;
    mRatio = compresses ? ratio : std::pair(1.0, 1.0);
    updateMakeUpGain();
}

void CompressorTool::setGainAuto(bool automatic) {
    mGainAuto = automatic;
    updateMakeUpGain();
}

void CompressorTool::setGain(double gain) {
    mGain = gain;
    calculateCurve();
}

void CompressorTool::setMix(double percent) {
    mMix = percent;
    calculateCurve();
}

double CompressorTool::getGain(bool rounded) const {
    if (!rounded)
        return mGain;
    // Rounds by the first decimal alone: 4.57 becomes 45 tenths and then 5, while 3.49 gives 3.
    const double tenths = std::trunc(mGain * 10);
    return std::trunc(tenths / 10) + (std::fmod(tenths, 10) >= 5 ? 1 : 0);
}

void CompressorTool::updateMakeUpGain() {
    // With a threshold of -36 and 4:1 this is -9 + 36 - 9 = 18.
    const double automatic = mThreshold / mRatio.second / mRatio.first - mThreshold - autoGainHeadroomDb;
    // The result replaces mGain, so switching the automatic off keeps its last gain.
    setGain(std::max(0.0, mGainAuto ? automatic : mGain));
}

void CompressorTool::calculateCurve() {
    mCurve = transferCurve();
    mHandle = {mInputLevel, heightAt(mCurve, mInputLevel)};
    splitCurve();
    // The percentages add up to 100, so dividing by 10 leaves tenths. Input -10, reduction 4, gain
    // 6 and mix 50 give (-400 - 500) / 10 = -90.
    mOutputLevel = ((mInputLevel - mCompressionLevel + mGain) * mMix + (100 - mMix) * mInputLevel) / 10;
}

QList<QPointF> CompressorTool::transferCurve() const {
    const QPointF start(mXMin, mYMin + mGain);
    const QPointF knee(mThreshold, mThreshold + mGain);
    const QPointF top(mXMax, mYMax);
    // The gain alone reaches the top before the threshold: with a top of 0, threshold -10 and gain
    // 12, at input -12.
    if (knee.y() >= mYMax)
        return {start, {mYMax - mGain, mYMax}, top};

    const double slope = mRatio.second / mRatio.first;
    const double end = (mXMax - mThreshold) * slope + knee.y();
    if (end > mYMax)
        return {start, knee, {(mYMax - mThreshold - mGain) / slope + mThreshold, mYMax}, top};
    return {start, knee, {mXMax, end}};
}

void CompressorTool::splitCurve() {
    mCurveGreen.clear();
    mCurveRed.clear();
    mCurveGray.clear();
    for (const QPointF& point : std::as_const(mCurve)) {
        // A point exactly at the input level counts as beyond it.
        if (mInputLevel > point.x()) {
            mCurveGreen.append(point);
        } else if (!mCurveGreen.isEmpty() && mCurveGreen.last().y() == mYMax && mHandle.y() == mYMax) {
            // The rest of the curve is flat at the top, so one gray segment completes it.
            mCurveRed << mCurveGreen.last() << mHandle;
            mCurveGray << mHandle << QPointF(mXMax, mYMax);
            break;
        } else {
            if (mCurveGray.isEmpty())
                mCurveGray.append(mHandle);
            mCurveGray.append(point);
        }
    }
    mCurveGreen.append(mHandle);
}
