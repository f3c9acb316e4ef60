/*
 * Drives the effect panel by setters, mouse, keys and stored values, and checks what it sends,
 * shows and stores. Rig puts the panel into a StripRig and loads it once, so a test starts from a
 * new group's values. sent() hands over the changes gathered since it was last asked, and press()
 * and key() end with it, so changes left uncollected would show up in the next comparison. load()
 * applies stored values and returns what the panel sends for them.
 */
#include "J35_PrivateWidget1.h"
#include "StripRig.h"
#include "TestMain.h"
#include "ValueControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QSlider>

#include <cmath>

namespace {

// Both names are set before the rig's first load runs.
J35_PrivateWidget1* namedPanel() {
    auto* panel = new J35_PrivateWidget1;
    panel->setName("Effect_Integration").setChannelName("Effect_Integration");
    return panel;
}

struct Rig : StripRig {
    // The base is built before newGroup, so load() already has its panel. The window is shown
    // after that, since clicks and focus need it.
    Rig() : StripRig(namedPanel()), newGroup(load()) { show(); }

    // The cast holds because the constructor passes in nothing but this type.
    J35_PrivateWidget1& panel() const { return static_cast<J35_PrivateWidget1&>(strip()); }
    // Reads the Qt property by name, so one method serves labels, buttons and line edits alike.
    QString text(const QString& name) const { return child(name)->property("text").toString(); }
    float dial(const QString& name) const { return child<ValueControl>(name)->value(); }

    QString press(const QString& name) {
        QTest::mouseClick(child(name), Qt::LeftButton);
        return sent();
    }

    QString key(const QString& name, Qt::Key key) {
        QTest::keyClick(child(name), key);
        return sent();
    }

    // Focus needs an active window and may arrive late. Returns null if it never comes.
    QLineEdit* focusTempo() const {
        auto* edit = child<QLineEdit>("lineEditTime");
        strip().activateWindow();
        edit->setFocus();
        return QTest::qWaitFor([edit] { return edit->hasFocus(); }) ? edit : nullptr;
    }

    /// Taps twice, with the clock put forward in between. Returns the longest that the beat can have been.
    qint64 tap(int beatMs) {
        // Direct children alone are searched, so that a timer inside one of the controls is not
        // taken for the panel's.
        auto* timer = strip().findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        const int window = timer->interval();
        child<QPushButton>("btnTap")->click();
        QElapsedTimer clock;
        clock.start();
        // Leaves the timer with its window less the beat, as if the beat had already gone by: for
        // 750 ms, 750 less than the full window remains.
        if (timer->isActive())
            timer->start(window - beatMs);
        child<QPushButton>("btnTap")->click();
        // start() has overwritten the interval as well. Without this, the next call would take the
        // shortened value for the whole window.
        timer->setInterval(window);
        // The real time between the taps adds to the beat, and 1 ms covers rounding: with 3 ms
        // elapsed, 750 gives 754.
        return beatMs + clock.elapsed() + 1;
    }

    // What the first load sent, kept because load() has already collected it.
    QString newGroup;
};

} // namespace

class tst_J35EffectPanel : public QObject {
    Q_OBJECT

private slots:
    void aNewGroupSendsEveryValueOnce() {
        Rig rig;
        // Feedback and Room start at 4, not 0. Time is missing because the unit is BPM.
        QCOMPARE(rig.newGroup, "Input1Level=0 Input1Dial=0 Input2Level=0 Input2Dial=0 BPM=0 Feedback=4 Delay=0 "
                               "BMPLineEdit=0 Unit=BPM PingPong=0 Channel=0 Bypass=0 ReverbType=Bypass DryWet=0 Room=4 "
                               "Decay=0 Width=0 MuteFX=0 SliderFx=0");
        QCOMPARE(rig.text("lineEditTime"), "0BPM");
        QCOMPARE(rig.dial("dialFeedback"), 4);
        QCOMPARE(rig.stored("RoomLIVE"), "4");
        // The defaults are in the store by now, and loading them must give the same values in the
        // same order.
        QCOMPARE(rig.load(), rig.newGroup);
    }

