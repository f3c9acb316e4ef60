/*
 * Checks that the simulated Q91 and J35 behave like interfaces the program can work with: they
 * answer requests, keep settings and presets, and move their meters as the controls say. A test
 * changes a control through the device's own slots, so the program's encoding is exercised as
 * well, then reads back frames, the values by id, or the meters. Settings stay in the link between
 * steps, so the order of calls within a test matters. Levels are compared in tenths of a decibel.
 */
#include "Link.h"
#include "TestMain.h"

using Values = QMap<quint16, qint32>;

namespace {

// In tenths of a decibel, so -90 dB, the lowest reading that a meter may give.
constexpr qint32 silence = -900;
constexpr quint16 in1Meter = 0x2101;
constexpr quint16 mixALeftMeter = 0x3115;
constexpr quint16 mixARightMeter = 0x3215;

/// Leaves nothing in mix A but IN 1, on the left.
void routeOnlyIn1(DeviceType1& device) {
    // Clears every gain of mix A first. Done after the IN 1 gain below, this would wipe it out
    // again.
    for (const auto& [key, commands] : device.commands().rows()) {
        if (commands.front().attribute.startsWith("MixA_"))
            device.sendFrame({commands.front().id, 0});
    }
    device.in_fieldMixer_attributeChanged("Mixer_IN12", "MixA_GainMLCL", "33554432");
}

// Allows one tenth for rounding: from -400 to -301 still counts as a rise of 100.
bool differsBy(qint32 after, qint32 before, qint32 tenths) {
    return qAbs(after - before - tenths) <= 1;
}

} // namespace

/// The simulated interfaces, as the device link meets them.
class tst_SimulatedModels : public QObject {
    Q_OBJECT

private slots:
    void answersAuthenticationAndHeartbeat() {
        Link<DeviceQ91> link(SimulationSetup::Live);
        const auto ask = [&link](SimulatedInterface::Conduct conduct) {
            link.simulation->setConduct(conduct);
            link.device.in_fieldSystem_attributeChanged("MainWindow", "Auth", "1");
            link.device.in_fieldSystem_attributeChanged("MainWindow", "HeartBeat", "1");
            return link.heardValues();
        };
        // A silent interface answers neither request, and a refusing one still answers the
        // heartbeat. Only the value under 0x1101 tells a refusal, 0, from the mode.
        QCOMPARE(ask(SimulatedInterface::Conduct::Silent), Values());
        QCOMPARE(ask(SimulatedInterface::Conduct::Refusing), Values({{0x1101, 0}, {0x1124, 1}}));
        QCOMPARE(ask(SimulatedInterface::Conduct::Normal), Values({{0x1101, 2}, {0x1124, 1}}));

        // Changing the mode brings a new 0x1101 without being asked: 2 in the Live setup becomes
        // 1. Easy mode gives 1 too.
        link.device.in_Others_attributeChanged("SettingsDevice", "FirmwareSelected", "Mobile mode");
        QCOMPARE(link.heardValues(), Values({{0x1101, 1}}));
        link.device.in_Others_attributeChanged("SettingsDevice", "FirmwareSelected", "Easy mode");
        QCOMPARE(ask(SimulatedInterface::Conduct::Normal).value(0x1101), 1);
    }

    void synchronisesWhatItWasSentAndEndsWithTheMark() {
        Link<DeviceQ91> link;
        // The parts are read as hexadecimal: the first, 74, comes back as 0x74 under 0x1202 and
        // the last, 2a, as 0x2A under 0x1206.
        link.simulation->installFirmware("74.02.33.36.2a");
        link.device.in_Equalizer_attributeChanged("EQ_HP@7", "Gain", "-3.5");
        link.simulation->turnKnob(0x6403, 60);
        // The knob also moves 0x6303, but only 0x6403 is announced; the other is seen in the
        // stored value alone.
        QCOMPARE(link.heardValues(), Values({{0x6403, 60}}));
        QCOMPARE(link.simulation->value(0x6303), 60);

        link.device.in_fieldSystem_attributeChanged("MainWindow", "NeedSync", "1");
        const SimulatedFrames state = link.heard();
        // Counting, and not just finding, shows that the state holds each of these once. -35 is
        // the gain of -3.5 dB in tenths.
        for (const SimulatedFrame frame :
             SimulatedFrames{{0xA703, -35}, {0x6403, 60}, {0x2106, 1}, {0x1202, 0x74}, {0x1206, 0x2A}})
            QCOMPARE(std::count(state.begin(), state.end(), frame), 1);
        // 0x1125 must come last, since it marks the end of the state.
        QCOMPARE(state.back().id, 0x1125);
    }

