#pragma once

#include "SectionStrip.h"
#include "TypedEffectSection.h"

/// The strip of an effect whose types each keep their own values.
///
/// A type that the user picks is sent alone. Turning a dial sends every value of the current type that differs from
/// the one last sent for that type, which includes those that the device has reported since.
class TypedEffectStrip : public SectionStrip {
    Q_OBJECT

public:
    /// While this is off a load shows the bypass and sends nothing, so that the device's own state can come in.
    TypedEffectStrip& setIsLoadDatas(bool applies);

    /// These strips never echo what they store.
    void save(const QString& key, const QVariant& value) { setValue(key, value); }

    void updateAttribute() override;
    void loadSettings() override;

protected:
    using SectionStrip::SectionStrip;

    /// `sendOrder` lists the attributes of all the section's parameters.
    void fillWith(TypedEffectSection* section, const QStringList& sendOrder);
    TypedEffectSection& section() const { return *mSection; }

    // What the device reports: shown and stored.
    void adoptType(const QString& type, bool loadDials);
    void adoptValue(const QString& attribute, const QVariant& value);

private:
    void pickType(const QString& type);
    void turnDial(const QString& attribute, float value);
    void countCopyAsSent(const QString& type);
    void sendType();
    void sendValues();

    TypedEffectSection* mSection = nullptr;
    QStringList mSendOrder;
    QString mTypeCurrent;
    /// The type that a load kept, since the workspace holds none: sent once the user or the device sets a type, even
    /// where that is the one kept.
    bool mTypeHeldBack = false;
    bool mIsLoadDatas = true;
};
