/*
 * Starts the program on a workspace holding fractions, out-of-range numbers and a word where a
 * number belongs, and checks that the simulated interface and the control on screen agree on the
 * result. Each data row names a mode, a page, the text of the file and a list of expectations. The
 * test writes the file, opens it twice and lets the program settle, then reads each expectation
 * once from the simulation and once from the widget.
 */
#include "PageProgram.h"
#include "TestMain.h"
#include "ValueControl.h"
#include "WrittenWorkspace.h"

namespace {

/// What a control shows: a dial's or a slider's value, or a text.
QString shown(PageProgram& program, const QString& path) {
    QWidget& control = program.part(path);
    // The cast comes first because a ValueControl gives its number through value(). Other widgets
    // are read by property name, and one that lacks the chosen property yields an empty text.
    if (const auto* dial = qobject_cast<ValueControl*>(&control))
        return numberText(dial->value());
    return control.property(control.inherits("QAbstractSlider") ? "value" : "text").toString();
}

} // namespace

class tst_HandEditedDials : public QObject {
    Q_OBJECT

private slots:
    void aHandEditedValueReachesTheInterfaceAsItsControlShowsIt_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("groups");
        // Each entry is the id of a command, what the interface holds under it, and a control that shows it.
        QTest::addColumn<QStringList>("expected");

        // The fractions are expected to round down, not to the nearest number: -6.3 gives -7 and
        // 212.5 gives 212. A threshold of 88 comes out as 0, an attack of 0 as 1, and the word
        // loud as -90. 4602 is set in the Compressor group but read from a label in
        // Effect_Integration.
        QTest::newRow("Live") << "live"
                              << "Q91/Live"
                              << QByteArray("[Ducking]\nDucking=true\nThreshold=-30.5\nAttack=212.5\nReduction=16.4\n"
                                            "Release=1000.4\n\n"
                                            "[Effect_Integration]\nEffect_Integration=true\nAuxLevel=-6.3\n"
                                            "OtgLevel=loud\nReverbType=STUDIO\nReverbStudio=0.5\n\n"
                                            "[Compressor]\nCompressor=true\nThreshold=88\nAttack=0\n")
                              << QStringList{"4301=-31 Ducking/DialThreshold",
                                             "4302=212 Ducking/DialAttack",
                                             "4303=16 Ducking/DialReduction",
                                             "4304=1000 Ducking/DialRelease",
                                             "4403=-7 Effect_Integration/sliderAux",
                                             "4405=-90 Effect_Integration/sliderOtg",
                                             "4409=1 Effect_Integration/dialRoom",
                                             "4602=0 Effect_Integration/labelThresholdValue",
                                             "4604=1 Compressor/Attack"};
        QTest::newRow("Easy") << "easy"
                              << "Q91/Tyro"
                              << QByteArray("[Effect]\nEffect=true\nNCType=OFF\nReverbType=STU\nDryWet=12.5\n")
                              << QStringList{"4408=12 PageTyro/Effect/DialReverb"};
        // The reverb keys end in the chosen type, so with ReverbType=HALL it is RoomHALL=3.5 that
        // gives 3.
        QTest::newRow("J35") << "j35"
                             << "J35/Prof"
                             << QByteArray("[Ducking]\nDucking=true\nThreshold=-30.5\nAttack=212.5\n\n"
                                           "[Effect_Integration]\nEffect_Integration=true\nInput1Dial=62.5\n"
                                           "ReverbType=HALL\nRoomHALL=3.5\nDryWetHALL=12.5\n")
                             << QStringList{"7701=-31 Ducking/DialThreshold", "7702=212 Ducking/DialAttack",
                                            "8105=62 Effect_Integration/dialIN1", "8602=3 Effect_Integration/dialRoom",
                                            "8603=12 Effect_Integration/dialDryWet"};
    }

    /// The workspace is there before the program starts. The first load leaves the effects to the interface, which
    /// reports its own state, so the file is written once more and opened again, as the head bar opens it.
    void aHandEditedValueReachesTheInterfaceAsItsControlShowsIt() {
        QFETCH(QString, mode);
        QFETCH(QString, page);
        QFETCH(QByteArray, groups);
        QFETCH(QStringList, expected);
        PageProgram program(mode);
        const QString name = mode == u"easy" ? "configFile" : "Written by hand";
        QVERIFY(writeWorkspace(page, name, groups));
        program.start();
        WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
        QCOMPARE(workspaces.openWorkspaceName(), name);
        // The workspace is closed before its file is replaced, so the second opening reads the new
        // text.
        workspaces.closeWorkspace();
        QVERIFY(writeWorkspace(page, name, groups));
        QVERIFY(workspaces.modifyWorkspace(name, WorkspaceSubject::EditDirectly));
        program.settle();

        QStringList held;
        QStringList wanted;
        for (const QString& entry : std::as_const(expected)) {
            const QString command = entry.section(' ', 0, 0);
            const QString path = entry.section(' ', 1);
            // The id is hexadecimal, so "4301" is 0x4301.
            const quint16 id = command.section('=', 0, 0).toUShort(nullptr, 16);
            // One expected number checks both ends: "4301=-31 Ducking/DialThreshold" is wanted as
            // "4301=-31 -31", the interface's value followed by the control's.
            held.append(Simulation::text(id, program.simulation->value(id)) + ' ' + shown(program, path));
            wanted.append(command + ' ' + command.section('=', 1));
        }
        QCOMPARE(held, wanted);
    }
};

QCC_TEST_MAIN(tst_HandEditedDials)
#include "tst_HandEditedDials.moc"