    void reportedValuesAreSilentAndSurviveALoad() {
        Rig rig;
        J35_PrivateWidget1& panel = rig.panel();
        // The last argument, false, keeps a setter from sending, which the empty sent() below
        // confirms.
        panel.setLevelValueInput1(150, false);
        panel.setLevelValueInput2(12, false);
        panel.setDialInput1(30, false);
        panel.setDialInput2(62.5, false);
        panel.setUnit("Time", false);
        panel.setUnitValue(700, false);
        panel.setValueFeedback(2, false);
        panel.setvalueDelay(17, false);
        panel.setPingpong(true, false);
        panel.setChannel(true, false);
        panel.setReverbType("LIVE", false, false);
        panel.setValueDryWet(80, false);
        panel.setValueRoom(6, false);
        panel.setValueDecay(9, false);
        panel.setValueWidth(0.7, false);
        panel.setMUTEFX(true, false);
        panel.setValueSliderFX(33, false);
        QCOMPARE(rig.sent(), "");
        // Held to its slider, and whole as the pan's dial takes it.
        QCOMPARE(rig.text("labelInputLevel1"), "+99");
        // The unit decides which of BPM and Time goes out, while the typed tempo is sent under
        // either. The pan of 62.5 has become 62.
        QCOMPARE(rig.load(), "Input1Level=99 Input1Dial=30 Input2Level=12 Input2Dial=62 Time=700 Feedback=2 Delay=17 "
                             "BMPLineEdit=0 Unit=Time PingPong=1 Channel=1 Bypass=0 ReverbType=LIVE DryWet=80 Room=6 "
                             "Decay=9 Width=0.7 MuteFX=1 SliderFx=33");
        QCOMPARE(rig.child<QSlider>("sliderInput1")->value(), 99);
        // Pans run from 0 to 100 with the centre at 50, so 62 is 12 to the right.
        QCOMPARE(rig.text("valueIN2"), "R12");
        QCOMPARE(rig.text("lineEditTime"), "700ms");
        QCOMPARE(rig.text("btnDelayChannel"), "Right");
    }

    void garbageInAWorkspaceIsHarmless() {
        Rig rig;
        // Numbers far out of range end at the nearest limit: 1e300 becomes 99 and -1e300 becomes
        // 0. In the prefix checked below, Input2Level follows Input1Level directly, so the first
        // pan was left out.
        const QString sent =
            rig.load({{"Input1Level", "1e300"}, {"Input1Dial", "nan"}, {"Delay", "-1e300"}, {"Unit", ""}});
        // The pan that is no number keeps its dial, and the device its own.
        QVERIFY2(sent.startsWith("Input1Level=99 Input2Level=0 ") && !sent.contains("Input1Dial="), qPrintable(sent));
        QCOMPARE(rig.dial("dialDryDelay"), 0);
    }

