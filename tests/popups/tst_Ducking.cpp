/*
 * Tests the ducking pop-ups of the Q91 and the J35 against a workspace and, in two tests, a
 * device. Open builds a pop-up with a freshly loaded workspace and empties the recorder, so a test
 * sees only what follows. Changes go in as clicks and dial turns, as loads of planted values, or
 * through the setters used for the device's reports; each test then compares what was announced,
 * stored and shown. Reading the announcements also removes them, so each comparison covers the
 * steps since the one before.
 */
#include "Children.h"
#include "DialS1M5.h"
#include "Gestures.h"
#include "GlobalFont.h"
#include "J35_PrivateWidget2.h"
#include "Link.h"
#include "Q91_PrivateWidget1.h"
#include "Q91_PrivateWidget1_1.h"
#include "StoredNumber.h"
#include "Styling.h"
#include "TestMain.h"
#include "TestWorkspace.h"
#include "Triples.h"
#include "UnreadTexts.h"

#include <QLineEdit>

using namespace Children;

namespace {

/// A pop-up on the screen that has loaded a new workspace.
template <typename Window>
struct Open {
    Open() {
        window.setName("Ducking").setFont(GlobalFont::font());
        window.show();
        workspace.load();
        // Drops what the first load announced, so that the tests begin with an empty record.
        triples.take();
    }

    QString changes() { return triples.takeChanges().join(' '); }
    DialS1M5* dial(const QString& key) const { return named<DialS1M5>(window, "Dial" + key); }

    // Has to be declared before the other two, which are built on it: members are made in this
    // order and destroyed in reverse.
    Window window;
    TestWorkspace workspace{{&window}};
    Triples triples{window};
};

using Q91 = Open<Q91_PrivateWidget1>;
using J35 = Open<J35_PrivateWidget2>;

// Listed in the order of their bits in the Q91's map, from bit 3 for 1_2 to bit 7 for 9_10.
const QStringList playbackPairs{"1_2", "3_4", "5_6", "7_8", "9_10"};

} // namespace

class DuckingTest : public QObject {
    Q_OBJECT

private slots:
    void aNewGroupReachesTheQ91() {
        Link<DeviceQ91> link;
        Q91 q91;
        connect(&q91.window, &PopupWindow::attributeChanged, &link.device, &DeviceQ91::in_Others_attributeChanged);
        q91.workspace.open("Other");
        // The work states are announced but have no command of their own, so nine changes make
        // only seven commands.
        QCOMPARE(q91.changes(), "Threshold=-30 Attack=200 Reduction=16 Release=1000 DuckingSwitch=0 MapIN1=255 "
                                "MapIN2=255 IN1WorkState=0 IN2WorkState=0");
        QCOMPARE(link.sent().join(' '), "4301=-30 4302=200 4303=16 4304=1000 4307=0 4305=255 4306=255");
        QCOMPARE(texts(q91.window, {"lineEdit"}), "IN 1+2");
    }

    void aNewGroupReachesTheJ35() {
        Link<DeviceJ35> link;
        J35 j35;
        connect(&j35.window, &PopupWindow::attributeChanged, &link.device, &DeviceJ35::in_Ducking_attributeChanged);
        j35.workspace.open("Other");
        // The J35 has a switch for each input, so both 7707 and 7807 go out. It has five sources
        // per input, hence a full map of 31 where the Q91 has 255.
        QCOMPARE(link.sent().join(' '), "7701=-30 7702=200 7703=16 7704=1000 7707=0 7807=0 7705=31 7706=31");
        QVERIFY(!j35.workspace.contains("Ducking", "DuckingSwitch"));
        QVERIFY(named(j35.window, "buttonSwitch")->isHidden());
    }

