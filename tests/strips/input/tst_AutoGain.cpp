/*
 * Runs the automatic gain dialog, alone or from a strip's AUTO button, and checks its verdict and
 * the gain that remains afterwards. The dialog blocks its caller until it closes, so a test queues
 * a script first and then opens it. The script presses buttons, feeds levels, steps the countdown
 * by hand and has to end the dialog; after that the test compares what the strip sent and stored.
 */
#include "AppSettingsSubject.h"
#include "AutoGainS1M1.h"
#include "CircleS1M1.h"
#include "InputBench.h"
#include "SettingsStore.h"
#include "TestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

using Dialog = AutoGainS1M1;
using Levels = QList<float>;

// Buttons and texts are looked up on the current page, so a script reaches just what the user
// would see at that moment.
QWidget* page(const Dialog& dialog) {
    return dialog.findChild<QStackedWidget*>()->currentWidget();
}

void press(const Dialog& dialog, const QString& action) {
    auto* button = page(dialog)->findChild<QPushButton*>("button" + action);
    // A failed check returns from this function alone; the calling script goes on.
    QVERIFY2(button, qPrintable(action));
    QTest::mouseClick(button, Qt::LeftButton);
}

int secondsShown(const Dialog& dialog) {
    return int(page(dialog)->findChild<CircleS1M1*>()->value());
}

// Fifteen ticks are the whole countdown. Calling the slot directly spares the test the real
// seconds.
void runDown(Dialog& dialog) {
    for (int second = 0; second < 15; ++second)
        dialog.onTimerTimeout();
}

void awaitVerdict(Dialog& dialog) {
    runDown(dialog);
    // The verdict comes a little after the last tick, so the event loop has to run until the state
    // changes.
    QTRY_VERIFY(dialog.state() != Dialog::Detecting);
}

/// Has the script run inside the dialog that opens next. A failed check does not leave the dialog hanging.
void whenOpen(const std::function<void(Dialog&)>& script) {
    // The zero timer fires once the dialog's own event loop runs, which is why this has to be
    // queued before the dialog opens.
    QTimer::singleShot(0, [script] {
        // The script may destroy the dialog along with its strip. The guarded pointer is then null
        // and the check below is skipped.
        const QPointer dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        script(*dialog);
        if (dialog && dialog->isVisible()) {
            dialog->reject();
            QFAIL("The dialog was left open");
        }
    });
}

void runAuto(const InputBench& bench, const std::function<void(Dialog&)>& script) {
    whenOpen(script);
    QTest::mouseClick(bench.button("AUTO"), Qt::LeftButton);
}

void escape(Dialog& dialog) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
}

} // namespace

class AutoGainTest : public QObject {
    Q_OBJECT

private slots:
    void judgesWhatItHeard_data();
    void judgesWhatItHeard();
    void measuresAtZeroAndAppliesTheGain_data();
    void measuresAtZeroAndAppliesTheGain();
    void retriesAfreshAndSilently();
    void restoresTheGainAtEveryOtherEnding_data();
    void restoresTheGainAtEveryOtherEnding();
    void leavesTheMeasuringGainWhereNoneWasKnown();
    void changesNothingBeforeStart();
    void forgetsAnAbandonedMeasurement();
    void survivesItsStripGoingAway();
    void opensOverTheMainWindowInItsLanguage();
};

void AutoGainTest::judgesWhatItHeard_data() {
    QTest::addColumn<Levels>("levels");
    QTest::addColumn<int>("result");

    // Results are in tenths of a dB. The order of the levels does not matter, and the result is
    // not their mean: -1 to -12 average -6.5 but give -8.0.
    QTest::newRow("twelve, unsorted") << Levels{-12, -1, -7, -2, -11, -3, -4, -10, -5, -6, -9, -8} << -80;
    // Five levels above 0 among ten do not spoil the measurement; the result is the -30 of the
    // others.
    QTest::newRow("five clips") << Levels(5, 0.1F) + Levels(5, -30) << -300;
    // -23.47 dB is -234.7 tenths, and the fraction is dropped, not rounded.
    QTest::newRow("truncated") << Levels(10, -23.47F) << -234;
    // The accepted range is -70 to -6 dB with both ends included; the rows below miss it by 0.1.
    // Ten levels suffice, nine do not.
    QTest::newRow("quietest") << Levels(10, -70) << -700;
    QTest::newRow("loudest") << Levels(10, -6) << -60;
    QTest::newRow("too quiet") << Levels(10, -70.1F) << Dialog::cancelled;
    QTest::newRow("too loud") << Levels(10, -5.9F) << Dialog::cancelled;
    QTest::newRow("too few") << Levels(9, -30) << Dialog::cancelled;
}

