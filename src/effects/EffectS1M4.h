/*
 * Fills a typed strip with a ReverbSection and maps named methods onto its four parameters. Values
 * reported from outside enter through withValue() and setReverbType(), which hand them to the
 * strip's adoptValue() and adoptType(). The remaining methods ask the section or its table
 * directly, so keys and stored values are looked up for the type passed in, not for the one on
 * show.
 */
#pragma once

#include "ReverbSection.h"
#include "TypedEffectStrip.h"

/// The reverb strip of the Mobile page.
class EffectS1M4 : public TypedEffectStrip {
    Q_OBJECT

public:
    explicit EffectS1M4(QWidget* parent = nullptr, const QString& name = {}) : TypedEffectStrip(parent, name) {
        // No field keeps the section; the methods below reach it through section().
        fillWith(new ReverbSection(EffectSection::Host::Strip, *this, this),
                 {EffectParameter::dryWet, EffectParameter::decay, EffectParameter::room, EffectParameter::width});
        resize(311, 644);
    }

    EffectS1M4& setValueDryWet(float dryWet) { return withValue(EffectParameter::dryWet, dryWet); }
    EffectS1M4& setValueRoom(float room) { return withValue(EffectParameter::room, room); }
    EffectS1M4& setValueDecay(float decay) { return withValue(EffectParameter::decay, decay); }
    EffectS1M4& setValueWidth(float width) { return withValue(EffectParameter::width, width); }

    EffectS1M4& setReverbType(const QString& type, bool loadDials) {
        adoptType(type, loadDials);
        return *this;
    }

    EffectS1M4& updateReverbType(const QString& type, bool loadDials) {
        section().updateDials(type, loadDials);
        return *this;
    }

    EffectS1M4& setReverbTitle(const QString& title) {
        section().setTitle(title);
        return *this;
    }

    // The room size is the parameter whose key word is "Reverb", so "HALL" gives "ReverbHall"
    // here. A type that the table lacks gives an empty key.
    QString getValueReverbKey(const QString& type) const { return key(EffectParameter::room, type); }
    QString getValueReverDryWetbKey(const QString& type) const { return key(EffectParameter::dryWet, type); }
    QString getValueReverDecayKey(const QString& type) const { return key(EffectParameter::decay, type); }
    QString getValueReverWidthKey(const QString& type) const { return key(EffectParameter::width, type); }

    int getValueReverb(const QString& type) const { return section().storedWhole(EffectParameter::room, type); }
    int getValueDryWet(const QString& type) const { return section().storedWhole(EffectParameter::dryWet, type); }
    int getValueDecay(const QString& type) const { return section().storedWhole(EffectParameter::decay, type); }
    // Read as a float, unlike the other three: the width runs from 0 to 1, and a whole number
    // would lose a value such as 0.7.
    float getValueWidth(const QString& type) const { return section().storedValue(EffectParameter::width, type); }

    void setReverbIcon(const QString& type) { section().showPicture(type); }

private:
    QString key(const QString& attribute, const QString& type) const { return section().table().key(attribute, type); }

    EffectS1M4& withValue(const QString& attribute, float value) {
        adoptValue(attribute, value);
        return *this;
    }
};
