#include "ButtonBlock.h"
#include "Children.h"
#include "FieldMixerS1M1.h"
#include "IniText.h"
#include "PageProgram.h"
#include "TestMain.h"
#include "ValueControl.h"
#include "WrittenWorkspace.h"

#include <QLabel>

namespace {

/// "4602=-30" as an id and a value.
std::pair<quint16, qint32> frameIn(const QString& entry) {
    return {entry.section('=', 0, 0).toUShort(nullptr, 16), entry.section('=', 1).toInt()};
}

/// A stored number in the form in which the control sends it; a text as it stands.
QString storedText(const QString& group, const QString& key) {
    const QString text = ConsoleProgram::stored(group, key);
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber ? numberText(number) : text;
}

/// The channel names of the mixer's strips that a mix shows, which is then the mix on show.
QStringList shownIn(PageProgram& program, const QString& mix) {
    auto* field = Children::named<FieldMixerS1M1>(program.page(), "FieldMixer");
    if (ConsoleProgram::stored("FieldMixer", "Mixer") != mix)
        QTest::mouseClick(Children::named<QLabel>(*field, mix), Qt::LeftButton);
    QStringList names;
    for (const MixerBase* strip : field->findChildren<MixerBase*>()) {
        if (strip->isVisible())
            names.append(strip->getChannelName());
    }
    return names;
}

} // namespace

/// The last workspace of a page was edited while the program was closed, and the interface holds other values.
class tst_WorkspaceAtStart : public QObject {
    Q_OBJECT

private slots:
    void aStartSendsWhatTheWorkspaceSays_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("groups");
        QTest::addColumn<QStringList>("interface"); ///< before the start
        QTest::addColumn<QStringList>("expected");  ///< what the interface holds after it
        QTest::addColumn<QStringList>("kept");      ///< "Group/Key=value" of the open workspace after it
        QTest::addColumn<QStringList>("withheld");  ///< ids of which the start sends nothing

        QTest::newRow("Live compressor and reverb")
            << "live"
            << "Q91/Live"
            << QByteArray("[Compressor]\nCompressor=true\nThreshold=-20\nAttack=50\n\n"
                          "[Effect_Integration]\nEffect_Integration=true\nReverbType=STUDIO\nDryWetStudio=40\n"
                          "ReverbStudio=5\n")
            << QStringList{"4602=-30", "4604=5", "4408=30", "4409=2", "440B=1"}
            << QStringList{"4602=-20", "4604=50", "4408=40", "4409=5", "440B=2"}
            << QStringList{"Compressor/Threshold=-20", "Compressor/Attack=50", "Effect_Integration/ReverbType=STUDIO",
                           "Effect_Integration/DryWetStudio=40", "Effect_Integration/ReverbStudio=5"}
            << QStringList{};
        QTest::newRow("Mobile compressor, noise reduction and reverb")
            << "mobile"
            << "Q91/Mble"
            << QByteArray("[Compressor]\nCompressor=true\nThreshold=-20\nAttack=50\n\n"
                          "[Effect_NC]\nEffect_NC=true\nNoiseReductionType=NC2\nNoiseReductionNC2=40\n\n"
                          "[Effect_Reverb]\nEffect_Reverb=true\nReverbType=HALL\nDryWetHall=40\nReverbHall=5\n")
            << QStringList{"4602=-30", "4604=5", "4406=10", "4407=15", "4408=30", "4409=2", "440B=1"}
            << QStringList{"4602=-20", "4604=50", "4406=40", "4407=30", "4408=40", "4409=5", "440B=4"}
            << QStringList{"Compressor/Threshold=-20", "Effect_NC/NoiseReductionNC2=40",
                           "Effect_Reverb/ReverbType=HALL", "Effect_Reverb/DryWetHall=40"}
            << QStringList{};
        QTest::newRow("J35 processors and ducking")
            << "j35"
            << "J35/Prof"
            << QByteArray("[Compressor_IN1]\nCompressor_IN1=true\nThreshold=-20\nAttack=50\n\n"
                          "[Denoise_IN1]\nDenoise_IN1=true\nNoiseReduction=40\n\n"
                          "[Expander_IN1]\nExpander_IN1=true\nThreshold=-20\n\n"
                          "[Ducking]\nDucking=true\nThreshold=-20\n")
            << QStringList{"7302=-30", "7304=5", "7102=10", "7502=-30", "7701=-40"}
            << QStringList{"7302=-20", "7304=50", "7102=40", "7502=-20", "7701=-20"}
            << QStringList{"Compressor_IN1/Threshold=-20", "Denoise_IN1/NoiseReduction=40",
                           "Expander_IN1/Threshold=-20", "Ducking/Threshold=-20"}
            << QStringList{};

