#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The firmware image in the file at `path`, which was published as `name`: the file itself, or, of a zip archive,
/// the ".bin" entry of that same name. Nothing is unpacked to disk. Logs why there is none.
std::optional<QByteArray> readFirmwareFile(const QString& path, const QString& name);
