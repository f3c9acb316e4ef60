/*
 * Registers one handler for each parameter of each band, fifty in all, which turns the frame's
 * integer into the text that the equalizer is given. With firstId 0x2001, the gain of band 3 has
 * the id 0x2001 + 2 * 0x100 + 2 = 0x2203.
 */
#include "BandFrames.h"

#include "EqualizerWindow.h"
#include "FrameRouter.h"
#include "LastSent.h"

namespace {

constexpr int bandCount = 10;
constexpr int nextChannel = 0x100;

struct BandParameter {
    const char* key;
    QString (*text)(int value);
};

// The order of the rows is the order of the ids within a channel, so a row inserted here shifts
// those after it.
constexpr BandParameter parameters[] = {
    {"Switch", [](int on) { return QString::number(on); }},
    // The device counts the filter types from 1; its 0 is the empty type of a band that was reset.
    {"Type", [](int type) { return type == 0 ? QString() : QString::number(qint64(type) - 1); }},
    {"Gain", [](int tenths) { return numberText(tenths / 10.0); }},
    {"Freq", [](int hertz) { return QString::number(hertz); }},
    {"Q", [](int tenThousandths) { return numberText(tenThousandths / 10000.0); }},
};

} // namespace

void routeBands(FrameRouter& frames, int firstId, EqualizerWindow& equalizer) {
    for (int band = 1; band <= bandCount; ++band) {
        int id = firstId + (band - 1) * nextChannel;
        for (const BandParameter& parameter : parameters) {
            frames.on(id++, [&equalizer, band, &parameter](int value) {
                equalizer.setEqualizerData(QString::number(band), parameter.key, parameter.text(value));
            });
        }
    }
}
