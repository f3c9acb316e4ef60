#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

/// How the text of an attribute becomes the 32-bit value of a frame, and what that value may be.
namespace Encoding {

/// Empty for a text that must not be sent. For a level there is no harmless default: 0 dB is loud.
using Result = std::optional<qint32>;

/// What a frame may carry, in the units of the wire: as far as the control that shows the value goes.
struct Range {
    enum Beyond {
        Held,    ///< A level beyond the range is sent at its nearer end, where its control stands.
        Refused, ///< A choice beyond the range names nothing, or something else, and is not sent.
    };

    qint32 lowest;
    qint32 highest;
    Beyond beyond;

    bool contains(qint32 value) const { return lowest <= value && value <= highest; }
};

/// One row's way of turning a text into a value, and the range of that value.
struct Encoder {
    std::function<Result(const QString&)> read;
    Range range;
};

// These read a decimal integer; a text that is none, or does not fit 32 bits, counts as 0.

/// A level that the program works out in whole steps, such as a term of the gain matrix, held to `lowest`..`highest`.
Encoder integer(qint32 lowest, qint32 highest);
/// A number that picks something, refused beyond `lowest`..`highest`.
Encoder choice(qint32 lowest, qint32 highest);
extern const Encoder flag;
extern const Encoder inverseFlag;
/// The program counts filter types from 0 and the device from 1.
extern const Encoder filterType;

// These read a real number, and refuse any other text and a result that does not fit 32 bits. Their ranges are given
// in the value's own unit, and held.

/// A value of whole units: dB, milliseconds, per cent, a size. A fraction goes to the whole number below it, which is
/// never the louder, and which is what the control that shows the value takes of it.
Encoder whole(double lowest, double highest);
/// The nearest whole number, for a value that has no quieter side, such as a frequency.
Encoder rounded(double lowest, double highest);
Encoder scaled(int factor, double lowest, double highest);
/// From dB to the device's fixed point.
Encoder linearGain(double lowestDb, double highestDb);
/// From dB to the nearest of the hundred steps that `volumeToGain` describes; of two as near, the quieter.
Encoder volumeStep(float (*volumeToGain)(int));

// These read a word.

/// 1 whatever the text: the command is the whole message.
extern const Encoder trigger;
Encoder words(const QHash<QString, qint32>& numbers, Result otherwise = std::nullopt);
/// What a loopback or an output listens to, such as "Mix A".
extern const Encoder audioSource;
extern const Encoder operatingMode;
extern const Encoder brightness;

} // namespace Encoding
