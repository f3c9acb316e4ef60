#pragma once

#include "AudioDevices.h"

/// The maker's sound cards as the kernel shows them in sys/ and proc/, below QCC_SYSTEM_ROOT (normally "/").
///
/// On Linux the program that plays chooses rate and buffer size, not the device: neither can be set from here, and
/// the current ones are known only while something is playing or recording.
class HostAudioDevices : public AudioDevices {
public:
    QStringList names() const override;

    QList<unsigned> sampleRates(const QString& name) const override;
    unsigned sampleRate(const QString& name) const override;
    bool setSampleRate(const QString& name, unsigned rate) override;

    QList<unsigned> bufferSizes(const QString& name) const override;
    unsigned bufferSize(const QString& name) const override;
    bool setBufferSize(const QString& name, unsigned size) override;
};
