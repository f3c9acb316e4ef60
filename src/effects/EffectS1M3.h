/*
 * Puts one NoiseSection into a typed strip and gives the owner named access to its level and type.
 * The two setValue methods go through the strip's adoptValue() and adoptType(), while the update,
 * title and picture methods act on the section directly.
 */
#pragma once

#include "NoiseSection.h"
#include "TypedEffectStrip.h"

/// The noise-reduction strip of the Mobile page.
class EffectS1M3 : public TypedEffectStrip {
    Q_OBJECT

public:
    explicit EffectS1M3(QWidget* parent = nullptr, const QString& name = {})
        : TypedEffectStrip(parent, name),
          mNoise(new NoiseSection(EffectTable::noiseReduction(), EffectSection::Host::Strip, *this, this)) {
        fillWith(mNoise, {EffectParameter::level});
        resize(206, 474);
    }

    EffectS1M3& setValueNoiseReduction(int level) {
        adoptValue(EffectParameter::level, level);
        return *this;
    }

    EffectS1M3& setValueNoiseReductionType(const QString& type, bool loadDial) {
        adoptType(type, loadDial);
        return *this;
    }

    EffectS1M3& updateNoiseReductionType(const QString& type, bool loadDial) {
        mNoise->updateDials(type, loadDial);
        return *this;
    }

    EffectS1M3& setNoiseReductionTitle(const QString& title) {
        mNoise->setTitle(title);
        return *this;
    }

    QString getValueNoiseReductionKey(const QString& type) const {
        return mNoise->table().key(EffectParameter::level, type);
    }
    int getValueNoiseReduction(const QString& type) const { return mNoise->storedWhole(EffectParameter::level, type); }

    void setNCIcon(const QString& type) { mNoise->showPicture(type); }
    // When both are called, this one goes last: setNCIcon() also sets the bypass picture, lit for
    // "Bypass" and unlit for every other type.
    void setNCBypassIcon(bool on) { mNoise->showBypassPicture(on); }

private:
    NoiseSection* mNoise;
};