void AutoGainTest::judgesWhatItHeard() {
    QFETCH(Levels, levels);
    QFETCH(int, result);

    whenOpen([&levels](Dialog& dialog) {
        // Levels before Start and after the verdict must not count. In the row with nine levels,
        // this one would otherwise make ten.
        dialog.sampleLevel(0);
        press(dialog, "Start");
        for (const float level : levels)
            dialog.sampleLevel(level);
        awaitVerdict(dialog);
        dialog.sampleLevel(0);
        dialog.state() == Dialog::Completed ? press(dialog, "Apply") : escape(dialog);
    });
    QCOMPARE(Dialog().exec(), result);
}

void AutoGainTest::measuresAtZeroAndAppliesTheGain_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("gain");

    // Meter levels are in tenths of a dB. The gains fit the distance to -5 dB without its
    // fraction: -30.5 leaves 25.5 and gives 25, -29.5 leaves 24.5 and gives 24.
    QTest::newRow("Live") << 2 << -80 << "3";
    QTest::newRow("Pro") << 4 << -305 << "25";
    QTest::newRow("J35") << 7 << -295 << "24";
}

void AutoGainTest::measuresAtZeroAndAppliesTheGain() {
    QFETCH(int, member);
    QFETCH(int, level);
    QFETCH(QString, gain);
    InputBench bench(member);
    bench.load();
    bench.input().setValueGAIN(40).setValueMUTE(true);

    runAuto(bench, [&](Dialog& dialog) {
        press(dialog, "Start");
        // The measurement needs an open channel at 0 dB, so Start sends both values. The stored
        // gain stays at 40, which is what a cancelled measurement returns to.
        QCOMPARE(bench.sent(), "GAIN=0 MUTE=0");
        QCOMPARE(bench.stored("GAIN"), "40");
        for (int frame = 0; frame < 12; ++frame)
            bench.microphone().setVolumeMeter(level);
        awaitVerdict(dialog);
        press(dialog, "Apply");
    });
    // Reading the sent values empties the record, so this covers what followed Start: the new gain
    // alone.
    QCOMPARE(bench.sent(), "GAIN=" + gain);
    QCOMPARE(bench.stored("GAIN"), gain);
    QVERIFY(!bench.isOn("AUTO"));
}

void AutoGainTest::retriesAfreshAndSilently() {
    InputBench bench(4);
    bench.load();
    bench.input().setValueGAIN(40);

    runAuto(bench, [&bench](Dialog& dialog) {
        const QSignalSpy starts(&dialog, &Dialog::attributeChanged);
        for (const char* action : {"Start", "Retry"}) {
            press(dialog, action);
            QCOMPARE(secondsShown(dialog), 15);
            // Nine frames are one too few, so each round fails. If Retry kept the frames of the
            // first round, the second would have 18 and succeed.
            for (int frame = 0; frame < 9; ++frame)
                bench.microphone().setVolumeMeter(-300);
            awaitVerdict(dialog);
            QCOMPARE(dialog.state(), Dialog::Failed);
        }
        // Only Start emits the signal. Retry finds the gain at 0 already, so nothing is sent until
        // Escape brings back the 40.
        QCOMPARE(starts.count(), 1);
        escape(dialog);
    });
    QCOMPARE(bench.sent(), "GAIN=0 GAIN=40");
}

void AutoGainTest::restoresTheGainAtEveryOtherEnding_data() {
    using Ending = void (*)(Dialog&);
    QTest::addColumn<Ending>("end");

    // The unary plus turns a lambda without captures into the plain function pointer that the
    // column holds.
    QTest::newRow("Cancel") << +[](Dialog& dialog) { press(dialog, "Cancel"); };
    QTest::newRow("Back") << +[](Dialog& dialog) {
        awaitVerdict(dialog);
        press(dialog, "Abandon");
    };
    QTest::newRow("Escape") << +escape;
    QTest::newRow("close button") << +[](Dialog& dialog) { dialog.findChild<QPushButton*>("titleBarClose")->click(); };
    QTest::newRow("done from outside") << +[](Dialog& dialog) { dialog.done(QDialog::Rejected); };
    QTest::newRow("hidden from outside") << +[](Dialog& dialog) { dialog.hide(); };
}

void AutoGainTest::restoresTheGainAtEveryOtherEnding() {
    using Ending = void (*)(Dialog&);
    QFETCH(Ending, end);
    InputBench bench(1);
    bench.load();
    bench.input().setValueGAIN(40);

    runAuto(bench, [&](Dialog& dialog) {
        QCOMPARE(bench.input().findChild<QDialog*>(), &dialog);
        press(dialog, "Start");
        // Twelve good frames are enough for a verdict, so the Back row gives up a completed
        // measurement while the others break off a running one.
        for (int frame = 0; frame < 12; ++frame)
            bench.microphone().setVolumeMeter(-300);
        end(dialog);
    });
    QCOMPARE(bench.sent(), "GAIN=0 GAIN=40");
    QCOMPARE(bench.stored("GAIN"), "40");
}

