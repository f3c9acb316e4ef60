#pragma once

#include "SoloStrip.h"

#include <QHash>
#include <QStringList>

/// What a mixer field holds: a strip that has values for each of the field's mixes, and shows the current one.
///
/// The field owns what is assigned here, and the strip reads it at the moment of use. What has not been assigned
/// reads as empty.
class MixerBase : public SoloStrip {
    Q_OBJECT

public:
    using SoloStrip::SoloStrip;

    /// The name of the current mix, such as "MixA", and the names of all mixes.
    MixerBase& assignMixer(const QString* mixer);
    MixerBase& assignMixerList(const QStringList* mixers);

    /// For each mix, its solo count.
    MixerBase& assignOriginSoloState(const QHash<QString, int>* counts);
    int getOriginSoloState(const QString& mix) const;

    /// For each mix, the channel names of the strips that it shows: "|IN|AUX|".
    MixerBase& assignOriginVisibleList(const QHash<QString, QString>* lists);
    QString getOriginVisibleList(const QString& mix) const;

    /// Shows the stored values of a mix that has become the current one. Nothing is sent.
    virtual void handleFieldMixerChanged(const QString& mix) = 0;

    bool isVisibleIn(const QString& mix) const;

protected:
    QString currentMix() const { return mMixer ? *mMixer : QString(); }
    QStringList mixes() const { return mMixerList ? *mMixerList : QStringList(); }

    QString enableKey() const override { return enableKeyOf(currentMix()); }
    static QString enableKeyOf(const QString& mix) { return mix + "_Enable"; }

private:
    const QString* mMixer = nullptr;
    const QStringList* mMixerList = nullptr;
    const QHash<QString, int>* mOriginSoloState = nullptr;
    const QHash<QString, QString>* mOriginVisibleList = nullptr;
};
