#include "OriginS1M8.h"

#include "USBAudioAPI.h"

void OriginS1M8::sendValues() {
    const GainLane& lane = mainLane();
    const QString straight =
        QString::number(isSilenced(lane) ? 0 : USBAudioAPI::LogToGain(lane.gain(), GainLane::silence));
    const QString crossed = QStringLiteral("0");
    // The straight terms carry the gain, which a load does not send when the workspace's is no number.
    const auto sendStraight = [this, &lane](const QString& attribute, const QString& text) {
        if (isSilenced(lane) ? lastSent().record(attribute, text) : recordGain(attribute, text, lane))
            announce(attribute, text);
    };
    sendStraight(QStringLiteral("GainMLCL"), straight);
    announceIfChanged(QStringLiteral("GainMLCR"), crossed);
    announceIfChanged(QStringLiteral("GainMRCL"), crossed);
    sendStraight(QStringLiteral("GainMRCR"), straight);
}