    /// Every control but the width takes whole numbers within its range; the device is sent what it shows, and a
    /// silent send below the slider shows in the text alone. A text that is no number shows that no value is known,
    /// sends nothing, and stays in the file, so that a later start does not send a value that nobody chose.
    void storedValuesAreTakenAsTheControlsTakeThem_data() {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        // The fraction is rounded down and not towards zero: -6.5 goes to -7, just as 17.5 goes to
        // 17 below.
        QTest::newRow("send fraction") << QVariantMap{{"Input1Level", -6.5}} << "Input1Level=-7"
                                       << "labelInputLevel1"
                                       << "-7";
        QTest::newRow("silence kept") << QVariantMap{{"Input2Level", "x"}} << "Input2Level"
                                      << "labelInputLevel2"
                                      << "—";
        QTest::newRow("pan fraction") << QVariantMap{{"Input2Dial", 62.5}} << "Input2Dial=62"
                                      << "valueIN2"
                                      << "R12";
        // Dropping the fraction would give 0, which is below the dial's range, so the value is
        // held at 1.
        QTest::newRow("feedback below") << QVariantMap{{"Feedback", 0.5}} << "Feedback=1"
                                        << "dialFeedback"
                                        << "1";
        QTest::newRow("delay fraction") << QVariantMap{{"Delay", 17.5}} << "Delay=17"
                                        << "dialDryDelay"
                                        << "17";
        QTest::newRow("tempo fraction") << QVariantMap{{"BPM", 95.5}} << "BPM=95"
                                        << "dialTime"
                                        << "95";
        // A typed tempo may lie above 100, where the tempo dial ends.
        QTest::newRow("typed tempo fraction") << QVariantMap{{"BMPLineEdit", 120.5}} << "BMPLineEdit=120"
                                              << "lineEditTime"
                                              << "120BPM";
        // The unit has to be stored along with it, since Time is neither sent nor shown under BPM.
        QTest::newRow("time fraction") << QVariantMap{{"Unit", "Time"}, {"Time", 700.5}} << "Time=700"
                                       << "dialTime"
                                       << "700";
        // Reverb values are stored under a key with the type's name at its end, but sent without
        // it: RoomHALL goes out as Room.
        QTest::newRow("room fraction") << QVariantMap{{"ReverbType", "HALL"}, {"RoomHALL", 3.5}} << "Room=3"
                                       << "dialRoom"
                                       << "3";
        QTest::newRow("dry/wet fraction") << QVariantMap{{"ReverbType", "LIVE"}, {"DryWetLIVE", 12.5}} << "DryWet=12"
                                          << "dialDryWet"
                                          << "12";
        QTest::newRow("decay no number") << QVariantMap{{"ReverbType", "LIVE"}, {"DecayLIVE", "x"}} << "Decay"
                                         << "dialDecay"
                                         << "—";
        QTest::newRow("pan no number") << QVariantMap{{"Input1Dial", "x"}} << "Input1Dial"
                                       << "valueIN1"
                                       << "—";
        QTest::newRow("tempo no number") << QVariantMap{{"BPM", "x"}} << "BPM"
                                         << "dialTime"
                                         << "—";
        QTest::newRow("width no number") << QVariantMap{{"ReverbType", "HALL"}, {"WidthHALL", "x"}} << "Width"
                                         << "dialWidth"
                                         << "—";
    }

