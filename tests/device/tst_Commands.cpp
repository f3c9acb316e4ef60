/*
 * Checks which frames the two devices send when an attribute of the user interface changes. A
 * table row names a slot, its arguments and the frames expected as id=value; checkCase() makes the
 * call through a Link and compares. Other tests look at the logged warnings, the volume curves and
 * the ids in the command tables. Links outlive a single row, so the order of the tests matters:
 * those of the Q91 come first, j35_data() swaps the link, and the last test drops it.
 */
#include "Link.h"
#include "TestMain.h"

#include <QRegularExpression>

namespace {

/// Each case is "slot|object|attribute|value|frames".
void addCases(const QStringList& cases) {
    // The split keeps empty parts. A case that ends in a bar has an empty fifth field, which means
    // that nothing may be sent, and two bars in a row pass an empty value. A case needs its four
    // bars, because checkCase() reads five fields. The full text is also the row's name, so a
    // failure shows the case itself.
    QTest::addColumn<QStringList>("fields");
    for (const QString& text : cases)
        QTest::newRow(qPrintable(text)) << text.split('|');
}

// Runs one row against a link that earlier rows have used as well. It compares the frames in the
// order they were sent, joined by spaces, so a change that goes to two ids is written as "5104=1
// 5204=1".
template <typename Device>
void checkCase(Link<Device>& link) {
    QFETCH(QStringList, fields);
    // The slot is looked up by name at run time. A misspelt one makes invokeMethod() return false
    // and fails the row, which matters for rows that expect no frames and would otherwise pass.
    QVERIFY(QMetaObject::invokeMethod(&link.device, qPrintable("in_" + fields[0] + "_attributeChanged"),
                                      Q_ARG(QString, fields[1]), Q_ARG(QString, fields[2]), Q_ARG(QString, fields[3])));
    QCOMPARE(link.sent().join(' '), fields[4]);
}

/// An id that we chose must not be one that has a meaning: another command, a reported value or a meter.
template <typename Device>
void checkBases() {
    // Has a link of its own, so that what it hears does not depend on the rows that ran before.
    Link<Device> link;
    link.device.in_fieldSystem_attributeChanged("MainWindow", "NeedSync", "1");
    const auto reported = link.heardValues();
    const auto meters = link.meters();
    // Starts with the reported ids and takes in those of the commands that are not merely assumed.
    // The comparison with the assumed ids waits until after the loop, because a known id may turn
    // up in a later row than the assumed one it collides with.
    QSet<quint16> known(reported.keyBegin(), reported.keyEnd());
    QSet<quint16> assumed;

    for (const auto& [key, commands] : link.device.commands().rows()) {
        const QString object = std::get<1>(key);
        for (const Command& command : commands) {
            const QByteArray row = (object + ' ' + command.attribute).toUtf8();
            // Holds for a command of any basis: an id that carries a meter cannot be a command
            // too.
            QVERIFY2(!meters.contains(command.id), row);
            (command.basis == Command::Assumed ? assumed : known).insert(command.id);
            // Matches bands 5 to 10 of an input's equalizer. The anchors matter: EQ_IN1@10 is
            // matched, while EQ_IN1@1 is not and has to be reported like the others.
            const bool isUnusedBand = object.contains(QRegularExpression("^EQ_IN.@([5-9]|10)$"));
            // A mirrored command claims the id under which the device reports the same value, so
            // that id must be among those heard. The unused bands are let off this check, but not
            // the one for meters.
            QVERIFY2(command.basis != Command::Mirrored || reported.contains(command.id) || isUnusedBand, row);
        }
    }
    QVERIFY(!assumed.intersects(known));
}

} // namespace

