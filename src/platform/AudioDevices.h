#pragma once

#include <QList>
#include <QStringList>

/// The maker's USB audio devices, each addressed by its product name. A device that is not listed has empty lists,
/// reads as 0 and cannot be set.
class AudioDevices {
public:
    virtual ~AudioDevices() = default;

    /// One entry for each device, so a name can occur twice.
    virtual QStringList names() const = 0;

    /// In Hz, ascending.
    virtual QList<unsigned> sampleRates(const QString& name) const = 0;
    virtual unsigned sampleRate(const QString& name) const = 0;
    virtual bool setSampleRate(const QString& name, unsigned rate) = 0;

    /// In frames, ascending.
    virtual QList<unsigned> bufferSizes(const QString& name) const = 0;
    virtual unsigned bufferSize(const QString& name) const = 0;
    virtual bool setBufferSize(const QString& name, unsigned size) = 0;
};
