#pragma once

#include "CompressorSection.h"
#include "SectionStrip.h"

/// The compressor strip of the Mobile page. Its owner passes its triples on to the compressor window, which holds
/// the state, and mirrors that window back into it.
class EffectS1M5 : public SectionStrip {
    Q_OBJECT

public:
    explicit EffectS1M5(QWidget* parent = nullptr, const QString& name = {})
        : SectionStrip(parent, name), mCompressor(new CompressorSection(EffectSection::Host::Strip, *this, this)) {
        fillWith(mCompressor);
        resize(311, 644);
    }

    EffectS1M5& setCompressThreshold(float threshold, bool announced) {
        mCompressor->setThreshold(threshold, announced);
        return *this;
    }

    EffectS1M5& setCompressGain(float gain, bool announced) {
        mCompressor->setGain(gain, announced);
        return *this;
    }

    EffectS1M5& setCompressBypass(bool on, bool announced) {
        mCompressor->setBypass(on, announced);
        return *this;
    }

    EffectS1M5& setCompressBypassIcon(bool on) {
        mCompressor->showBypassPicture(on);
        return *this;
    }

    /// The slot for the compressor window's updateChart().
    void setCompressCurve(const QList<QPointF>& green, const QList<QPointF>& red, const QList<QPointF>& gray,
                          const QPointF& handle, const QString& visibleHandle, const QString& hiddenHandle) {
        mCompressor->setCurve({green, red, gray, handle, visibleHandle, hiddenHandle});
    }

    void updateAttribute() override {}

private:
    CompressorSection* mCompressor;
};
