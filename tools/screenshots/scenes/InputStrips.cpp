/*
 * Pictures the eight input strips at two heights, and the auto gain dialog in four states at two
 * sizes. The strips are built by helpers in layers: a common one makes the strip, names it and
 * works out its size, and two more add the range, levels and gain of a microphone or a line input.
 * The scene then chains the buttons that should be lit onto the returned strip. No workspace is
 * involved, so every value shown is set directly.
 */
#include "AutoGainS1M1.h"
#include "GlobalFont.h"
#include "InputS1M1.h"
#include "InputS1M2.h"
#include "InputS1M3.h"
#include "InputS1M4.h"
#include "InputS1M5.h"
#include "InputS1M6.h"
#include "InputS1M7.h"
#include "InputS1M8.h"
#include "NameBand.h"
#include "Scene.h"
#include "Sheet.h"

namespace {

/// As wide as a field of that height makes it.
template <typename Strip>
Strip& addStrip(Sheet& sheet, const QString& channel, int height) {
    auto* strip = new Strip;
    strip->setFont(GlobalFont::font());
    // Relies on the strip having a NameBand among its children, since the result is used directly.
    strip->template findChild<NameBand*>()->setText(channel);
    // Multiplying first keeps the whole-number division exact enough. With a minimum of 50 by 200,
    // a height of 220 gives a width of 55, while dividing first would cut 220 / 200 to 1 and give
    // 50. The minimum height must not be zero.
    const int width = height * strip->minimumWidth() / strip->minimumHeight();
    return *sheet.add(Strip::staticMetaObject.className(), strip, {width, height});
}

template <typename Strip>
Strip& addMicrophone(Sheet& sheet, const QString& channel, int height, float gain, int level) {
    auto& strip = addStrip<Strip>(sheet, channel, height);
    // The range is set ahead of the gain, so the gain is given to a strip that already has its
    // limits.
    strip.setGainRange(0, 88).setVolumeMeter(level).setGain(gain);
    return strip;
}

template <typename Strip>
Strip& addLine(Sheet& sheet, const QString& channel, int height, float gain) {
    auto& strip = addStrip<Strip>(sheet, channel, height);
    strip.setGainRange(9, -10, -52, -90).setVolumeMeterLeft(-140).setVolumeMeterRight(-90).setGain(gain);
    return strip;
}

const Scene inputStrips("input-strips", [](const Camera& camera) {
    Sheet sheet;
    for (const int height : {220, 440}) {
        addMicrophone<InputS1M1>(sheet, "IN 1", height, 42, -80).setValueBalance(70).setValue48V(true);
        addMicrophone<InputS1M2>(sheet, "IN 2", height, 26, -600).setValueMUTE(true).setOverlay(true);
        addLine<InputS1M3>(sheet, "OTG IN", height, -4.5).setSoloState(true);
        addMicrophone<InputS1M4>(sheet, "IN 1", height, 58, 1).setValueMIC("Mic35").setValueEQ(true);
        addMicrophone<InputS1M5>(sheet, "IN 2", height, 26, -210).setValueANTI(true);
        addLine<InputS1M6>(sheet, "AUX", height, -90).setValueMUTE(true);
        addMicrophone<InputS1M7>(sheet, "IN 1", height, 12, -110).setValueINST(true);
        addMicrophone<InputS1M8>(sheet, "IN 2", height, 35, -40).setValueCOMP(true).setValueMUTE(true);
        sheet.nextRow();
    }
    camera.shoot("input-strips", sheet);
});

const Scene autoGain("auto-gain", [](const Camera& camera) {
    Sheet sheet(Theme::strip);
    // The second size is the first times 1.5 in both directions, so the layouts can be compared
    // directly.
    for (const QSize size : {QSize(266, 260), QSize(399, 390)}) {
        for (const auto state :
             {AutoGainS1M1::Start, AutoGainS1M1::Detecting, AutoGainS1M1::Completed, AutoGainS1M1::Failed}) {
            auto* dialog = new AutoGainS1M1;
            // As a plain widget the dialog sits inside the sheet and does not open as a window.
            dialog->setWindowFlags(Qt::Widget);
            dialog->setFont(GlobalFont::font());
            dialog->setChannelString({{"English", "IN1"}, {"Chinese", "输入1"}});
            dialog->changeLanguage(languageName(camera.language()));
            dialog->switchToState(state);
            // Calls the timer's handler six times by hand, so the dialog looks as it does after
            // six ticks without the scene waiting for them. Every state gets the same six calls,
            // after it has been switched to.
            for (int second = 0; second < 6; ++second)
                dialog->onTimerTimeout();
            // The caption is the name of the enum value, such as Detecting, which Qt supplies for
            // registered enums.
            sheet.add(QVariant::fromValue(state).toString(), dialog, size);
        }
        sheet.nextRow();
    }
    camera.shoot("auto-gain", sheet);
});

} // namespace