    void storedValuesAreTakenAsTheControlsTakeThem() {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, sent);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        Rig rig;
        // Neither value is a default, so a control that merely kept its old state would show -∞ or
        // 7 and not the dash.
        rig.panel().setLevelValueInput2(-90, false);
        rig.panel().setValueDecay(7, false);
        // An attribute without a value is one that keeps its control and is not sent, so the device keeps its own.
        const QStringList changes = rig.load(stored).split(' ');
        QVERIFY2(sent.contains('=') ? changes.contains(sent)
                                    : changes.filter(QRegularExpression('^' + sent + '=')).isEmpty(),
                 qPrintable(sent));
        // Null for a label or line edit, whose text is then compared instead. For a dial,
        // isKnown() is asked first, because its number means nothing while the value is unknown.
        const auto* dial = rig.panel().findChild<ValueControl*>(control);
        const QString known = dial ? numberText(dial->value()) : rig.text(control);
        QCOMPARE(dial && !dial->isKnown() ? ValueControl::unknownText.toString() : known, shown);
        for (const auto& [key, value] : stored.asKeyValueRange()) {
            if (value.toString() == u"x")
                QCOMPARE(rig.stored(key), "x");
        }
    }

    void eachControlSendsItsOwnKey() {
        Rig rig;
        // Comes first because a new group is in Bypass, where the room dial is disabled.
        QCOMPARE(rig.press("btnReverbLive"), "ReverbType=LIVE");
        // One step up from a new group's values, so Feedback goes from 4 to 5 and the others from
        // 0 to 1.
        const std::pair<const char*, const char*> steps[] = {{"sliderInput1", "Input1Level=1"},
                                                             {"sliderInput2", "Input2Level=1"},
                                                             {"sliderFX", "SliderFx=1"},
                                                             {"dialIN1", "Input1Dial=1"},
                                                             {"dialIN2", "Input2Dial=1"},
                                                             {"dialDryDelay", "Delay=1"},
                                                             {"dialTime", "BPM=1"},
                                                             {"dialFeedback", "Feedback=5"},
                                                             {"dialDryWet", "DryWet=1"},
                                                             {"dialDecay", "Decay=1"}};
        for (const auto& [control, change] : steps)
            QCOMPARE(rig.key(control, Qt::Key_Up), change);
        QCOMPARE(rig.press("btnDelayPingpong"), "PingPong=1");
        QCOMPARE(rig.press("btnDelayChannel"), "Channel=1");
        QCOMPARE(rig.press("pushButtonMuteFx"), "MuteFX=1");
        // A single press that sends two attributes.
        QCOMPARE(rig.press("buttonExpand"), "Expanded=1 ProcessMode=1");

        // Each notch is worth 0.05. Going up and back down must end on a plain 0, with no rounding
        // remainder in the texts.
        for (const int notches : {1, 1, 1, -1, -1, -1})
            Gestures::notches(rig.child("dialWidth"), notches);
        QCOMPARE(rig.sent(), "Width=0.05 Width=0.1 Width=0.15 Width=0.1 Width=0.05 Width=0");
    }

    void onlyTheSendsResetOnADoubleClick() {
        Rig rig;
        // Away from 0 and silent, so that a reset can be told from no change.
        rig.panel().setLevelValueInput2(50, false);
        rig.panel().setValueSliderFX(50, false);
        rig.sent();
        // Beside the handle, where a single press would page the level first.
        auto* send = rig.child<QSlider>("sliderInput2");
        Gestures::doubleClick(send, {send->width() / 2, send->height() - 2});
        // Outlasts the double-click interval, so that a change sent late would still be caught by
        // the comparison.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QCOMPARE(rig.sent(), "Input2Level=0");
        Gestures::doubleClick(rig.child("sliderFX"));
        // This slider takes the same gesture without going back to 0.
        QVERIFY(rig.stored("SliderFx") != "0");
    }

    void reverbTypesKeepTheirOwnValues() {
        Rig rig;
        QVERIFY(!rig.child("dialRoom")->isEnabled());
        QCOMPARE(rig.press("btnReverbHall"), "ReverbType=HALL");
        QCOMPARE(rig.key("dialRoom", Qt::Key_Up), "Room=5");
        QCOMPARE(rig.press("btnReverbBypass"), "ReverbType=Bypass");
        // Pressing Bypass while it is on returns to the type that was in use before it.
        QCOMPARE(rig.press("btnReverbBypass"), "ReverbType=HALL");
        QVERIFY(rig.child<QPushButton>("btnReverbHall")->isChecked());
        QCOMPARE(rig.stored("RoomHALL"), "5");

        rig.press("btnReverbLive");
        // Turning to LIVE by its button leaves the dial at HALL's 5. With true as its second
        // argument, setReverbType() fetches LIVE's own stored value instead, which is still 4.
        QCOMPARE(rig.dial("dialRoom"), 5);
        rig.panel().setReverbType("LIVE", true, false);
        QCOMPARE(rig.dial("dialRoom"), 4);

        // A type whose stored value is no number shows that none is known when the device turns to it.
        rig.load({{"ReverbType", "LIVE"}, {"RoomHALL", "x"}});
        rig.panel().setReverbType("HALL", true, false);
        QVERIFY(!rig.child<ValueControl>("dialRoom")->isKnown());
        QCOMPARE(rig.stored("RoomHALL"), "x");

        // Loaded in Bypass, the panel has STUDIO behind it and not the HALL in use just before: it
        // sends STUDIO's decay, keeps it under Bypass too, and a press on Bypass leads to STUDIO.
        QVERIFY(rig.load({{"ReverbType", "Bypass"}, {"DecaySTUDIO", 7}}).contains("Decay=7"));
        QCOMPARE(rig.stored("DecayBypass"), "7");
        QCOMPARE(rig.press("btnReverbBypass"), "ReverbType=STUDIO");
    }

    void eachUnitKeepsItsValue() {
        Rig rig;
        // 80 belongs to BPM. Time starts at its own 0, and 80 is back once the unit is BPM again.
        rig.panel().setUnitValue(80, false);
        QCOMPARE(rig.press("btnTime"), "Unit=Time");
        QCOMPARE(rig.dial("dialTime"), 0);
        QVERIFY(!rig.child("lineEditTime")->isEnabled());
        rig.panel().AppSettingsChanged({}, "Language", "Chinese");
        // The attribute's name decides, so this must not turn the texts into English.
        rig.panel().AppSettingsChanged({}, "ScaleFactor", "English");
        QCOMPARE(rig.text("btnTime"), "时间");
        QCOMPARE(rig.press("btnTime"), "Unit=BPM");
        QCOMPARE(rig.dial("dialTime"), 80);
        QCOMPARE(rig.text("labelFeedback"), "反馈");
    }

    void aBypassedDelayIsOutOfReach_data() {
        QTest::addColumn<bool>("pingPong");
        QTest::newRow("ping-pong") << true;
        QTest::newRow("no ping-pong") << false;
    }

    void aBypassedDelayIsOutOfReach() {
        QFETCH(bool, pingPong);
        Rig rig;
        rig.panel().setPingpong(pingPong, false);
        // The same button switches the bypass on and then off, so the controls must also come
        // back.
        for (const bool bypassed : {true, false}) {
            QCOMPARE(rig.press("btnDelayBypass"), "Bypass=" + flagText(bypassed));
            for (const char* name :
                 {"dialDryDelay", "dialTime", "lineEditTime", "dialFeedback", "btnDelayPingpong", "btnTap"})
                QCOMPARE(rig.child(name)->isEnabled(), !bypassed);
            // The channel is that of the ping-pong alone.
            QCOMPARE(rig.child("btnDelayChannel")->isEnabled(), pingPong && !bypassed);
        }
        // Here the ping-pong changes while the bypass is already on. Switching it on must not open
        // the channel button.
        rig.panel().setDelayBypass(true, false);
        rig.panel().setPingpong(!pingPong, false);
        QVERIFY(!rig.child("btnDelayChannel")->isEnabled());
    }

    void twoTapsGiveATempoOrATime() {
        Rig rig;
        // 750 ms is 60000 / 750 = 80 BPM. 300 ms would be 200 BPM, which the dial holds at 100.
        for (const int beatMs : {750, 300}) {
            const qint64 longest = rig.tap(beatMs);
            const double tempo = rig.dial("dialTime");
            // The taps can only be further apart than asked, which lowers the tempo: 754 ms gives
            // 79.6, and the dial takes 79.
            QVERIFY(tempo >= std::min(100.0, std::floor(60000.0 / double(longest))));
            QVERIFY(tempo <= std::min(100.0, 60000.0 / beatMs));
            QCOMPARE(rig.sent(), "BPM=" + numberText(tempo));
            QCOMPARE(rig.text("lineEditTime"), numberText(tempo) + "BPM");
        }

        rig.press("btnTime");
        const qint64 longest = rig.tap(600);
        const int time = int(rig.dial("dialTime"));
        // One millisecond below 600 is let through for timer rounding.
        QVERIFY(time >= 599 && time <= longest);
        QCOMPARE(rig.sent(), "Time=" + numberText(time));
        QCOMPARE(rig.text("lineEditTime"), numberText(time) + "ms");
        // The pair before is used up, so this tap starts a new one and sends nothing by itself.
        QCOMPARE(rig.press("btnTap"), "");
    }

    void aTypedTempoIsStoredAndAnythingElseUndone() {
        Rig rig;
        rig.panel().setUnitValue(42, false);
        QLineEdit* edit = rig.focusTempo();
        QVERIFY(edit);
        // The unit is taken off while the field has the focus, leaving a plain number to edit.
        QCOMPARE(edit->text(), "42");
        Gestures::enter(edit, "96");
        QCOMPARE(rig.sent(), "BMPLineEdit=96");
        QVERIFY(!edit->hasFocus());

        // "nan" and "1e99" can be read as numbers, so checking that a text converts is not enough.
        // Each refusal restores the last accepted tempo.
        for (const char* text : {"fast", "nan", "-3", "1e99"}) {
            Gestures::enter(rig.focusTempo(), text);
            QCOMPARE(edit->text(), "96BPM");
        }
        // Entering and leaving the field without typing must send nothing.
        rig.focusTempo()->clearFocus();
        QCOMPARE(edit->text(), "96BPM");
        QCOMPARE(rig.sent(), "");
        QVERIFY(rig.load().contains("BMPLineEdit=96"));

        // Leaving the field accepts a typed number just as Enter does.
        rig.focusTempo()->selectAll();
        QTest::keyClicks(edit, "70");
        edit->clearFocus();
        QCOMPARE(rig.sent(), "BMPLineEdit=70");

        // The panel goes with an edit still open.
        QTest::keyClicks(rig.focusTempo(), "1");
    }

    /// Both keys are one command of the device, so the later one must be the tempo on show.
    void aLoadEndsOnTheTempoShown_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<int>("dial");
        QTest::addColumn<QString>("tempo");
        // `dial` and `tempo` differ when the typed number is beyond the dial: 120 leaves it at
        // 100, while the field keeps 120. Turning the dial replaces the typed number, so 96 and
        // one step down give 95 for both.
        QTest::newRow("typed") << "96" << false << 96 << "96";
        QTest::newRow("typed, then turned") << "96" << true << 95 << "95";
        QTest::newRow("beyond the dial") << "120" << false << 100 << "120";
        QTest::newRow("a fraction with a decimal comma") << "96,5" << false << 96 << "96";
    }

    void aLoadEndsOnTheTempoShown() {
        QFETCH(QString, typed);
        QFETCH(bool, turned);
        QFETCH(int, dial);
        QFETCH(QString, tempo);
        Rig rig;
        Gestures::enter(rig.focusTempo(), typed);
        if (turned)
            rig.key("dialTime", Qt::Key_Down);
        QCOMPARE(rig.text("lineEditTime"), tempo + "BPM");

        // Drops what typing and turning have sent, so that the next line sees the load alone.
        rig.sent();
        // The filter keeps the order of sending, so this also checks that BMPLineEdit comes after
        // BPM.
        QCOMPARE(rig.load().split(' ').filter(QRegularExpression("^(BPM|BMPLineEdit)=")).join(' '),
                 QString("BPM=%1 BMPLineEdit=%2").arg(dial).arg(tempo));
        QCOMPARE(rig.text("lineEditTime"), tempo + "BPM");
        QCOMPARE(rig.dial("dialTime"), dial);
    }

    void writesLevelsAndPans() {
        QStringList texts;
        // The lowest level is written as -∞, and levels above 0 get a plus sign.
        for (const int level : {-90, -12, 0, 5})
            texts.append(J35_PrivateWidget1::getDbText(level));
        // Distances from the centre at 50: 49.5 is L0.5. The two ends are written as a bare L and
        // R.
        for (const float pan : {0.F, 49.5F, 50.F, 100.F})
            texts.append(J35_PrivateWidget1::getTextFromValue(pan));
        QCOMPARE(texts.join(' '), "-∞ -12 0 +5 L L0.5 C R");
    }

    void placesItsControls() {
        Rig rig;
        QCOMPARE(rig.places({833, 546}, {"widget1", "sliderInput1", "sliderInput2"}),
                 "0,0,200,546 32,169,32,338 133,169,32,338");
        // Places are relative to the parent: widgetDelay is at 0 although widget2, which holds it,
        // starts at 206.
        QCOMPARE(rig.places({833, 546}, {"widget2", "widgetDelay", "widgetReverb", "buttonExpand", "btnTap"}),
                 "206,0,436,546 0,0,215,546 220,0,215,546 401,450,38,38 159,224,38,38");
    }

    /// The words beside the mix dials stay whole in the smallest panel that the window shows.
    void theMixDialsWordsFitBesideThem_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Chinese") << "Chinese";
    }

    void theMixDialsWordsFitBesideThem() {
        QFETCH(QString, language);
        Rig rig;
        rig.panel().AppSettingsChanged({}, "Language", language);
        // Called for the resizing alone, so no control is listed.
        rig.places({360, 280}, {});
        for (const QString name : {"labelDry_2", "labelDelay", "labelDry", "labelWet"}) {
            const auto* label = rig.child<QLabel>(name);
            // Spaces around a word are padding and may be cut off, so the bare word is measured.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text().trimmed()) <= label->width(),
                     qPrintable(name));
        }
    }
};

QCC_TEST_MAIN(tst_J35EffectPanel)
#include "tst_J35EffectPanel.moc"