        // A text that is no number leaves the value to the interface, and the rest goes out. What the interface reports
        // takes its place in the file; the Q91 reports neither its ducking dials nor the Easy page's reverb, so there
        // the text stays.
        QTest::newRow("Live ducking, compressor and reverb")
            << "live"
            << "Q91/Live"
            << QByteArray("[Ducking]\nDucking=true\nThreshold=abc\nAttack=212\n\n"
                          "[Compressor]\nCompressor=true\nThreshold=abc\nAttack=50\n\n"
                          "[Effect_Integration]\nEffect_Integration=true\nReverbType=STUDIO\nDryWetStudio=abc\n"
                          "ReverbStudio=5\n")
            << QStringList{"4301=-40", "4302=100", "4602=-30", "4408=30"}
            << QStringList{"4301=-40", "4302=212", "4602=-30", "4604=50", "4408=30", "4409=5"}
            << QStringList{"Ducking/Threshold=abc", "Compressor/Threshold=-30", "Effect_Integration/DryWetStudio=30"}
            << QStringList{"4301", "4602", "4408"};
        QTest::newRow("Mobile noise reduction")
            << "mobile"
            << "Q91/Mble" << QByteArray("[Effect_NC]\nEffect_NC=true\nNoiseReductionType=NC1\nNoiseReductionNC1=abc\n")
            << QStringList{"4406=10"} << QStringList{"4406=10", "4407=15"}
            << QStringList{"Effect_NC/NoiseReductionNC1=10"} << QStringList{"4406"};
        QTest::newRow("Easy reverb") << "easy"
                                     << "Q91/Tyro"
                                     << QByteArray("[Effect]\nEffect=true\nNCType=OFF\nReverbType=STU\nDryWet=abc\n")
                                     << QStringList{"4408=30"} << QStringList{"4408=30"}
                                     << QStringList{"Effect/DryWet=abc"} << QStringList{"4408"};
        QTest::newRow("Pro band gain") << "pro"
                                       << "Q91/Prof" << QByteArray("[EQ_HP]\nEQ_HP=true\nEq%404=0|nan|500|1|1\n")
                                       << QStringList{"A403=-20"} << QStringList{"A403=-20", "A404=500"}
                                       << QStringList{"EQ_HP/Eq@4=0|-2|500|1|1"} << QStringList{"A403"};
        QTest::newRow("J35 noise reduction and ducking")
            << "j35"
            << "J35/Prof"
            << QByteArray("[Denoise_IN1]\nDenoise_IN1=true\nNoiseReduction=abc\n\n"
                          "[Ducking]\nDucking=true\nThreshold=abc\n")
            << QStringList{"7102=10", "7701=-40"} << QStringList{"7102=10", "7701=-40"}
            << QStringList{"Denoise_IN1/NoiseReduction=10", "Ducking/Threshold=-40"} << QStringList{"7102", "7701"};

