/*
 * Photographs the effect windows one by one and the effect strips side by side on sheets, all with
 * sample levels. playThrough puts a dynamics window to work, newStrip builds a strip with its
 * name, font and language, and withCurve gives a strip the curve of a temporary compressor. The
 * scenes combine these helpers at different sizes and settings.
 */
#include "CompressorS1M1.h"
#include "DenoiseS1M1.h"
#include "EffectS1M1.h"
#include "EffectS1M2.h"
#include "EffectS1M3.h"
#include "EffectS1M4.h"
#include "EffectS1M5.h"
#include "ExpanderS1M1.h"
#include "GlobalFont.h"
#include "Q91_PrivateWidget3.h"
#include "Scene.h"
#include "Sheet.h"

namespace {

// The peak is put 40 above the input: -180 goes with a peak of -140.
void playThrough(DynamicsWindow& window, int input, int reduction) {
    window.setStateSwitch(true, false);
    window.setCompressGainAuto(true, false);
    window.setCompressMeter(reduction);
    window.setVolumeMeterInput(input);
    window.setVolumeMeterInputPeek(input + 40);
}

// The strip has no parent yet, so the caller has to hand it to a sheet.
template <typename Strip>
Strip* newStrip(const Camera& camera, const QString& channelName = {}) {
    auto* strip = new Strip;
    strip->setChannelName(channelName).setFont(GlobalFont::font());
    // Called directly, as if the setting had just changed, so that the strip takes on the language
    // of the picture.
    strip->AppSettingsChanged({}, "Language", languageName(camera.language()));
    // Every class used here needs a QLineEdit, since findChild would otherwise return null. The
    // template keyword is required because the type of strip depends on the parameter.
    strip->template findChild<QLineEdit*>()->insert(channelName);
    return strip;
}

template <typename Mirror>
Mirror* withCurve(Mirror* mirror) {
    CompressorS1M1 window;
    // Connected before playThrough, so that the mirror receives the curves emitted while the
    // window is being set up. The window goes away at the end of the call, and its connection with
    // it.
    QObject::connect(&window, &CompressorS1M1::updateChart, mirror, &Mirror::setCompressCurve);
    playThrough(window, -180, 90);
    mirror->setCompressGain(14, false);
    return mirror;
}

const Scene windows("effect-windows", [](const Camera& camera) {
    // Language and scale are set before the camera shows the window, so it appears in its final
    // form.
    const auto shoot = [&camera](const QString& name, PopupWindow& window, double scale) {
        window.setLanguage(languageName(camera.language()));
        window.setScaleFactor(scale);
        camera.shoot(name, window);
    };

    CompressorS1M1 compressor;
    playThrough(compressor, -180, 90);
    shoot("effect-compressor", compressor, 1);

    ExpanderS1M1 expander;
    playThrough(expander, -60, 40);
    expander.setCompressRatio(1.5, false);
    expander.setCompressGain(22, true);
    shoot("effect-expander", expander, 1.75);

    DenoiseS1M1 denoise;
    denoise.setStateSwitch(true, false);
    shoot("effect-denoise", denoise, 1);
});

const Scene strips("effect-strips", [](const Camera& camera) {
    Sheet sheet;
    for (const QSize size : {QSize(100, 274), QSize(170, 466)}) {
        // The small strips are bypassed and the large ones are working, which shows both states
        // and both sizes in a single row.
        const bool bypassed = size.width() == 100;
        sheet.add("EffectS1M3", newStrip<EffectS1M3>(camera), size)
            ->setValueNoiseReductionType(bypassed ? "Bypass" : "NC2", false)
            .setValueNoiseReduction(30);
        sheet.add("EffectS1M5", withCurve(newStrip<EffectS1M5>(camera)), size)->setCompressBypass(bypassed, false);
        sheet.add("EffectS1M4", newStrip<EffectS1M4>(camera), size)->setReverbType(bypassed ? "Bypass" : "HALL", false);
    }
    camera.shoot("effect-strips", sheet);
});

const Scene routedStrips("effect-routed", [](const Camera& camera) {
    Sheet sheet;
    for (const double scale : {1.0, 1.75}) {
        // At 1.75 the strip measures 140 by 385.
        auto* noise = sheet.add("EffectS1M1", newStrip<EffectS1M1>(camera, "NC"), QSize(80, 220) * scale);
        noise->setValueNCChannel("IN12").setValueNCType("NC2").setValueGAIN(-12).setVolumeMeter(-140);
        for (const auto mode : {EffectS1M2::Folded, EffectS1M2::Shown}) {
            // The display mode is set before minimumSize() is read below, because that size may
            // depend on it.
            EffectS1M2& reverb = newStrip<EffectS1M2>(camera, "Reverb")->setNavigationDisplayMode(mode);
            reverb.setValueReverbChannel("NC").setValueReverbType("HALL").setValueDecay(38).setVolumeMeter(-210);
            sheet.add("EffectS1M2", &reverb, reverb.minimumSize() * scale);
        }
    }
    camera.shoot("effect-routed", sheet);
});

const Scene panel("effect-panel", [](const Camera& camera) {
    Sheet sheet;
    for (const double scale : {1.0, 2.0}) {
        auto* effects = withCurve(newStrip<Q91_PrivateWidget3>(camera));
        sheet.add("Q91_PrivateWidget3", effects, effects->minimumSize() * scale);
        effects->setValueInput2(-9).setValueAux(5).setValueOtg(-24).setLeftVolumeMeter(-150).setRightVolumeMeter(-260);
        // The two panels also differ in their reverb: "Bypass" at scale 1 and "STUDIO" at scale 2.
        effects->setValueNoiseReductionType("NC1", false).setReverbType(scale > 1 ? "STUDIO" : "Bypass", false);
    }
    camera.shoot("effect-panel", sheet);
});

} // namespace
