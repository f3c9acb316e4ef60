#pragma once

#include "AudioDevices.h"

class SimulatedInterface;

/// Lists the simulated interface while its application firmware runs.
class SimulatedAudioDevices : public AudioDevices {
public:
    explicit SimulatedAudioDevices(const SimulatedInterface& device) : mDevice(device) {}

    /// Further devices of the maker's, which are listed and can do nothing else.
    void setOtherDevices(const QStringList& names) { mOtherDevices = names; }
    /// Whether the rate and the buffer size can be set, as they cannot on a system where they belong to each stream.
    void setSettable(bool settable) { mSettable = settable; }

    QStringList names() const override;

    QList<unsigned> sampleRates(const QString& name) const override;
    unsigned sampleRate(const QString& name) const override;
    bool setSampleRate(const QString& name, unsigned rate) override;

    QList<unsigned> bufferSizes(const QString& name) const override;
    unsigned bufferSize(const QString& name) const override;
    bool setBufferSize(const QString& name, unsigned size) override;

private:
    bool isListed(const QString& name) const;

    const SimulatedInterface& mDevice;
    QStringList mOtherDevices;
    bool mSettable = true;
    unsigned mSampleRate = 48000;
    unsigned mBufferSize = 256;
};
