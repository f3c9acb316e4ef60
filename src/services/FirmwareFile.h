#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// More than any firmware of ours, whether packed, unpacked or downloaded. What is larger is refused, before or while
/// it is read, so that a damaged archive or a hostile server cannot fill the memory or the disk.
inline constexpr qint64 firmwareSizeLimit = 64 << 20;

/// The firmware image in the file at `path`, which was published as `name`: the file itself, or, of a zip archive,
/// the ".bin" entry of that same name. Nothing is unpacked to disk. Logs why there is none.
std::optional<QByteArray> readFirmwareFile(const QString& path, const QString& name);