    void theUsersChangesAreAnnouncedAloneAndComeBack() {
        Q91 q91;
        click(q91.window, "buttonSwitch");
        // Switching on also announces the work state of both inputs, since their maps are full.
        QCOMPARE(q91.triples.take().join(','), "Ducking DuckingSwitch=1,Ducking IN1WorkState=1,Ducking IN2WorkState=1");
        Gestures::notches(q91.dial("Attack"), 1);
        QCOMPARE(q91.changes(), "Attack=210");
        click(q91.window, "IN2BT");
        // The source has bit 1: 255 - 2 = 253. The input still works, as other sources are left
        // and the switch is on.
        QCOMPARE(q91.changes(), "MapIN2=253 IN2WorkState=1");

        q91.workspace.open("Other");
        QVERIFY(isChecked(q91.window, "IN2BT") && !isChecked(q91.window, "buttonSwitch"));
        click(q91.window, "IN1AUX");
        q91.triples.take();
        q91.workspace.load();
        // The reload brings back the change made in this group, 255 - 1 = 254 for IN1, while 255
        // for IN2 shows that the first group's 253 did not come along.
        QVERIFY(q91.changes().contains("Attack=200 Reduction=16 Release=1000 DuckingSwitch=0 MapIN1=254 MapIN2=255"));
        QVERIFY(!isChecked(q91.window, "IN1AUX"));
    }

    void eachSourceHasItsBitAndAnEmptyMapDucksNothing() {
        Q91 q91;
        // Switches on without announcing, so that the work states below depend on the map alone.
        q91.window.setButtonOFFChecked(true, false, false);
        q91.window.setPlayback3_4BackIsVisible(false);
        QVERIFY(named(q91.window, "labelpb12")->isVisible() && !named(q91.window, "playback9_10IN1")->isVisible());

        // The key in the workspace is not always the button's name: IN2OTG is stored as IN2OTGIN.
        QList<std::pair<QString, QString>> buttonsAndKeys{
            {"IN2AUX", "IN2AUX"}, {"IN2BT", "IN2BT"}, {"IN2OTG", "IN2OTGIN"}};
        for (const QString& pair : playbackPairs)
            buttonsAndKeys.append({"playback" + pair + "IN2", "IN2Playback" + pair});
        int expected = 255;
        for (const auto& [button, key] : buttonsAndKeys) {
            named<QAbstractButton>(q91.window, button)->click();
            // Clears the lowest bit that is set, in the order of the list: 255, 254, 252, 248 and
            // so on to 128 and 0. Only the last step turns the work state to 0, although the
            // switch is still on.
            expected &= expected - 1;
            QCOMPARE(q91.changes(), QString("MapIN2=%1 IN2WorkState=%2").arg(expected).arg(expected ? 1 : 0));
            QCOMPARE(q91.workspace.text("Ducking", key), "false");
        }
    }

    void theSwitchFollowsStripsAndDevice() {
        Q91 q91;
        q91.window.setButtonOFFChecked(true, true, true);
        // The work states come twice, once with the switch's own change and once because the last
        // argument asks for them.
        QCOMPARE(q91.changes(), "DuckingSwitch=1 IN1WorkState=1 IN2WorkState=1 IN1WorkState=1 IN2WorkState=1");
        q91.window.setButtonOFFChecked(false, false, true);
        // With the second argument false the switch is stored but not announced; the work states
        // still follow from it.
        QCOMPARE(q91.changes(), "IN1WorkState=0 IN2WorkState=0");
        QCOMPARE(q91.workspace.text("Ducking", "DuckingSwitch"), "0");
        // Sends what has changed since the last time; an empty result shows that the quiet change
        // is not left pending.
        q91.window.updateAttribute();
        QCOMPARE(q91.changes(), "");
    }

    void theJ35SwitchesItsInputsApart() {
        J35 j35;
        click(j35.window, "buttonSwitchIN2");
        QCOMPARE(j35.changes(), "DuckingSwitchIN2=1 IN1WorkState=0 IN2WorkState=1");
        j35.window.setButtonOFFIN1Checked(true, true, true);
        // A change of the switch announces the work state of both inputs; the last argument adds
        // only that of the setter's own input.
        QCOMPARE(j35.changes(), "DuckingSwitchIN1=1 IN1WorkState=1 IN2WorkState=1 IN1WorkState=1");
        j35.window.setButtonOFFIN1Checked(false, false, true);
        QCOMPARE(j35.changes(), "IN1WorkState=0");

        j35.window.setButtonOFFIN2Checked(true, false, false);
        // Both flags are the opposite of where the buttons stand now, so a load that skipped
        // either one would be noticed.
        j35.workspace.plant("Ducking", {{"DuckingSwitchIN1", true}, {"DuckingSwitchIN2", false}});
        j35.workspace.load();
        QVERIFY(isChecked(j35.window, "buttonSwitchIN1") && !isChecked(j35.window, "buttonSwitchIN2"));
    }

