#pragma once

#include "DeviceType1.h"

/// The device object of the Q91.
class DeviceQ91 : public DeviceType1 {
    Q_OBJECT
public:
    explicit DeviceQ91(QObject* parent = nullptr);

    // The Q91 sets these five levels in steps from 0 to 99, which are finer towards the top. Each returns dB.
    static float VolumeToGain_AUX(int volume);
    static float VolumeToGain_HP(int volume) { return VolumeToGain_AUX(volume); }
    static float VolumeToGain_BT(int volume);
    static float VolumeToGain_OTGIN(int volume) { return VolumeToGain_BT(volume); }
    static float VolumeToGain_OTGOUT(int volume) { return VolumeToGain_BT(volume); }

public slots:
    /// The preset menus, the ducking pop-up, the settings pages and the workspace service.
    void in_Others_attributeChanged(const QString& object, const QString& attribute, const QString& value);

signals:
    /// The interface is being told to take other values for everything that it plays: a preset, or its factory
    /// settings. It then reports only some of them (docs/protocol.md).
    void settingsRecalled();

private:
    bool recallsSettings(const QString& object, const QString& attribute, const QString& value) const;
};
