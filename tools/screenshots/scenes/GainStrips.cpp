/*
 * Pictures three sets of gain strips, each at normal and double size, with meters showing a
 * signal. A fill function adds its strips to a console, which sizes them, loads them with chosen
 * settings, sets the language and feeds their meters from a timer. Settings planted by the console
 * pass through the strip's own loading, while setters called on the returned strip act after it.
 * Each size gets a console of its own, so nothing carries over from the small picture to the large
 * one.
 */
#include "LoopbackS1M1.h"
#include "LoopbackS1M2.h"
#include "OriginS1M1.h"
#include "OriginS1M10.h"
#include "OriginS1M11.h"
#include "OriginS1M12.h"
#include "OriginS1M13.h"
#include "OriginS1M2.h"
#include "OriginS1M6.h"
#include "OriginS1M7.h"
#include "OriginS1M8.h"
#include "OriginS1M9.h"
#include "OutputS1M1.h"
#include "OutputS1M2.h"
#include "OutputS1M3.h"
#include "OutputS1M4.h"
#include "PageStrips.h"
#include "Scene.h"
#include "Sheet.h"
#include "TestWorkspace.h"

#include <QTimer>

using namespace PageStrips;

namespace {

/// Strips side by side on a sheet, with a signal running through them.
class Console {
public:
    // The timer ticks every 5 ms and repeats the levels for as long as events are handled, which
    // keeps the signal present instead of giving it once.
    Console(Language language, double scale) : mLanguage(language), mScale(scale) { mSignal.start(5); }

    /// Loads the strip with these values in place of its defaults.
    template <typename Strip>
    Strip* add(Strip* strip, const QVariantMap& values = {}) {
        mSheet.add(strip->metaObject()->className(), strip, strip->minimumSize() * mScale);
        mWorkspace.add(strip);
        strip->setWidgetEnable(true).loadSettings();
        // The order matters: the strip is loaded once before the values are planted and a second
        // time to read them. Keys missing from the map keep what the strip had, so an empty map
        // leaves it at its defaults.
        mWorkspace.plant(strip->objectName(), values);
        strip->loadSettings();
        strip->AppSettingsChanged({}, "Language", languageName(mLanguage));
        // Passing the strip as context ends the connection when the strip is destroyed, so the
        // captured pointer is not used after that.
        mSignal.callOnTimeout(strip, [strip] { feed(*strip); });
        // Gives the first levels at once, without waiting for a tick.
        feed(*strip);
        return strip;
    }

    Sheet& sheet() { return mSheet; }

private:
    // The overload is picked at compile time from the type handed to add(). A microphone strip has
    // one level, a stereo channel has two, and OutputS1M4 takes four: an original and a gained
    // level for each side.
    static void feed(OriginMicrophoneStrip& strip) { strip.setVolumeMeter(-85); }
    static void feed(StereoChannel& strip) { strip.setVolumeMeterLeft(-45).setVolumeMeterRight(-140); }
    static void feed(OutputS1M4& strip) {
        strip.setVolumeMeterLeftOrigin(-45).setVolumeMeterRightOrigin(-140);
        strip.setVolumeMeterLeftGained(-160).setVolumeMeterRightGained(-250);
    }

    Language mLanguage;
    double mScale;
    TestWorkspace mWorkspace;
    Sheet mSheet;
    // Declared last and so destroyed first: the ticks end before the sheet and the workspace go.
    QTimer mSignal;
};

void shootBothSizes(const Camera& camera, const QString& name, void (*fill)(Console&)) {
    for (const bool large : {false, true}) {
        // Twice the scale doubles the minimum size that add() gives each strip, so both pictures
        // show the same strips in the same proportions.
        Console console(camera.language(), large ? 2 : 1);
        fill(console);
        // Or the first fader's figures would have the text cursor.
        console.sheet().setFocus();
        camera.shoot(name + (large ? "-large" : "-small"), console.sheet());
    }
}

void fillMobile(Console& console) {
    // The planted values are keyed by setting name, whereas setValueEQ is called on the strip that
    // add() returns, after both loads, so that loading cannot undo it.
    console.add(microphone<OriginS1M10>("Input_IN1", "IN 1"), {{"48V", true}, {"GAIN", 42}})->setValueEQ(true);
    console.add(microphone<OriginS1M11>("Input_IN2", "IN 2"), {{"MUTE", true}})->setOverlay(true);
    console.add(stepped<OriginS1M12>("Input_BT", "BT", bluetooth), {{"GAIN", -9.5}});
    console.add(stepped<OriginS1M12>("Input_PB12", "Playback 1/2", playback), {{"GAIN", -90}});
    console.add(stepped<OriginS1M13>("Output_HP", "HP OUT", headphones));
    console.add(stepped<OriginS1M13>("Output_LB12", "Recording", recording), {{"MUTE", true}});
}

void fillEasy(Console& console) {
    console.add(microphone<OriginS1M1>("Input_IN1", "IN1"), {{"MIC", "Mic35"}, {"48V", true}});
    console.add(microphone<OriginS1M2>("Input_IN2", "IN2"), {{"MUTE", true}});
    console.add(stepped<OriginS1M9>("Input_BT", "BT", bluetooth));
    console.add(named<OriginS1M8>("Mixer_PB12", "Playback 1/2"), {{"GAIN", 3}});
    console.add(mutedByGain<OriginS1M7>("Loopback_LB12", "Loopback 1/2"), {{"MUTE", true}});
    console.add(stepped<OriginS1M6>("Output_HP", "HP", headphones), {{"GAIN", -18}});
}

// Every strip here also goes through withSources before it is added. Where the map has an
// AudioSource, that choice is planted like any other setting.
void fillOutputs(Console& console) {
    console.add(withSources(stepped<OutputS1M1>("Live_HP", "HP", headphones)))->setAudioSourceColor(Theme::accent);
    console.add(withSources(stepped<OutputS1M3>("Pro_OTG", "OTG OUT", bluetooth)), {{"AudioSource", "Playback 9/10"}});
    console.add(withSources(stepped<OutputS1M4>("Pro_HP", "HP", headphones)), {{"GAIN", -12}})->setValueEQ(true);
    console.add(withSources(stepped<OutputS1M2>("Linkable", "HP", headphones)), {{"GAIN", -5.5}})->setOverlay(true);
    console.add(withSources(mutedByGain<LoopbackS1M1>("Live_LB12", "Loopback 1/2")), {{"MUTE", true}});
    console.add(withSources(mutedByGain<LoopbackS1M2>("Pro_LB12", "Loopback 1/2")), {{"AudioSource", "IN 1+2"}});
    // With Link off, the two sides are given apart: the left one has its gain at -14 and the right
    // one is muted. The right gain and the left mute are not in the map and keep their defaults.
    console.add(withSources(mutedByGain<LoopbackS1M2>("Pro_LB34", "Loopback 3/4")),
                {{"Link", false}, {"GAINLeft", -14}, {"MUTERight", true}});
}

const Scene mobile("strips-mobile", [](const Camera& camera) { shootBothSizes(camera, "strips-mobile", fillMobile); });
const Scene easy("strips-easy", [](const Camera& camera) { shootBothSizes(camera, "strips-easy", fillEasy); });
const Scene output("strips-output", [](const Camera& camera) { shootBothSizes(camera, "strips-output", fillOutputs); });

} // namespace
