#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

/// Frequency-response files: comma-separated lines of a frequency in Hz and a level in dB, under a header.
namespace ResponseFile {

/// The file's curve at the given frequencies. Nothing unless it holds at least two finite points of rising frequency.
std::optional<QList<QPointF>> parse(const QString& text, const QList<unsigned>& frequencies);

QString format(const QList<QPointF>& curve);

} // namespace ResponseFile
