#include "OriginS1M8.h"

#include "USBAudioAPI.h"

void OriginS1M8::sendValues() {
    const GainLane& lane = mainLane();
    const QString straight =
        QString::number(isSilenced(lane) ? 0 : USBAudioAPI::LogToGain(lane.gain(), GainLane::silence));
    const QString crossed = QStringLiteral("0");
    announceIfChanged(QStringLiteral("GainMLCL"), straight);
    announceIfChanged(QStringLiteral("GainMLCR"), crossed);
    announceIfChanged(QStringLiteral("GainMRCL"), crossed);
    announceIfChanged(QStringLiteral("GainMRCR"), straight);
}