    void keepsTwoPresetsUntilAResetClearsThem() {
        Link<DeviceQ91> link;
        const auto gainAfter = [&link](const char* sender, const char* attribute, const char* value) {
            link.device.in_Others_attributeChanged(sender, attribute, value);
            // -1 stands for a gain that was not reported, which no expected value here can be
            // mistaken for.
            return link.heardValues().value(0x2104, -1);
        };
        for (const auto& [gain, preset] : {std::pair{"11", "User1"}, {"22", "User2"}}) {
            link.device.in_fieldInput_attributeChanged("Input_IN1", "GAIN", gain);
            link.device.in_Others_attributeChanged("ConfigMenuTyro", "Save", preset);
        }
        QCOMPARE(gainAfter("ConfigMenuTyro", "Load", "User1"), 11);
        // Restoring with 1 returns the gain to 26 but keeps the presets, so User2 still loads 22.
        // Restoring with 2 clears them as well, and User2 then loads 26.
        QCOMPARE(gainAfter("SettingsDevice", "RestoreDefault", "1"), 26);
        QCOMPARE(gainAfter("ConfigMenuTyro", "Load", "User2"), 22);
        QCOMPARE(gainAfter("SettingsDevice", "RestoreDefault", "2"), 26);
        QCOMPARE(gainAfter("ConfigMenuTyro", "Load", "User2"), 26);
    }

    void gainAndMuteMoveTheInputAndItsMix_data() {
        QTest::addColumn<bool>("isQ91");
        QTest::newRow("Q91") << true;
        QTest::newRow("J35") << false;
    }

    void gainAndMuteMoveTheInputAndItsMix() {
        // Takes a temporary link of either model, which lives until the call ends. A failed check
        // returns from this lambda only, but still marks the test as failed.
        const auto check = [](auto&& link, quint16 input, quint16 mixLeft, quint16 mixRight) {
            const auto after = [&link](const char* attribute, const char* value) {
                link.device.in_fieldInput_attributeChanged("Input_IN1", attribute, value);
                return link.meters();
            };
            // Without this, other sources in mix A would blur the change that IN 1 makes.
            routeOnlyIn1(link.device);
            const Values quiet = after("GAIN", "20");
            const Values loud = after("GAIN", "30");
            const Values clipping = after("GAIN", "88");
            // Comes last, because a muted input would hide what the gain does.
            const Values muted = after("MUTE", "1");
            for (const quint16 meter : {input, mixLeft}) {
                QVERIFY(differsBy(loud[meter], quiet[meter], 100));
                // Going from 30 to 88 would add 580 tenths, but a clipping meter stops at 1.
                QCOMPARE(clipping[meter], 1);
                QCOMPARE(muted[meter], silence);
            }
            // IN 1 is routed to the left only, so the right side stays silent however loud it is.
            QCOMPARE(loud[mixRight], silence);
        };
        QFETCH(bool, isQ91);
        // The model is a template argument of the link, so the flag has to pick between two calls.
        // Ids differ as well: 0x2104 is the gain of IN 1 on a Q91 but its meter on a J35.
        if (isQ91)
            check(Link<DeviceQ91>(), in1Meter, mixALeftMeter, mixARightMeter);
        else
            check(Link<DeviceJ35>(), 0x2104, 0x4111, 0x4211);
    }