    void aMapSetterMovesTheButtonOrActsAsTheUser() {
        Q91 q91;
        q91.window.setIN1OTGChecked(false, false);
        QVERIFY(!isChecked(q91.window, "IN1OTG"));
        // The quiet setter moves the button alone; the map still counts the source.
        QCOMPARE(q91.window.calculateMapValue("IN1"), 255);
        q91.window.setplayback9_10IN2Checked(false, true);
        // With true as the second argument the setter acts like a click: bit 7 goes, 255 - 128 =
        // 127. The work states are 0 because the switch is off.
        QCOMPARE(q91.changes(), "MapIN2=127 IN2WorkState=0 IN2WorkState=0");
        q91.window.setplayback1_2IN1Checked(false, true);
        // Starts from 255 and not from the button moved above: 255 - 8 = 247.
        QCOMPARE(q91.changes(), "MapIN1=247 IN1WorkState=0 IN1WorkState=0");
    }

    void theDevicesMapIsWhatTheNextChangeStartsFrom() {
        J35 j35;
        // Only the lowest five bits have a source here, so of this value just bit 0, the OTG
        // input, counts. The click below then leaves 0 and not 0b11100000.
        j35.window.setIn1(0b1110'0001, false);
        QCOMPARE(j35.changes(), "");
        QVERIFY(isChecked(j35.window, "IN1OTG") && !isChecked(j35.window, "playback7_8IN1"));
        Gestures::notches(j35.dial("Reduction"), 1);
        QCOMPARE(j35.changes(), "Reduction=17");
        click(j35.window, "IN1OTG");
        QCOMPARE(j35.changes(), "MapIN1=0 IN1WorkState=0");
    }

    void theDevicesDialValueIsWhatTheNextChangeStartsFrom() {
        J35 j35;
        j35.window.setThresholdValue(-20, false);
        // As a float this becomes 2147483648, one more than the largest int, so it has to be
        // limited before it is converted.
        j35.window.setReleaseValue(2147483647.0F, false);
        j35.window.updateAttribute();
        QCOMPARE(j35.changes(), "");
        QCOMPARE(j35.workspace.text("Ducking", "Threshold"), "-20");
        Gestures::doubleClick(j35.dial("Threshold"));
        // A double click goes back to the default. It is announced because the dial starts from
        // the device's -20.
        QCOMPARE(j35.changes(), "Threshold=-30");
    }

    /// A damaged value reaches the device as its dial shows it, from the workspace as from a report of the device.
    /// The dials take whole numbers, and of a fraction the lower; what is no number leaves a dial as it was.
    void damagedValuesAreHeldToTheirDials_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<float>("held");
        QTest::newRow("threshold above") << "Threshold"
                                         << "5" << -1.F;
        QTest::newRow("threshold far below") << "Threshold"
                                             << "-1e300" << -60.F;
        // The lower number lies further from zero here: -30.5 becomes -31, where cutting off the
        // fraction would give -30.
        QTest::newRow("threshold fraction") << "Threshold"
                                            << "-30.5" << -31.F;
        QTest::newRow("attack fraction") << "Attack"
                                         << "212.5" << 212.F;
        // 200 is what the dial shows in a new group, so this is the old value kept and not one
        // that was read.
        QTest::newRow("attack no number") << "Attack"
                                          << "nan" << 200.F;
        QTest::newRow("attack beyond") << "Attack"
                                       << "5000" << 1000.F;
        QTest::newRow("reduction fraction") << "Reduction"
                                            << "16.4" << 16.F;
        QTest::newRow("reduction no number") << "Reduction"
                                             << "x" << 16.F;
        QTest::newRow("release fraction") << "Release"
                                          << "1000.4" << 1000.F;
        QTest::newRow("reduction beyond") << "Reduction"
                                          << "99" << 30.F;
        QTest::newRow("release far beyond") << "Release"
                                            << "1e300" << 2000.F;
        QTest::newRow("release below") << "Release"
                                       << "-5" << 10.F;
    }

    void damagedValuesAreHeldToTheirDials() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(float, held);
        Q91 q91;
        q91.workspace.open("Other");
        q91.workspace.plant("Ducking", {{key, stored}});
        // Removes what opening the group announced, which would otherwise count as sent by the
        // load.
        q91.triples.take();
        q91.workspace.load();
        // One that is no number keeps its dial and is not sent, so the interface keeps its own.
        const QStringList sent = q91.triples.takeChanges().filter(QRegularExpression('^' + key + '='));
        QCOMPARE(sent,
                 StoredNumber::isNoNumber(stored) ? QStringList{} : QStringList{key + '=' + QString::number(held)});
        QCOMPARE(q91.dial(key)->value(), held);

