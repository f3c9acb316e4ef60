/*
 * Looks up a mix in the tables of the mixer field through plain pointers, so a change made by
 * their owner shows at the next call. The tables must outlive their use here.
 */
#include "MixerBase.h"

MixerBase& MixerBase::assignMixer(const QString* mixer) {
    mMixer = mixer;
    return *this;
}

MixerBase& MixerBase::assignMixerList(const QStringList* mixers) {
    mMixerList = mixers;
    return *this;
}

MixerBase& MixerBase::assignOriginSoloState(const QHash<QString, int>* counts) {
    mOriginSoloState = counts;
    return *this;
}

int MixerBase::getOriginSoloState(const QString& mix) const {
    // A mix that the table lacks reads as 0, as if nothing were assigned.
    return mOriginSoloState ? mOriginSoloState->value(mix) : 0;
}

MixerBase& MixerBase::assignOriginVisibleList(const QHash<QString, QString>* lists) {
    mOriginVisibleList = lists;
    return *this;
}

QString MixerBase::getOriginVisibleList(const QString& mix) const {
    return mOriginVisibleList ? mOriginVisibleList->value(mix) : QString();
}

// An empty list shows the strip in no mix.
bool MixerBase::isVisibleIn(const QString& mix) const {
    // With the bars, or "IN" would be found in "OTG IN".
    return getOriginVisibleList(mix).contains(u'|' + getChannelName() + u'|');
}