// Qt Test runs these slots in the order of their declaration. For a table it calls the _data
// function once, and then init() before each row. A new Q91 test that uses mQ91 therefore belongs
// before j35_data(), and one that uses mJ35 between j35_data() and basesAgreeWithTheInterface().
class tst_Commands : public QObject {
    Q_OBJECT

private slots:
    // Several rows are there for an edge. Width 0.57 and 0.29 must give 57 and 29, although their
    // products with 100 fall just short of that in binary and a plain cut would give 56 and 28. A
    // mixer gain that is empty or too large for an int goes out as 0. Save_ attributes and objects
    // that do not belong to the slot send nothing.
    void q91_data() {
        addCases({
            "fieldSystem|MainWindow|Auth|1|1101=1",
            "fieldSystem|MainWindow|HeartBeat|1|1124=1",
            "fieldSystem|MainWindow|NeedSync|1|1126=1",
            "fieldHead|WorkspaceDownload|Clicked|1|1105=1",
            "fieldHead|SystemSettings|Clicked|1|",
            "fieldInput|Input_IN1|MIC|MicHP|2102=3",
            "fieldInput|Input_IN2|MIC|MicHP|",
            "fieldInput|Input_IN2|48V|1|2203=1",
            "fieldInput|Input_IN2|GAIN|26|2204=26",
            "fieldInput|Input_AUX|GAIN|-9.5|2304=62",
            "fieldInput|Input_AUX|GAIN|-53|2304=18",
            "fieldInput|Input_AUX|GAIN|1e+06|2304=99",
            "fieldInput|Input_BT|GAIN|-6|2504=87",
            "fieldInput|Input_BT|GAIN|-200|2504=0",
            "fieldInput|Input_OTGIN|MUTE|1|2705=1",
            "fieldInput|Input_OTGIN|ANTI|1|270A=1",
            "fieldInput|Input_IN1|Save_GAIN|26|",
            "fieldInput|Input_IN1|SOLO|1|",
            "fieldInput|Input_PB12|GAIN|0|",
            "fieldMixer|Mixer_IN12|MixA_GainMLCL|33554432|3101=33554432",
            "fieldMixer|Mixer_AUX|MixB_GainMLCR|-5|3304=-5",
            "fieldMixer|Mixer_FX|MixD_GainMRCL|7|3809=7",
            "fieldMixer|Mixer_PB910|MixE_GainMRCR|7|3C14=7",
            "fieldMixer|Mixer_PB12|MixA_GainMLCL||310B=0",
            "fieldMixer|Mixer_PB12|MixA_GainMLCL|4294967297|310B=0",
            "fieldMixer|Mixer_PB12|GainMLCL|7|",
            "fieldMixer|Mixer_PB12|Save_MixA_GainMLCL|7|",
            "fieldMixer|Effect_Reverb|DryWet|7|",
            "fieldEffect|Mixer_FX|MixA_GainMLCL|7|",
            "fieldEffect|Effect_Integration|OtgLevel|-90|4405=-90",
            "fieldEffect|Effect_Integration|NoiseReductionType|Bypass|4407=0",
            "fieldEffect|Effect_Integration|ReverbType|HALL|440B=4",
            "fieldEffect|Effect_Integration|ReverbType|STU|",
            "fieldEffect|Effect_Reverb|ReverbType|abc|",
            "fieldEffect|Effect_NC|NCType|abc|",
            "fieldEffect|Effect_Integration|NoiseReductionType|abc|",
            "fieldEffect|Effect_Integration|Width|0.57|440F=57",
            "fieldEffect|Effect_Integration|Width|0.29|440F=29",
            "fieldEffect|Effect_Integration|Threshold|-3|",
            "fieldEffect|Effect_Reverb|Width|0.699999988|440F=70",
            "fieldEffect|Effect_Reverb|ReverbType|STU|440B=2",
            "fieldEffect|Effect_Reverb|ReverbType|OFF|440B=1",
            "fieldEffect|Effect_NC|NCType|NC3|4407=45",
            "fieldEffect|Effect_NC|NCType|OFF|4407=0",
            "fieldEffect|Effect_NC|NoiseReduction|40|4406=40",
            "fieldEffect|Effect_Compressor|Gain|3|",
            "fieldLoopback|Loopback_LB78|AudioSource|FX|5702=17",
            "fieldLoopback|Loopback_LB34|GAINRight|0|5406=33554432",
            "fieldLoopback|Loopback_LB34|GAINLeft|-90|5306=0",
            "fieldLoopback|Loopback_LB34|GAIN|-90|",
            "fieldLoopback|Loopback_A|MUTE|1|5104=1 5204=1",
            "fieldLoopback|Loopback_B|GAINRight|-12|5403=-12",
            "fieldOutput|Output_HP|GAINRight|-50|6403=21",
            "fieldOutput|Output_HP|AudioSource|Mix B|6402=2",
            "fieldOutput|Output_OTGOUT|GAINLeft|-0.5|6103=98",
            "fieldOutput|Output_OTGOUT|MUTE|1|6104=1 6204=1",
            "fieldOutput|Output_LB12|MUTE|1|",
        });
    }
    void q91() { checkCase(*mQ91); }