        bool isNumber = false;
        // A text can read as a float and still be no usable report, as "nan" does, hence the
        // second test. Rows with 1e300 exceed a float and are checked from the workspace only.
        if (const float reported = stored.toFloat(&isNumber); isNumber && std::isfinite(reported)) {
            const QMap<QString, void (DuckingWindow::*)(float, bool)> reports{
                {"Threshold", &DuckingWindow::setThresholdValue},
                {"Attack", &DuckingWindow::setAttackValue},
                {"Reduction", &DuckingWindow::setReductionValue},
                {"Release", &DuckingWindow::setReleaseValue}};
            (q91.window.*reports[key])(reported, false);
            QCOMPARE(q91.workspace.text("Ducking", key), QString::number(held));
            QCOMPARE(q91.dial(key)->value(), held);
            // Must find nothing to send: the device's report, limited or not, counts as known and
            // is not echoed.
            q91.window.updateAttribute();
            QCOMPARE(q91.changes(), "");
        }
    }

    /// Neither at the load nor at a later change of another control: the device keeps its own until the user or the
    /// device sets the dial.
    void aValueThatIsNoNumberIsNotSentUntilItIsSet() {
        J35 j35;
        j35.window.setAttackValue(450, false);
        j35.workspace.plant("Ducking", {{"Attack", "fast"}, {"Release", ""}});
        j35.workspace.load();
        const QString changes = j35.changes();
        // Attack normally stands between these two, so the text shows that it was left out and
        // nothing was sent in its place.
        QVERIFY2(changes.startsWith("Threshold=-30 Reduction=16 "), qPrintable(changes));
        QVERIFY(!changes.contains("Attack=") && !changes.contains("Release="));
        QVERIFY(!j35.dial("Attack")->isKnown());
        QVERIFY(!j35.dial("Release")->isKnown());

        // Stands in for the signal of a child control, here the threshold dial.
        j35.window.in_mWidgetListAll_attributeChanged({}, "Threshold", "-20");
        QCOMPARE(j35.changes(), "Threshold=-20");
        Gestures::notches(j35.dial("Attack"), 1);
        QVERIFY(j35.dial("Attack")->isKnown());
        // Only the key is compared, since the point is that a turn makes the dial known again and
        // lets it be sent.
        QVERIFY2(j35.changes().startsWith("Attack="), "the first turn goes out");
    }

    /// A switch or a source that holds no flag keeps its button where it stands, and neither the load nor a later
    /// change of another control sends it or what follows from it: the map and the input's work state.
    void aFlagThatIsNoFlagKeepsItsButton_data() { UnreadTexts::addFlagRows(); }

    void aFlagThatIsNoFlagKeepsItsButton() {
        QFETCH(QString, stored);
        QFETCH(int, reads);
        J35 j35;
        // A first load with valid flags puts the switch on and the source off. The two differ, so
        // a kept button can be told from one reset to a fixed state.
        j35.workspace.plant("Ducking", {{"DuckingSwitchIN1", true}, {"IN1OTGIN", false}});
        j35.workspace.load();
        j35.triples.take();
        j35.workspace.plant("Ducking", {{"DuckingSwitchIN1", stored}, {"IN1OTGIN", stored}});
        j35.workspace.load();

        const bool kept = reads == UnreadTexts::Kept;
        // A kept switch is still on from the first load, while a kept source is still off, which
        // is why the two are worked out apart.
        const bool on = kept ? true : reads == UnreadTexts::On;
        const bool source = !kept && on;
        QCOMPARE(isChecked(j35.window, "buttonSwitchIN1"), on);
        QCOMPARE(isChecked(j35.window, "IN1OTG"), source);
        // The source has bit 0: the full map is 31, and without it 30.
        const QString mapIN1 = QString("MapIN1=%1").arg(source ? 31 : 30);
        const QString changes = j35.changes();
        QCOMPARE(changes.contains("DuckingSwitchIN1="), !kept);
        QCOMPARE(changes.contains("MapIN1="), !kept);
        QCOMPARE(changes.contains("IN1WorkState="), !kept);
        QVERIFY2(kept || changes.contains(QString("DuckingSwitchIN1=%1").arg(int(on))), qPrintable(changes));
        QVERIFY2(kept || changes.contains(mapIN1), qPrintable(changes));
        QVERIFY2(changes.contains("Threshold=-30"), qPrintable(changes));
        // The load must leave the stored text as it was, even where it could not be read.
        QCOMPARE(j35.workspace.text("Ducking", "IN1OTGIN"), stored);

        // A change elsewhere must not take the unread flags along either.
        j35.window.in_mWidgetListAll_attributeChanged({}, "Attack", "300");
        const QString later = j35.changes();
        QVERIFY2(!kept || (!later.contains("DuckingSwitchIN1=") && !later.contains("MapIN1=") &&
                           !later.contains("IN1WorkState=")),
                 qPrintable(later));
    }

    void defaultsFillOnlyTheGapsAndSendNothing() {
        J35_PrivateWidget2 window;
        window.setName("Ducking");
        const Triples triples(window);
        TestWorkspace workspace({&window});
        window.setAttackValue(450, false);
        window.ensureDefaults();
        QCOMPARE(triples.count(), 0);
        // The value set before stays, while Release, which had none, gets its default.
        QCOMPARE(workspace.text("Ducking", "Attack"), "450");
        QCOMPARE(workspace.text("Ducking", "Release"), "1000");
        QCOMPARE(window.calculateMapValue("IN2"), 31);
    }

    void textsFollowTheLanguage() {
        const QStringList labels{"labelTitle", "DialReductionT", "labelTitle_2", "labelIN1", "labelOTG"};
        Q91_PrivateWidget1 q91;
        J35_PrivateWidget2 j35;
        QCOMPARE(texts(q91, labels), "Ducking|Reduction|Ducking Map|IN1|OTG IN");
        for (const char* language : {"Chinese", "French"}) {
            q91.AppSettingsChanged({}, "Language", language);
            j35.AppSettingsChanged({}, "Language", language);
            // The two pop-ups share most texts but not all: in Chinese the Q91 shows "IN 1" and
            // "OTG" where the J35 keeps "IN1" and "OTG IN". French has no texts here and leaves
            // the Chinese ones.
            QCOMPARE(texts(q91, labels + QStringList{"labelBT"}), "Ducking|闪避量|闪避映射|IN 1|OTG|蓝牙");
            QCOMPARE(texts(j35, labels), "Ducking|闪避量|闪避映射|IN1|OTG IN");
        }
    }

    void theTilesNameIsStoredAndNotAnnounced() {
        Q91 q91;
        auto* name = named<QLineEdit>(q91.window, "lineEdit");
        QVERIFY(!name->isEnabled());
        name->setText("Hosts");
        // The field is disabled and setText() does not emit this signal, so the test has to do it.
        emit name->editingFinished();
        QCOMPARE(q91.workspace.text("Ducking", "ChannelName"), "Hosts");
        QCOMPARE(q91.changes(), "");
    }

    void theTileLaysOutAndCutsOnlyAnAnnouncedName() {
        Q91_PrivateWidget1_1 tile;
        tile.resize(100, 300);
        tile.show();
        const auto* name = named<QLineEdit>(tile, "lineEdit");
        QCOMPARE(name->geometry(), QRect(0, 0, 100, 30));
        QCOMPARE(named(tile, "pushButtonClose")->geometry(), QRect(72, 4, 21, 21));
        QCOMPARE(named(tile, "widgetVolumeMeter")->geometry(), QRect(15, 30, 70, 270));

        const QString tooLong = "Both microphones on the desk";
        tile.setChannelName(tooLong + '!', false);
        // A name set without an announcement stays whole, however long it is.
        QCOMPARE(name->text(), tooLong + '!');
        tile.setChannelName(tooLong, true);
        const QFont font = Styling::withPointSize(name->font(), 9);
        QVERIFY(GlobalFont::isSuitable(font, name->text(), 70));
        // One more character would no longer fit into 70 pixels, so the name was cut as late as
        // possible and not merely short enough.
        QVERIFY(!GlobalFont::isSuitable(font, tooLong.left(name->text().size() + 1), 70));
    }
};

QCC_TEST_MAIN(DuckingTest)
#include "tst_Ducking.moc"