void AutoGainTest::leavesTheMeasuringGainWhereNoneWasKnown() {
    InputBench bench(1);
    // "abc" is no number: the load sends no gain and the dial has no value to return to.
    QVERIFY(!bench.load({{"GAIN", "abc"}}).contains("GAIN"));
    QVERIFY(!bench.dial()->isKnown());

    runAuto(bench, [&](Dialog& dialog) {
        press(dialog, "Start");
        press(dialog, "Cancel");
    });
    // The interface holds the 0 dB of the measurement, and the dial and the workspace say so; the dial's default never
    // goes out.
    QCOMPARE(bench.sent().split(' ').filter("GAIN"), QStringList{"GAIN=0"});
    QVERIFY(bench.dial()->isKnown());
    QCOMPARE(bench.dial()->value(), 0.F);
    QCOMPARE(bench.stored("GAIN"), "0");
}

void AutoGainTest::changesNothingBeforeStart() {
    InputBench bench(5);
    bench.load();
    // The dialog is created at the first press of AUTO. The run below leaves a used one behind, so
    // the later run also shows that nothing of the earlier measurement lingers.
    QVERIFY(!bench.input().findChild<QDialog*>());
    runAuto(bench, [](Dialog& dialog) {
        press(dialog, "Start");
        escape(dialog);
    });

    bench.countSolo(true);
    // Discards the mute that the counted solo has just sent, so the comparison below sees just
    // what the dialog causes.
    bench.sent();
    runAuto(bench, escape);
    QCOMPARE(bench.sent(), "");
    QVERIFY(bench.isOn("MUTE") && !bench.isOn("SOLO") && !bench.isOn("AUTO"));
}

void AutoGainTest::forgetsAnAbandonedMeasurement() {
    Dialog reused;
    // The first pass closes the dialog during the countdown, the second after the last tick, when
    // the switch to the verdict is still pending.
    for (const bool atTheLastMoment : {false, true}) {
        whenOpen([atTheLastMoment](Dialog& dialog) {
            press(dialog, "Start");
            if (atTheLastMoment)
                runDown(dialog);
            dialog.close();
        });
        reused.exec();

        whenOpen([](Dialog& dialog) {
            // Ten levels would suffice for a verdict, but without Start they are ignored and the
            // final level stays 0.
            for (int frame = 0; frame < 10; ++frame)
                dialog.sampleLevel(-30);
            QCOMPARE(dialog.getFinalSampleLevel(), 0.F);

            // Timers fire in order, so a page switch that was still pending comes before this one.
            QEventLoop loop;
            QTimer::singleShot(100, &loop, &QEventLoop::quit);
            loop.exec();
            QCOMPARE(dialog.state(), Dialog::Start);
            escape(dialog);
        });
        reused.exec();
    }
}

void AutoGainTest::survivesItsStripGoingAway() {
    InputBench bench(4);
    bench.load();

    whenOpen([&bench](Dialog& dialog) {
        press(dialog, "Start");
        // Deletes the strip, its AUTO button and the dialog while the button's click is still
        // running. The 0 dB of the measurement is the last thing sent, and the stored gain keeps
        // its 26.
        bench.deleteStrip();
    });
    bench.button("AUTO")->click();
    QCOMPARE(bench.sent(), "GAIN=0");
    QCOMPARE(bench.workspace().text("Input", "GAIN"), "26");
}

void AutoGainTest::opensOverTheMainWindowInItsLanguage() {
    QWidget mainWindow;
    mainWindow.setGeometry(100, 50, 601, 501);
    AppSettingsSubject::mInstance.setMainWindow(&mainWindow);
    SettingsStore::setValue("ScaleFactor", 1.5);
    // Removes the setting on every way out, as a failed comparison returns early and would leave
    // the scale to later tests.
    const auto unscale = qScopeGuard([] { SettingsStore::remove("ScaleFactor"); });

    const InputBench bench(2);
    bench.microphone().setAutoGainChannelString({{"English", "IN2"}, {"Chinese", "输入2"}});
    bench.input().AppSettingsChanged({}, "Language", "Chinese");
    // An unknown language changes nothing, so the dialog below opens in Chinese.
    bench.input().AppSettingsChanged({}, "Language", "Klingon");

    runAuto(bench, [&bench](Dialog& dialog) {
        // Centred on the main window with whole-number halves: 100 + (601 - 399) / 2 = 201 and 50
        // + (501 - 390) / 2 = 105.
        QCOMPARE(dialog.geometry(), QRect(201, 105, 399, 390));
        press(dialog, "Start");
        const auto* text = page(dialog)->findChild<QLabel*>();
        QCOMPARE(text->text(), "检测输入2电平中......\n请对麦克风演奏");

        dialog.onTimerTimeout();
        // Switching the language while the dialog is open replaces the text and the channel's name
        // but leaves the countdown at 14.
        bench.input().AppSettingsChanged({}, "Language", "English");
        QCOMPARE(text->text(), "Detecting IN2 level......\nPlease perform into \nthe microphone.");
        QCOMPARE(secondsShown(dialog), 14);
        escape(dialog);
    });
}

QCC_TEST_MAIN(AutoGainTest)
#include "tst_AutoGain.moc"
