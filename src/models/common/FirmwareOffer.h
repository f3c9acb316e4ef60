#pragma once

#include <QString>

class QWidget;

/// Offers the manifest's firmware for a model if it is newer than the current one, and returns whether the user wants
/// it. With automatic checks off, it is offered only to a device whose firmware is below the minimum.
bool offerFirmware(QWidget* window, const QString& model, const QString& current, const QString& minimum);