    // Fractions go out as scaled whole numbers: an equalizer gain of -3.5 as -35, a Q of 0.7071 as
    // 7071 and a ratio of 2.3 as 23. An equalizer type is sent one higher, so 4 becomes 5 and an
    // empty text, read as 0, becomes 1. The headphones' output gain drives both sides from its
    // left attribute: 5.5 dB is step 92, sent to 6303 and 6403, while the right attribute sends
    // nothing.
    void q91Windows_data() {
        addCases({
            "Equalizer|EQ_IN1@1|Type||9102=1",
            "Equalizer|EQ_IN2@3|Gain|-3.5|9308=-35",
            "Equalizer|EQ_IN2@4|Type|4|9407=5",
            "Equalizer|EQ_HP@10|Q|0.7071|AA05=7071",
            "Equalizer|EQ_HP@2|Freq|105.5|A204=106",
            "Equalizer|EQ_HP@11|Switch|1|",
            "Equalizer|EQ_IN2|Gain|-12|9B13=-12",
            "Equalizer|EQ_IN1|GainOutputLeft|-12|",
            "Equalizer|EQ_HP|GainOutputLeft|5.5|6303=92 6403=92",
            "Equalizer|EQ_HP|GainOutputRight|5.5|",
            "Compressor|Compressor|Switch|1|4601=0",
            "Compressor|Compressor|Ratio|1e+06|4603=10000000",
            "Compressor|Compressor|Ratio|2.3|4603=23",
            "Compressor|Compressor|Mix|80|4608=80",
            "Others|ConfigMenuLive|Vocal|0|4502=1",
            "Others|ConfigMenuProf|Vocal|1|",
            "Others|ConfigMenuProf|Save preset2||110B=1",
            "Others|ConfigMenuTyro|Save|User1|1108=1",
            "Others|ConfigMenuTyro|Save|User2|110B=1",
            "Others|ConfigMenuTyro|Load|User1|110E=1",
            "Others|ConfigMenuTyro|Load|User2|1112=1",
            "Others|ConfigMenuTyro|Load|User3|",
            "Others|ConfigMenuLive|Load|User1|",
            "Others|ConfigMenuTyro|DuckingSwitch|1|4307=1",
            "Others|Ducking|MapIN2|255|4306=255",
            "Others|Ducking|IN1WorkState|1|",
            "Others|SettingsDevice|Brightness|Bright|1104=2",
            "Others|SettingsDevice|UsbCCharging|Disabled|111C=3",
            "Others|SettingsDevice|FirmwareSelected|Easy mode|111D=0",
            "Others|SettingsDevice|MainButtonDouble|x|1123=0",
            "Others|SettingsDevice|DisplayMode|Mobile mode|",
            "Others|Workspace|LoadSettings|1|1120=1",
            "Others|Nobody|LoadSettings|1|",
        });
    }
    void q91Windows() { checkCase(*mQ91); }

