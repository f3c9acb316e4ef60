#pragma once

#include "CompressorS1M1.h"
#include "EqualizerS1M1.h"
#include "EqualizerS1M2.h"
#include "Q91_PrivateWidget1.h"
#include "Wiring.h"

/// The five pop-ups that the Q91's pages share, and how a strip is kept in step with each.
///
/// A strip drives its pop-up, which alone stores and sends. What the pop-up announces shows silently on the strips of
/// every page.
struct Q91Popups {
    Q91_PrivateWidget1 ducking;
    EqualizerS1M2 equalizerIn1;
    EqualizerS1M2 equalizerIn2;
    EqualizerS1M1 equalizerHeadphones;
    CompressorS1M1 compressor;

    template <typename Microphone>
    void linkEqualizers(Microphone& in1, Microphone& in2) {
        linkSwitch(in1, "EQ", &Microphone::setValueEQ, equalizerIn1);
        linkSwitch(in2, "EQ", &Microphone::setValueEQ, equalizerIn2);
    }

    /// Both microphones have the one switch.
    template <typename Microphone>
    void linkDucking(Microphone& in1, Microphone& in2) {
        for (Microphone* strip : {&in1, &in2}) {
            linkButton(*strip, "DUCKING", ducking, [this](bool on) { ducking.setButtonOFFChecked(on, true, true); });
            onAttribute(ducking, "DuckingSwitch", *strip,
                        [strip](const QString& value) { strip->setValueDucking(switchReading(value)); });
        }
    }

    /// For a strip that has the compressor's bypass, threshold, gain and curve.
    template <typename Strip>
    void linkCompressor(Strip& strip) {
        listen(strip, [this](const QString&, const QString& attribute, const QString& value) {
            if (attribute == u"Show")
                toggleVisibility(compressor);
            else if (attribute == u"Bypass")
                compressor.setStateSwitch(!switchReading(value), true);
            else if (attribute == u"Threshold")
                compressor.setCompressThreshold(value.toDouble(), true);
            else if (attribute == u"Gain")
                compressor.setCompressGain(value.toDouble(), true);
        });
        QObject::connect(&compressor, &CompressorS1M1::attributeChanged, &strip,
                         [&strip](const QString&, const QString& attribute, const QString& value) {
                             if (attribute == u"Switch")
                                 strip.setCompressBypass(!switchReading(value), false);
                             else if (attribute == u"Threshold")
                                 strip.setCompressThreshold(value.toFloat(), false);
                             else if (attribute == u"Gain")
                                 strip.setCompressGain(value.toFloat(), false);
                         });
        QObject::connect(&compressor, &CompressorS1M1::updateChart, &strip, &Strip::setCompressCurve);
    }
};
