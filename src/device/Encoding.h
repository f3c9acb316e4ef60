#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

/// How the text of an attribute becomes the 32-bit value of a frame.
namespace Encoding {

/// Empty for a text that must not be sent. For a level there is no harmless default: 0 dB is loud.
using Result = std::optional<qint32>;
using Function = std::function<Result(const QString&)>;

// These read a decimal integer; a text that is none, or does not fit 32 bits, counts as 0.

Result integer(const QString& text);
Result flag(const QString& text);
Result inverseFlag(const QString& text);
/// The program counts filter types from 0 and the device from 1.
Result filterType(const QString& text);

// These read a real number, and refuse any other text and a result that does not fit 32 bits.

Result rounded(const QString& text);
Function scaled(int factor);
/// From dB to the device's fixed point.
Result linearGain(const QString& text);
/// From dB to the nearest of the hundred steps that `volumeToGain` describes; of two as near, the quieter.
Function volumeStep(float (*volumeToGain)(int));

// These read a word.

/// 1 whatever the text: the command is the whole message.
Result trigger(const QString& text);
Function words(const QHash<QString, qint32>& numbers, Result otherwise = std::nullopt);
/// What a loopback or an output listens to, such as "Mix A".
Result audioSource(const QString& text);
Result operatingMode(const QString& text);
Result brightness(const QString& text);

} // namespace Encoding
