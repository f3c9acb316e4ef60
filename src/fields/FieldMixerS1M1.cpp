/*
 * Keeps the current mix, its solo count and the tables about all mixes in step with the workspace.
 * showMix sets mMixer first, because keyPrefix follows from it, then shows the stored strips and
 * counts their solos. A tab change arrives in report and goes to changeMix; other reports go to
 * the base and then refresh the current mix's table entries.
 */
#include "FieldMixerS1M1.h"

namespace {
constexpr auto currentMixKey = "Mixer";
}

FieldMixerS1M1::FieldMixerS1M1(QWidget* parent, const QString& name) : FieldLayer(parent, name) {
    connect(&mSolos, &SoloCounter::counted, this, &FieldMixerS1M1::storeSoloCount);
}

FieldMixerS1M1& FieldMixerS1M1::modifyMixerList(const QList<MixerInfo>& mixers) {
    for (const MixerInfo& info : mixers)
        mMixerList.append(info.name);
    FieldLayer::modifyMixerList(mixers);
    return *this;
}

FieldMixerS1M1& FieldMixerS1M1::modifyWidgetList(const Strips& strips) {
    // Guarded pointers: a strip that is deleted elsewhere reads as null, which the loops over
    // mStrips test for.
    mStrips = {strips.begin(), strips.end()};
    for (MixerBase* strip : strips) {
        // The strips get addresses of this field's members, so these must be changed in place.
        strip->assignMixer(&mMixer).assignMixerList(&mMixerList);
        strip->assignOriginSoloState(&mOriginSoloState).assignOriginVisibleList(&mOriginVisibleList);
    }
    mSolos.watch(strips);
    FieldLayer::modifyWidgetList(strips);
    return *this;
}

FieldMixerS1M1& FieldMixerS1M1::setVisibleListDefault(const QString& mix, const Strips& strips) {
    if (mMixerList.contains(mix))
        addVisibleDefault(prefixOf(mix), strips);
    return *this;
}

void FieldMixerS1M1::loadSettings() {
    initialise();
    // The mix to show is the page's own state and no device's: one that is none of the page's shows the first.
    const Stored<QString> stored = storedChoice(currentMixKey, mMixerList);
    const QString shown = stored.orKept(mMixerList.value(0));
    if (!stored.isRead())
        setValue(currentMixKey, shown);
    // This precedes readOrigins, which takes the current mix's count from the counter that is
    // refreshed here.
    showMix(shown);
    for (const QString& mix : std::as_const(mMixerList))
        readOrigins(mix);
    // Moves the tab without a report, which would run changeMix and store the mix again.
    setMixer(mMixer);

    echo(currentMixKey, mMixer);
    for (const QString& mix : std::as_const(mMixerList))
        echo(SoloCounter::key(prefixOf(mix)), QString::number(mOriginSoloState.value(mix)));
}

void FieldMixerS1M1::writeDefaults() {
    setValue(currentMixKey, mMixerList.value(0));
    for (const QString& mix : std::as_const(mMixerList)) {
        setValue(SoloCounter::key(prefixOf(mix)), 0);
        storeVisible(prefixOf(mix), visibleByDefault(prefixOf(mix)));
    }
}

void FieldMixerS1M1::report(const QString& objectName, const QString& attribute, const QString& value) {
    if (attribute == u"Mixer") {
        changeMix(value);
    } else {
        FieldLayer::report(objectName, attribute, value);
        readOrigins(mMixer);
    }
}

void FieldMixerS1M1::changeMix(const QString& mix) {
    setValue(currentMixKey, mix);
    showMix(mix);
    // The strips hear of the change only once the name, the visible strips and the count belong to
    // the new mix.
    for (MixerBase* strip : std::as_const(mStrips)) {
        if (strip)
            strip->handleFieldMixerChanged(mix);
    }
    echo(currentMixKey, mix);
}

void FieldMixerS1M1::showMix(const QString& mix) {
    mMixer = mix;
    showStoredStrips();
    mSolos.recount(mix);
}

void FieldMixerS1M1::storeSoloCount() {
    // The key follows the current mix: for MixA it is MixA_SoloState.
    const QString key = SoloCounter::key(keyPrefix());
    setValue(key, mSolos.count());
    mOriginSoloState[mMixer] = mSolos.count();
    echo(key, QString::number(mSolos.count()));
}

void FieldMixerS1M1::readOrigins(const QString& mix) {
    // Each name stands between bars: A and B give |A|B|, and no names give a single bar. A search
    // for |A| thus cannot hit a longer name.
    QString visible(u'|');
    for (const QString& name : visibleIn(prefixOf(mix)))
        visible += name + u'|';
    mOriginVisibleList[mix] = visible;
    mOriginSoloState[mix] = mix == mMixer ? mSolos.count() : storedSolos(mix);
}

int FieldMixerS1M1::storedSolos(const QString& mix) const {
    int solos = 0;
    for (const MixerBase* strip : std::as_const(mStrips)) {
        if (strip && strip->isVisibleIn(mix))
            solos += strip->storedSolos(mix);
    }
    return solos;
}

void FieldMixerS1M1::echo(const QString& key, const QString& text) {
    emit attributeChanged("Mixer_All", "Save_" + key, text);
}