    void unusableValuesSendNothingAndAreLoggedOnce() {
        // Fails the test on a warning that was not announced. Each ignoreMessage() below lets a
        // single message through and also requires it, so the thirty unusable values must log
        // exactly four warnings, one for each attribute.
        QTest::failOnWarning(QRegularExpression(".*"));
        for (const char* attribute : {"IN1.*GAIN", "HP.*GAINLeft", "LB12.*GAINLeft", "HP.*AudioSource"})
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString("unusable value.*") + attribute));
        DeviceQ91& device = mQ91->device;
        for (const char* text : {"", "loud", "nan", "inf", "-inf", "1e999", "3,5"}) {
            device.in_fieldInput_attributeChanged("Input_IN1", "GAIN", text);
            device.in_fieldOutput_attributeChanged("Output_HP", "GAINLeft", text);
            device.in_fieldLoopback_attributeChanged("Loopback_LB12", "GAINLeft", text);
            device.in_fieldOutput_attributeChanged("Output_HP", "AudioSource", text);
        }
        // Numbers whose frame value would not fit.
        device.in_fieldInput_attributeChanged("Input_IN1", "GAIN", "3e9");
        // At 0 dB the frame value is 33554432. At 37 dB it would be about 70.8 times that, some
        // 2.38 billion, which is beyond the 2147483647 of a signed 32-bit integer.
        device.in_fieldLoopback_attributeChanged("Loopback_LB12", "GAINLeft", "37");
        QCOMPARE(mQ91->sent(), QStringList());
    }

    // Turns each step into the gain the interface would show, sends that gain as text, and expects
    // the same step back. For the headphones, step 62 becomes "-9.5" and has to arrive as 6403=62.
    // This ties each VolumeToGain function to the conversion the other way, so a change to one
    // curve needs the same change in its inverse.
    void everyVolumeStepSurvivesTheRoundTrip() {
        DeviceQ91& device = mQ91->device;
        QStringList expected;
        for (int step = 0; step < 100; ++step) {
            const auto dB = [step](float (*volumeToGain)(int)) { return QString::number(volumeToGain(step)); };
            device.in_fieldInput_attributeChanged("Input_AUX", "GAIN", dB(DeviceQ91::VolumeToGain_AUX));
            device.in_fieldInput_attributeChanged("Input_BT", "GAIN", dB(DeviceQ91::VolumeToGain_BT));
            device.in_fieldInput_attributeChanged("Input_OTGIN", "GAIN", dB(DeviceQ91::VolumeToGain_OTGIN));
            device.in_fieldOutput_attributeChanged("Output_OTGOUT", "GAINRight", dB(DeviceQ91::VolumeToGain_OTGOUT));
            device.in_fieldOutput_attributeChanged("Output_HP", "GAINRight", dB(DeviceQ91::VolumeToGain_HP));
            // The ids stand in the order of the five calls above, because the lists are compared
            // entry by entry.
            for (const quint16 id : {0x2304, 0x2504, 0x2704, 0x6203, 0x6403})
                expected.append(Simulation::text(id, step));
        }
        QCOMPARE(mQ91->sent(), expected);
    }

    void volumeStepsAtTheirKnees() {
        constexpr int lowest = std::numeric_limits<int>::min();
        // The points sit where the slope changes: 2 dB a step from 1 to 19, 1 dB up to 61, then
        // half a dB up to 9 dB at step 99. A step below 0 counts as 0. Only the first pair spells
        // out its type; the others take it from there.
        for (const auto& [step, dB] :
             {std::pair{lowest, -90.F}, {0, -90}, {1, -88}, {19, -52}, {20, -51}, {61, -10}, {62, -9.5}, {99, 9}})
            QCOMPARE(DeviceQ91::VolumeToGain_HP(step), dB);
        // This curve has one knee less: 1 dB a step from 1 to 79, then half a dB up to 0 dB at
        // step 99. Its lowest step stands for -89 dB, not -90.
        for (const auto& [step, dB] : {std::pair{lowest, -89.F}, {0, -89}, {1, -88}, {79, -10}, {80, -9.5}, {99, 0}})
            QCOMPARE(DeviceQ91::VolumeToGain_OTGOUT(step), dB);
    }

    /// A level beyond what its control can show is held where the control stands; a choice beyond is refused.
    void q91Bounds_data() {
        // The limits apply before the scaling. A gain of 88 is held at 12 dB and sent as 120, a Q
        // of 0.0001 at 0.1 and sent as 1000, a ratio of 0 at 1 and sent as 10. Held values still
        // send a frame, whereas an equalizer type of 100, a mute of 2 or a gain of "nan" sends
        // none.
        addCases({
            "Equalizer|EQ_HP@1|Gain|88|A103=120",
            "Equalizer|EQ_HP@1|Gain|-300|A103=-120",
            "Equalizer|EQ_HP@1|Gain|nan|",
            "Equalizer|EQ_HP@1|Freq|1000000|A104=22000",
            "Equalizer|EQ_HP@1|Freq|0|A104=20",
            "Equalizer|EQ_HP@1|Q|0.0001|A105=1000",
            "Equalizer|EQ_HP@1|Q|1000|A105=150000",
            "Equalizer|EQ_IN1@2|Type|100|",
            "Equalizer|EQ_IN1@2|Type|-1|",
            "Equalizer|EQ_IN1|Gain|20|9B12=12",
            "Equalizer|EQ_HP|GainInputLeft|-80|AB14=-60",
            "fieldInput|Input_IN1|GAIN|100|2104=88",
            "fieldInput|Input_IN2|GAIN|-5|2204=0",
            "fieldEffect|Effect_Integration|OtgLevel|50|4405=12",
            "fieldEffect|Effect_Integration|NoiseReduction|0|4406=1",
            "fieldEffect|Effect_Integration|Room|9|4409=6",
            "fieldEffect|Effect_Reverb|Width|3|440F=100",
            "fieldEffect|Effect_Integration|MuteFX|2|",
            "fieldMixer|Mixer_IN12|MixA_GainMLCL|2147483647|3101=133582615",
            "fieldMixer|Mixer_PB12|MixB_GainMRCR|-2147483647|340C=-133582615",
            "fieldLoopback|Loopback_A|GAINLeft|6|5103=0",
            "fieldLoopback|Loopback_B|GAINLeft|20|5303=12",
            "fieldLoopback|Loopback_LB12|GAINLeft|30|5106=133582599",
            "fieldLoopback|Loopback_A|MUTE|2|",
            "Compressor|Compressor|Threshold|-100|4602=-36",
            "Compressor|Compressor|Threshold|5|4602=0",
            "Compressor|Compressor|Ratio|0|4603=10",
            "Compressor|Compressor|Ratio|1e+08|4603=10000000",
            "Compressor|Compressor|Attack|0|4604=1",
            "Compressor|Compressor|Release|1e+06|4605=2000",
            "Compressor|Compressor|Gain|40|4606=36",
            "Others|Ducking|Threshold|10|4301=-1",
            "Others|Ducking|Release|0|4304=10",
            "Others|Ducking|MapIN2|256|",
            "Others|Ducking|DuckingSwitch|2|",
            "Others|SettingsDevice|MainButtonDouble|14|",
            "Others|SettingsDevice|RestoreDefault|0|",
            "Others|SettingsDevice|RestoreDefault|2|1121=2",
            "fieldSystem|MainWindow|Auth|0|",
        });
    }
    void q91Bounds() { checkCase(*mQ91); }

    /// A value of whole units goes out as the whole number at or below it, as its control takes it, and one that is
    /// no number not at all.
    void q91WholeValues_data() {
        // The negative rows tell rounding down from the alternatives: -6.3 must give -7, where
        // cutting off the fraction or rounding to the nearest would give -6. Among the positive
        // ones, 40.7 must give 40 and not 41.
        addCases({
            "fieldInput|Input_IN1|GAIN|26.5|2104=26",
            "fieldEffect|Effect_Integration|Input1Level|-6.3|4401=-7",
            "fieldEffect|Effect_Integration|NoiseReduction|40.7|4406=40",
            "fieldEffect|Effect_Integration|DryWet|12.5|4408=12",
            "fieldEffect|Effect_Integration|Room|3.5|4409=3",
            "fieldEffect|Effect_Reverb|Decay|11.9|440A=11",
            "fieldEffect|Effect_Reverb|DryWet|loud|",
            "fieldLoopback|Loopback_B|GAINLeft|-12.4|5303=-13",
            "Equalizer|EQ_IN1|Gain|-3.4|9B12=-4",
            "Equalizer|EQ_HP|GainInputLeft|-6.3|AB14=-7",
            "Compressor|Compressor|Threshold|-20.4|4602=-21",
            "Compressor|Compressor|Attack|5.5|4604=5",
            "Compressor|Compressor|Release|199.9|4605=199",
            "Compressor|Compressor|Gain|3.7|4606=3",
            "Compressor|Compressor|Mix|99.9|4608=99",
            "Others|Ducking|Threshold|-30.5|4301=-31",
            "Others|Ducking|Attack|212.5|4302=212",
            "Others|Ducking|Reduction|16.4|4303=16",
            "Others|Ducking|Release|1000.4|4304=1000",
            "Others|Ducking|Threshold|loud|",
        });
    }
    void q91WholeValues() { checkCase(*mQ91); }

    void aFaultIsLoggedOnceUntilAGoodValueComesBetween() {
        QTest::failOnWarning(QRegularExpression(".*"));
        // Two messages for the gain, because the good 12 between the faults makes the next 88 news
        // again. The type has no good value in between, so its four faults log once.
        for (int repeat = 0; repeat < 2; ++repeat)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("out of range.*88.*EQ_HP@1.*Gain.*held at 120"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unusable value.*100.*EQ_HP@1.*Type"));
        DeviceQ91& device = mQ91->device;
        // The link is shared, and q91Bounds() has already sent this gain out of range. Good values
        // first make sure that the first fault below is logged whatever ran before.
        device.in_Equalizer_attributeChanged("EQ_HP@1", "Gain", "0");
        device.in_Equalizer_attributeChanged("EQ_HP@1", "Type", "0");
        // Throws away the frames of the two good values, so that the comparison at the end sees
        // just those of the loop.
        mQ91->sent();
        for (const char* gain : {"88", "88", "12", "88"}) {
            device.in_Equalizer_attributeChanged("EQ_HP@1", "Gain", gain);
            device.in_Equalizer_attributeChanged("EQ_HP@1", "Type", "100");
        }
        // Four equal frames for two reasons: 88 is held at 12 dB, and 12 is that limit itself. The
        // refused types add nothing.
        QCOMPARE(mQ91->sent(), QStringList({"A103=120", "A103=120", "A103=120", "A103=120"}));
    }

    void j35_data() {
        // The swap is made here and not in the test, because this runs before init() is called for
        // the first row. init() then finds a J35 link and does not open one to a Q91. The old link
        // is gone before the new one starts.
        mQ91.reset();
        mJ35.emplace();
        // The ids differ from the Q91's even where the names agree, as with NeedSync, 1109 here
        // and 1126 there. Output gains go out in dB and not as volume steps: -50 on the headphones
        // is sent as -50, where the Q91 sends 21.
        addCases({
            "fieldSystem|MainWindow|HeartBeat|1|110B=1",
            "fieldSystem|MainWindow|NeedSync|1|1109=1",
            "fieldHead|SettingsDevice|Brightness|Normal|1102=1",
            "fieldHead|SettingsDevice|FirmwareSelected|Pro audio mode|1107=3",
            "fieldHead|SettingsDevice|Sa_device_language|1|1113=1",
            "fieldHead|Workspace|LoadSettings|1|",
            "fieldHead|WorkspaceDownload|Clicked|1|",
            "fieldInput|Input_IN1|INST|1|2103=1",
            "fieldInput|Input_IN2|ANTI|1|2209=1",
            "fieldInput|Input_IN2|MIC|MicHP|2206=2",
            "fieldInput|Input_OTGIN|GAIN|-99|2305=-99",
            "fieldMixer|Mixer_PB78|MixC_GainMRCR|7|460E=7",
            "fieldMixer|Mixer_PB78|MixD_GainMRCR|7|",
            "fieldMixer|Mixer_AUX|MixA_GainMLCL|7|",
            "fieldEffect|Effect_Integration|Input2Dial|62.5|8205=62",
            "fieldEffect|Effect_Integration|Unit|Time|8503=1",
            "fieldEffect|Effect_Integration|BMPLineEdit|120|8504=120",
            "fieldEffect|Effect_Integration|ReverbType|LIVE|8601=3",
            "fieldEffect|Effect_Integration|Width|0.57|8605=57",
            "fieldEffect|Effect_Integration|Expanded|1|",
            "fieldLoopback|Loopback_LB56|MUTERight|1|9605=1",
            "fieldLoopback|Loopback_LB12|GAINLeft|0|9106=33554432",
            "fieldLoopback|Loopback_LB78|MUTE|1|",
            "fieldOutput|Output_HP|MUTE|1|3104=1",
            "fieldOutput|Output_OTGOUT|GAINRight|-12.4|3403=-13",
            "fieldOutput|Output_HP|GainDevice|1|",
            "Equalizer|EQ_IN2@3|Gain|-3.5|530B=-35",
            "Equalizer|EQ_HP|GainOutputLeft|-50|3103=-50 3203=-50",
            "Equalizer|Output_HP@EQ@1|Gain|1|",
            "Compressor|Compressor_IN2|Ratio|2.5|7403=25",
            "Compressor|Expander_IN1|Switch|0|",
            "Expander|Expander_IN1|Switch|0|7501=1",
            "Denoise|Denoise_IN2|NoiseReduction|70|7202=70",
            "Ducking|Ducking|DuckingSwitchIN2|1|7807=1",
            "Ducking|Ducking|Save_Threshold|1|",
        });
    }
    void j35() { checkCase(*mJ35); }

    // Uses the link that j35_data() opened, so that table has to run first.
    void j35Bounds_data() {
        // Two attributes can share an id and still have limits of their own: 300 is held at 100
        // when it comes from BPM, but passes unchanged from BMPLineEdit, both as 8504. An unknown
        // choice such as the unit "Beats" sends nothing.
        addCases({
            "Equalizer|EQ_HP@1|Gain|88|6103=120",
            "Equalizer|EQ_HP|GainOutputLeft|6|3103=0 3203=0",
            "fieldOutput|Output_HP|GAINLeft|-200|3103=-99",
            "fieldInput|Input_OTGIN|GAIN|3|2305=0",
            "fieldEffect|Effect_Integration|Input1Level|150|8101=99",
            "fieldEffect|Effect_Integration|Input1Dial|-10|8105=0",
            "fieldEffect|Effect_Integration|Delay|80|8502=50",
            "fieldEffect|Effect_Integration|BPM|300|8504=100",
            "fieldEffect|Effect_Integration|BMPLineEdit|300|8504=300",
            "fieldEffect|Effect_Integration|Time|5000|8505=1500",
            "fieldEffect|Effect_Integration|Feedback|0|8507=1",
            "fieldEffect|Effect_Integration|Width|2|8605=100",
            "fieldEffect|Effect_Integration|Unit|Beats|",
            "Denoise|Denoise_IN1|NoiseReduction|0|7102=1",
            "Expander|Expander_IN2|Threshold|-50|7602=-36",
            "Ducking|Ducking|Reduction|40|7703=30",
            "Ducking|Ducking|MapIN1|32|",
            "fieldHead|SettingsDevice|Sa_vu_style|3|",
        });
    }
    void j35Bounds() { checkCase(*mJ35); }

    void j35WholeValues_data() {
        // Again down and not towards zero: an input gain of -0.4 goes out as -1. The headphones'
        // gain is rounded once and sent to both sides, so -6.3 gives -7 twice.
        addCases({
            "fieldInput|Input_IN1|GAIN|26.5|2105=26",
            "fieldInput|Input_OTGIN|GAIN|-0.4|2305=-1",
            "fieldOutput|Output_HP|GAINLeft|-12.4|3103=-13",
            "Equalizer|EQ_HP|GainOutputLeft|-6.3|3103=-7 3203=-7",
            "Denoise|Denoise_IN1|NoiseReduction|40.5|7102=40",
            "Expander|Expander_IN2|Threshold|-20.4|7602=-21",
            "Ducking|Ducking|Attack|212.5|7702=212",
            "Ducking|Ducking|Threshold|loud|",
            "fieldEffect|Effect_Integration|Input1Level|-6.4|8101=-7",
            "fieldEffect|Effect_Integration|Delay|17.5|8502=17",
            "fieldEffect|Effect_Integration|BPM|95.5|8504=95",
            "fieldEffect|Effect_Integration|BMPLineEdit|120.5|8504=120",
            "fieldEffect|Effect_Integration|Time|700.5|8505=700",
            "fieldEffect|Effect_Integration|Feedback|2.5|8507=2",
            "fieldEffect|Effect_Integration|Room|3.5|8602=3",
            "fieldEffect|Effect_Integration|DryWet|12.5|8603=12",
            "fieldEffect|Effect_Integration|Decay|9.5|8604=9",
        });
    }
    void j35WholeValues() { checkCase(*mJ35); }

    void basesAgreeWithTheInterface() {
        // Closes the shared links first, because checkBases() opens one of its own for each
        // device. A failed check in the first call leaves that function only, so the second device
        // is still examined.
        mQ91.reset();
        mJ35.reset();
        checkBases<DeviceQ91>();
        checkBases<DeviceJ35>();
    }

    // Opens a Q91 link only when there is none of either kind. That covers the first Q91 row,
    // keeps the link for the rows after it, and leaves the J35 link of the later tables alone.
    void init() {
        if (!mQ91 && !mJ35)
            mQ91.emplace();
    }

private:
    // One link serves a whole table, because stopping one takes a moment.
    std::optional<Link<DeviceQ91>> mQ91;
    // Empty until j35_data() fills it; the tests before that must not use it.
    std::optional<Link<DeviceJ35>> mJ35;
};

QCC_TEST_MAIN(tst_Commands)
#include "tst_Commands.moc"
