/*
 * Declares the J35's device object, which adds to DeviceType1 a slot each for changes in the
 * expander, denoise and ducking windows and sends them as commands.
 */
#pragma once

#include "DeviceType1.h"

/// The device object of the J35.
class DeviceJ35 : public DeviceType1 {
    Q_OBJECT
public:
    explicit DeviceJ35(QObject* parent = nullptr);

public slots:
    void in_Expander_attributeChanged(const QString& object, const QString& attribute, const QString& value);
    void in_Denoise_attributeChanged(const QString& object, const QString& attribute, const QString& value);
    void in_Ducking_attributeChanged(const QString& object, const QString& attribute, const QString& value);
};
