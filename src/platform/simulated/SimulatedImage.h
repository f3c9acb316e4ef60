#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Firmware for the simulated interface: one line that names the model and the version, then code.
namespace SimulatedImage {

QByteArray payload(const QString& model, const QString& version);
/// The version in a payload, if it is complete and made for `model`.
std::optional<QString> versionIn(const QByteArray& payload, const QString& model);

QByteArray withDfuSuffix(const QByteArray& payload, quint16 vendorId, quint16 productId);

/// A firmware file as the maker publishes it, and its name.
QByteArray file(const QString& model, const QString& version);
QString fileName(const QString& model, const QString& version);

} // namespace SimulatedImage
