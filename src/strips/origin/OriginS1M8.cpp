#include "OriginS1M8.h"

#include "USBAudioAPI.h"

namespace {
const QString straightLeft = QStringLiteral("GainMLCL");
const QString straightRight = QStringLiteral("GainMRCR");
} // namespace

QStringList OriginS1M8::gainCarriers(const GainLane& /*lane*/) const {
    return {straightLeft, straightRight};
}

void OriginS1M8::sendValues() {
    const GainLane& lane = mainLane();
    const QString straight =
        QString::number(isSilenced(lane) ? 0 : USBAudioAPI::LogToGain(lane.gain(), GainLane::silence));
    const QString crossed = QStringLiteral("0");
    // The straight terms carry the gain and the mute, and are not sent while the workspace holds no value of either.
    const auto sendStraight = [this, &lane](const QString& attribute, const QString& text) {
        if (recordGain(attribute, text, lane))
            announce(attribute, text);
    };
    sendStraight(straightLeft, straight);
    announceIfChanged(QStringLiteral("GainMLCR"), crossed);
    announceIfChanged(QStringLiteral("GainMRCL"), crossed);
    sendStraight(straightRight, straight);
}