    void volumeStepsMeanWhatTheProgramThinks() {
        Link<DeviceQ91> link;
        // Sets the gain and reads the meter in one call, so it does not matter which of the two
        // arguments of differsBy() is evaluated first.
        const auto level = [&link](const char* strip, quint16 meter, double dB) {
            link.device.in_fieldInput_attributeChanged(strip, "GAIN", QString::number(dB));
            return link.meters()[meter];
        };
        // The gain in dB goes through the program's encoding and back through the simulation's,
        // and both must agree: -9.5 dB has to lower the meter by 95.
        for (const double dB : {-0.5, -9.5, -10.0, -30.0, -54.0}) {
            QVERIFY(differsBy(level("Input_AUX", 0x2401, dB), level("Input_AUX", 0x2401, 0), dB * 10));
            QVERIFY(differsBy(level("Input_BT", 0x2501, dB), level("Input_BT", 0x2501, 0), dB * 10));
        }
    }

    void outputsFollowTheirSourceAndProcessorsBite() {
        Link<DeviceQ91> link;
        link.device.in_fieldOutput_attributeChanged("Output_HP", "AudioSource", "Playback 9/10");
        link.device.in_fieldOutput_attributeChanged("Output_HP", "GAINRight", "-6");
        link.device.in_fieldOutput_attributeChanged("Output_OTGOUT", "AudioSource", "AUX");
        // The baseline for the checks below, taken before any processor is switched on.
        const Values plain = link.meters();
        QCOMPARE(plain[0x6401], plain[0x3912]);
        // The right gain of -6 dB puts this meter 60 tenths below the left one.
        QVERIFY(differsBy(plain[0xAB0C], plain[0x6401], -60));
        QCOMPARE(plain[0x6101], plain[0x2301]);

        link.device.in_Compressor_attributeChanged("Compressor", "Switch", "1");
        link.device.in_Others_attributeChanged("Ducking", "MapIN1", "1");
        link.device.in_Others_attributeChanged("Ducking", "DuckingSwitch", "1");
        const Values processed = link.meters();
        QVERIFY(processed[0x460A] > 0);
        // The compressor reports its reduction as a positive number, and the level must fall by
        // just that much: a reduction of 45 lowers it by 45.
        QVERIFY(differsBy(processed[0x440D], plain[0x440D], -processed[0x460A]));
        // Ducking takes 16 dB off the output that plays AUX.
        QVERIFY(differsBy(processed[0x6101], plain[0x6101], -160));
    }

    void everySourceMovesInItsOwnWayWithoutClipping() {
        Link<DeviceQ91> link;
        QMap<quint16, QList<qint32>> traces;
        // Steps of 0.47 s give 43 readings, from 0 to 19.74 s.
        for (double seconds = 0; seconds < 20; seconds += 0.47) {
            const Values meters = link.meters(seconds);
            QCOMPARE(meters.size(), 42);
            for (const quint16 id : {0x2101, 0x2201, 0x2301, 0x2401, 0x2501, 0x2601, 0x2701, 0x2801, 0x3901, 0x3902,
                                     0x3903, 0x3905, 0x3907, 0x3911, 0x3115})
                traces[id].append(meters[id]);
        }
        for (const QList<qint32>& trace : std::as_const(traces)) {
            const auto [lowest, highest] = std::minmax_element(trace.begin(), trace.end());
            // Never silent, never at or above 0 dB, and moving by more than 5 dB.
            QVERIFY(*lowest > silence && *highest < 0 && *highest - *lowest > 50);
            // Looks for other ids with the very same readings; finding only its own shows that no
            // two sources share a movement.
            QCOMPARE(traces.keys(trace).size(), 1);
        }
    }

    void survivesAnyValueUnderAnyId() {
        const auto check = [](auto&& link) {
            // The extremes of the type would expose an overflow in the level calculations. All
            // values go to the same link, one round after another.
            for (const qint32 value : {std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min(), 0, 1}) {
                for (const auto& [key, commands] : link.device.commands().rows()) {
                    // Lower ids are left out because they steer the interface itself: 0x111F, for
                    // one, restarts it into its bootloader.
                    if (commands.front().id >= 0x2000)
                        link.device.sendFrame({commands.front().id, commands.front().attribute == "MUTE" ? 0 : value});
                }
                for (const qint32 meter : link.meters())
                    QVERIFY(meter >= silence && meter <= 360);
            }
        };
        check(Link<DeviceQ91>());
        check(Link<DeviceJ35>());
    }
};

QCC_TEST_MAIN(tst_SimulatedModels)
#include "tst_SimulatedModels.moc"