        // The same for a gain of each family: where the interface reports it, its value takes the text's place.
        QTest::newRow("Pro input gain and mixer fader")
            << "pro"
            << "Q91/Prof"
            << QByteArray("[Input_IN1]\nInput_IN1=true\nGAIN=abc\n\n[Input_IN2]\nInput_IN2=true\nGAIN=20\n\n"
                          "[Mixer_IN12]\nMixer_IN12=true\nMixA_Link=true\nMixA_GAIN=nan\n")
            << QStringList{"2104=30", "3101=1000", "3102=2000", "3201=3000", "3202=4000"}
            << QStringList{"2104=30", "2204=20", "3101=1000", "3102=2000", "3201=3000", "3202=4000"}
            << QStringList{"Input_IN1/GAIN=30", "Mixer_IN12/MixA_GAIN=nan"}
            << QStringList{"2104", "3101", "3102", "3201", "3202"};
        QTest::newRow("Pro headphone equaliser's pre-gain")
            << "pro"
            << "Q91/Prof" << QByteArray("[EQ_HP]\nEQ_HP=true\nGainInput=inf\nEq%401=0|3|100|1|1\n")
            << QStringList{"AB14=-6"} << QStringList{"AB14=-6", "A103=30"} << QStringList{} << QStringList{"AB14"};
        QTest::newRow("Live send level and input equaliser's gain")
            << "live"
            << "Q91/Live"
            << QByteArray("[Effect_Integration]\nEffect_Integration=true\nInput1Level=abc\nInput2Level=-20\n\n"
                          "[EQ_IN1]\nEQ_IN1=true\nGainOutput=abc\nEq%401=0|3|100|1|1\n")
            << QStringList{"4401=-10", "9B12=-8"} << QStringList{"4401=-10", "4402=-20", "9B12=-8", "9103=30"}
            << QStringList{"Effect_Integration/Input1Level=-10"} << QStringList{"4401", "9B12"};
        // A Live microphone's balance is part of every term that the microphone has in the mixes that show it.
        QTest::newRow("Live microphone balance")
            << "live"
            << "Q91/Live" << QByteArray("[Input_IN1]\nInput_IN1=true\nBalance=abc\n")
            << QStringList{"3101=1000", "3201=3000"} << QStringList{"3101=1000", "3201=3000"}
            << QStringList{"Input_IN1/Balance=abc"} << QStringList{"3101", "3201", "3301", "3401", "3501", "3601"};
        QTest::newRow("Mobile microphone gain")
            << "mobile"
            << "Q91/Mble"
            << QByteArray("[Input_IN1]\nInput_IN1=true\nGAIN=abc\n\n[Input_IN2]\nInput_IN2=true\nGAIN=20\n")
            << QStringList{"2104=30"} << QStringList{"2104=30", "2204=20"} << QStringList{"Input_IN1/GAIN=30"}
            << QStringList{"2104"};
        QTest::newRow("Easy microphone gain")
            << "easy"
            << "Q91/Tyro"
            << QByteArray("[Input_IN1]\nInput_IN1=true\nGAIN=abc\n\n[Input_IN2]\nInput_IN2=true\nGAIN=20\n")
            << QStringList{"2104=30"} << QStringList{"2104=30", "2204=20"} << QStringList{"Input_IN1/GAIN=30"}
            << QStringList{"2104"};
        QTest::newRow("J35 effect panel and output level")
            << "j35"
            << "J35/Prof"
            << QByteArray("[Effect_Integration]\nEffect_Integration=true\nInput1Level=abc\nSliderFx=-5\n\n"
                          "[Output_HP]\nOutput_HP=true\nTemp_Gain=nan\n\n[EQ_HP]\nEQ_HP=true\nGainOutput=abc\n\n"
                          "[Input_IN2]\nInput_IN2=true\nGAIN=20\n")
            << QStringList{"8101=-10", "3103=-20", "3203=-20"}
            << QStringList{"8101=-10", "8301=-5", "3103=-20", "3203=-20", "2205=20"}
            << QStringList{"Effect_Integration/Input1Level=-10", "Output_HP/Temp_Gain=-20"}
            << QStringList{"8101", "3103", "3203"};
    }

    /// Whatever the workspace holds goes out, and the interface's report of it leaves the file as it was.
    void aStartSendsWhatTheWorkspaceSays() {
        QFETCH(QString, mode);
        QFETCH(QString, page);
        QFETCH(QByteArray, groups);
        QFETCH(QStringList, interface);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, withheld);
        PageProgram program(mode);
        const QString name = mode == u"easy" ? "configFile" : "Edited";
        QVERIFY(writeWorkspace(page, name, groups));
        for (const QString& entry : std::as_const(interface))
            program.simulation->turnKnob(frameIn(entry).first, frameIn(entry).second);

        const QStringList sent = program.start();
        QCOMPARE(WorkspaceSubject::mInstance.openWorkspaceName(), name);
        const QStringList sentOfWithheld =
            sent.filter(QRegularExpression("^(" + (withheld.isEmpty() ? "-" : withheld.join('|')) + ")="));
        QCOMPARE(sentOfWithheld, QStringList{});
        QStringList held;
        for (const QString& entry : std::as_const(expected)) {
            const quint16 id = frameIn(entry).first;
            held.append(Simulation::text(id, program.simulation->value(id)));
        }
        QCOMPARE(held, expected);
        QStringList stored;
        for (const QString& entry : std::as_const(kept)) {
            const QString group = entry.section('/', 0, 0);
            const QString key = entry.section('/', 1).section('=', 0, 0);
            stored.append(group + '/' + key + '=' + storedText(group, key));
        }
        QCOMPARE(stored, kept);
    }

    void aListOfStripsThatNamesNoneSilencesNothing_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("mix");
        QTest::addColumn<QByteArray>("list"); ///< as the file holds it
        QTest::newRow("Pro, a number") << "pro"
                                       << "Q91/Prof"
                                       << "MixA" << QByteArray("5");
        QTest::newRow("Pro, a fraction") << "pro"
                                         << "Q91/Prof"
                                         << "MixA" << QByteArray("-1.5");
        QTest::newRow("Pro, a damaged item") << "pro"
                                             << "Q91/Prof"
                                             << "MixA" << QByteArray("IN, @Invalid()");
        QTest::newRow("Pro, Mix B") << "pro"
                                    << "Q91/Prof"
                                    << "MixB" << QByteArray("7");
        QTest::newRow("Pro, Mix C") << "pro"
                                    << "Q91/Prof"
                                    << "MixC" << QByteArray("1e3");
        QTest::newRow("Live") << "live"
                              << "Q91/Live"
                              << "MixA" << QByteArray("5");
        QTest::newRow("J35") << "j35"
                             << "J35/Prof"
                             << "MixA" << QByteArray("5");
    }

    /// Such a list names none of the mix's strips, and is no choice of the user's: the mix shows and sends what a new
    /// workspace does, where it showed no strip and silenced every term of the mix. The file keeps the list.
    void aListOfStripsThatNamesNoneSilencesNothing() {
        QFETCH(QString, mode);
        QFETCH(QString, page);
        QFETCH(QString, mix);
        QFETCH(QByteArray, list);
        QMap<quint16, qint32> fresh;
        QVariantMap mixer;
        QStringList freshlyShown;
        {
            PageProgram program(mode);
            for (const QString& command : program.start())
                fresh.insert(frameIn(command).first, 0);
            for (auto [id, value] : fresh.asKeyValueRange())
                value = program.simulation->value(id);
            mixer = PageProgram::store().content().value("FieldMixer");
            freshlyShown = shownIn(program, mix);
        }
        QVERIFY(!freshlyShown.isEmpty());

        const QString key = mix + "_Visible";
        QByteArray groups = "[FieldMixer]\n";
        for (const auto& [name, value] : std::as_const(mixer).asKeyValueRange())
            groups += name.toUtf8() + '=' + (name == key ? list : IniText::valueText(value)) + '\n';
        PageProgram program(mode);
        QVERIFY(writeWorkspace(page, "Edited", groups));
        program.start();
        QCOMPARE(WorkspaceSubject::mInstance.openWorkspaceName(), "Edited");
        QStringList changed;
        for (const auto& [id, value] : std::as_const(fresh).asKeyValueRange()) {
            if (program.simulation->value(id) != value)
                changed.append(Simulation::text(id, program.simulation->value(id)));
        }
        QCOMPARE(changed, QStringList{});
        QCOMPARE(shownIn(program, mix), freshlyShown);
        if (!list.contains(','))
            QCOMPARE(ConsoleProgram::stored("FieldMixer", key), QString(list));
    }

    /// Phantom power, mute and phase of IN 1, the headphones' mute, and the mute of IN 1+2 in Mix A, all with one text,
    /// against an interface that holds them all off, and then all on. `reads` is 1 for on, 0 for off, and -1 for a
    /// text that is no flag, which leaves each value to the interface.
    void aFlagThatIsNoFlagLeavesTheInterfaceAlone_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("reads");
        for (const char* on : {"1", "true", "TRUE", "True", "2", "-1", "0.5", "1e3", " 1 "})
            QTest::newRow(on) << on << 1;
        for (const char* off : {"0", "false", "FALSE", "0.0", "-0", "00", "0e5"})
            QTest::newRow(off) << off << 0;
        for (const char* unread : {"off", "no", "on", "yes", "abc", "nan", "inf", "", "1,0"})
            QTest::newRow(unread[0] ? unread : "empty") << unread << -1;
    }

    void aFlagThatIsNoFlagLeavesTheInterfaceAlone() {
        QFETCH(QString, text);
        QFETCH(int, reads);
        // 48V, MUTE and ANTI of IN 1, both sides' MUTE of the headphones, and IN 1+2's term to the left of Mix A.
        const QList<quint16> flags{0x2103, 0x2105, 0x210A, 0x6304, 0x6404};
        constexpr quint16 term = 0x3101;
        constexpr qint32 unity = 33554432;
        constexpr qint32 interfaceTerm = 1234;
        const QByteArray t = text.toUtf8();
        const QByteArray groups = "[Input_IN1]\nInput_IN1=true\n48V=" + t + "\nMUTE=" + t + "\nANTI=" + t +
                                  "\n\n[Output_HP]\nOutput_HP=true\nMUTE=" + t +
                                  "\n\n[Mixer_IN12]\nMixer_IN12=true\nMixA_Link=true\nMixA_GAIN=0\nMixA_MUTE=" + t +
                                  "\n";
        for (const int before : {0, 1}) {
            PageProgram program("pro");
            QVERIFY(writeWorkspace("Q91/Prof", "Edited", groups));
            for (const quint16 id : flags)
                program.simulation->turnKnob(id, before);
            program.simulation->turnKnob(term, interfaceTerm);
            program.start();

            QList<int> held;
            for (const quint16 id : flags)
                held.append(program.simulation->value(id));
            const int expected = reads < 0 ? before : reads;
            QCOMPARE(held, QList<int>(flags.size(), expected));
            const int expectedTerm = reads < 0 ? interfaceTerm : (reads == 1 ? 0 : unity);
            QCOMPARE(program.simulation->value(term), expectedTerm);
            if (reads < 0 && !text.contains(','))
                QCOMPARE(ConsoleProgram::stored("Mixer_IN12", "MixA_MUTE"), text);
        }
    }

    /// IN 1's terms in Mix A, which a load held back since its fader's gain is no number, go out with the first solo
    /// of the strip that holds them: the soloed channel is heard, and stays so once the solo ends. On the Pro page, IN
    /// 1 is the left side of an unlinked strip; on the Live page, both microphones share one fader.
    void aSoloLeavesWhatALoadHeldBack_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("gainKey");
        QTest::addColumn<QString>("block"); ///< of the soloed side's buttons
        QTest::addColumn<QList<quint16>>("terms");
        QTest::newRow("Pro") << "pro"
                             << "MixA_GAINLeft"
                             << "widgetPushButtonGroup2" << QList<quint16>{0x3101, 0x3201};
        QTest::newRow("Live") << "live"
                              << "MixA_GAIN"
                              << "widgetPushButtonGroup1" << QList<quint16>{0x3101, 0x3102, 0x3201, 0x3202};
    }

    void aSoloLeavesWhatALoadHeldBack() {
        QFETCH(QString, mode);
        QFETCH(QString, gainKey);
        QFETCH(QString, block);
        QFETCH(QList<quint16>, terms);
        const QString page = mode == u"pro" ? "Q91/Prof" : "Q91/Live";
        const auto termsOn = [&terms](PageProgram& program) {
            QList<qint32> values;
            for (const quint16 id : std::as_const(terms))
                values.append(program.simulation->value(id));
            return values;
        };
        const auto start = [&](const QByteArray& gain) {
            auto program = std::make_unique<PageProgram>(mode);
            const QByteArray groups = "[Mixer_IN12]\nMixer_IN12=true\n" + gainKey.toUtf8() + '=' + gain + '\n';
            if (!writeWorkspace(page, "Edited", groups))
                qFatal("The workspace could not be written");
            for (const quint16 id : {0x3101, 0x3102, 0x3201, 0x3202})
                program->simulation->turnKnob(id, 0);
            program->start();
            return program;
        };
        // What the strip sends at 0 dB, which it shows when its gain is no number.
        const QList<qint32> shown = termsOn(*start("0"));
        const QList<qint32> silent(terms.size(), 0);
        QVERIFY(shown != silent);

        const std::unique_ptr<PageProgram> program = start("xyz");
        QCOMPARE(termsOn(*program), silent);
        QWidget& strip = *Children::named(program->page(), "Mixer_IN12");
        QCOMPARE(
            Children::named<ValueControl>(strip, mode == u"pro" ? "widgetUnlinkVSliderLeft" : "widgetLinkedVSlider")
                ->value(),
            0);
        // Where the fader stands is nobody's value, so a solo on and off leaves the interface its own.
        QAbstractButton* solo = Children::named<ButtonBlock>(strip, block)->button("SOLO");
        QTest::mouseClick(solo, Qt::LeftButton);
        program->settle();
        QCOMPARE(termsOn(*program), silent);
        QTest::mouseClick(solo, Qt::LeftButton);
        program->settle();
        QCOMPARE(termsOn(*program), silent);
        QCOMPARE(ConsoleProgram::stored("Mixer_IN12", gainKey), "xyz");
    }

    /// A field's solo count is that of its strips' SOLOs that read on, whatever count the workspace holds beside them:
    /// the Pro page's five inputs, none of them muted by the user, and OTG IN's terms in Mix A.
    void aLoadMutesWhatTheSolosSay_data() {
        QTest::addColumn<QVariantMap>("planted"); ///< "Group/Key" to a value
        QTest::addColumn<QList<int>>("mutes");    ///< of IN 1, IN 2, AUX, BT and OTG IN
        QTest::addColumn<bool>("otgInHeard");     ///< in Mix A
        const QList<int> none(5, 0);
        const QList<int> allButIn1{0, 1, 1, 1, 1};
        QTest::newRow("an input's SOLO that is no flag, counted")
            << QVariantMap{{"Input_IN1/SOLO", "yes"}, {"FieldInput/SoloState", 1}} << none << true;
        QTest::newRow("an input's SOLO off, counted")
            << QVariantMap{{"Input_IN1/SOLO", false}, {"FieldInput/SoloState", 1}} << none << true;
        QTest::newRow("an input's SOLO on, not counted")
            << QVariantMap{{"Input_IN1/SOLO", true}, {"FieldInput/SoloState", 0}} << allButIn1 << true;
        QTest::newRow("a mixer's SOLO that is no flag, counted")
            << QVariantMap{{"Mixer_AUX/MixA_SOLO", "abc"}, {"FieldMixer/MixA_SoloState", 1}} << none << true;
        QTest::newRow("a mixer's SOLO on, not counted")
            << QVariantMap{{"Mixer_AUX/MixA_SOLO", true}, {"FieldMixer/MixA_SoloState", 0}} << none << false;
    }

    void aLoadMutesWhatTheSolosSay() {
        QFETCH(QVariantMap, planted);
        QFETCH(QList<int>, mutes);
        QFETCH(bool, otgInHeard);
        const QList<quint16> muteIds{0x2105, 0x2205, 0x2305, 0x2505, 0x2705};
        const QList<quint16> otgInTerms{0x3107, 0x3108, 0x3207, 0x3208};
        constexpr qint32 interfaceTerm = 1234;
        PageProgram program("pro");
        program.start();
        for (const auto& [key, value] : planted.asKeyValueRange())
            PageProgram::store().setValue(key.section('/', 0, 0), key.section('/', 1), value);
        for (const quint16 id : muteIds)
            program.simulation->turnKnob(id, 0);
        for (const quint16 id : otgInTerms)
            program.simulation->turnKnob(id, interfaceTerm);
        program.reopenWorkspace();

        QList<int> held;
        for (const quint16 id : muteIds)
            held.append(program.simulation->value(id));
        QCOMPARE(held, mutes);
        QList<qint32> terms;
        for (const quint16 id : otgInTerms)
            terms.append(program.simulation->value(id));
        QCOMPARE(terms != QList<qint32>(terms.size(), 0), otgInHeard);
    }
};

QCC_TEST_MAIN(tst_WorkspaceAtStart)
#include "tst_WorkspaceAtStart.moc"
