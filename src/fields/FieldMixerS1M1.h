#pragma once

#include "FieldLayer.h"
#include "FieldMixerBase1.h"
#include "SoloCounter.h"

#include <QHash>

/// A page's mixer. Each mix has its own visible strips and its own solo count; the tabs choose the current mix,
/// which the strips show and which every hide, restore and solo belongs to.
class FieldMixerS1M1 : public FieldLayer<FieldMixerBase1> {
    Q_OBJECT

public:
    explicit FieldMixerS1M1(QWidget* parent = nullptr, const QString& name = {});

    FieldMixerS1M1& modifyMixerList(const QList<MixerInfo>& mixers) override;
    FieldMixerS1M1& modifyWidgetList(const Strips& strips) override;

    /// Adds to the strips that a mix shows in a new workspace. An unknown mix is ignored.
    FieldMixerS1M1& setVisibleListDefault(const QString& mix, const Strips& strips);

    /// The names of the mixes, in the order of their tabs.
    const QStringList& getMixerList() const { return mMixerList; }

    void loadSettings() override;

private:
    static QString prefixOf(const QString& mix) { return mix + u'_'; }
    QString keyPrefix() const override { return prefixOf(mMixer); }
    void writeDefaults() override;
    void showLanguage(const QString& language) override { translateTitle({"Mixer", "混音"}, language); }
    void report(const QString& objectName, const QString& attribute, const QString& value) override;

    void changeMix(const QString& mix);
    void showMix(const QString& mix);
    void storeSoloCount();

    /// Brings the two tables from which the strips work out a mix that is not on show up to date.
    void readOrigins(const QString& mix);
    /// The count of a mix that is not on show: the SOLOs stored in the strips that it shows.
    int storedSolos(const QString& mix) const;

    void echo(const QString& key, const QString& text);

    SoloCounter mSolos;
    QString mMixer;
    QStringList mMixerList;
    QHash<QString, int> mOriginSoloState;
    QHash<QString, QString> mOriginVisibleList;
    QList<QPointer<MixerBase>> mStrips;
};
