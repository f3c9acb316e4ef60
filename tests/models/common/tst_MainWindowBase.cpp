/*
 * Takes a bare main window through authentication, heartbeats, frame counting and retirement, and
 * checks what it does and in which order. The evidence is the window's `calls` list, to which the
 * first test adds the announced attributes, and the triples that leave the window. Where a test
 * needs a device, it sets up the simulated one before the window, so the device outlives the
 * window. Answers and timeouts arrive through the event loop, so those checks wait for a
 * condition.
 */
#include "AppSettingsSubject.h"
#include "BareMainWindow.h"
#include "Simulation.h"
#include "TestMain.h"
#include "Triples.h"
#include "WatchedHid.h"

#include <QElapsedTimer>

namespace {

// An upper bound and not a delay: a wait ends as soon as its condition holds.
constexpr int patienceMs = 30'000;

} // namespace

class tst_MainWindowBase : public QObject {
    Q_OBJECT

private slots:
    void anAnswerBringsTheWindowUpInOrder() {
        const Simulation simulation;
        auto window = std::make_unique<BareMainWindow>();
        // Writes into the window's own list, so that attributes and calls can be compared in one
        // order.
        const auto record = [&](const QString&, const QString& attribute, const QString& value) {
            if (!attribute.startsWith("Change"))
                window->calls.append(attribute + '=' + value);
        };
        // The window is the context of both connections, so they end with it. The second sender is
        // static and lives on, and the recorder reaches the window through a pointer that is reset
        // below.
        connect(window.get(), &MainWindow_Base::attributeChanged, window.get(), record);
        connect(&AppSettingsSubject::mInstance, &AppSettingsSubject::attributeChanged, window.get(), record);

        window->startDeviceAuthentication();
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), patienceMs);
        // What came before the result, or after the eighth entry, is not compared.
        QCOMPARE(window->calls.mid(window->calls.indexOf("result 3"), 8),
                 QStringList({"result 3", "ModifyLanguage=English", "ModifyScaleFactor=1.5", "SampleRate", "BufferSize",
                              "SafeMode", "HeartBeat", "AuthResult=Success"}));
        QCOMPARE(AppSettingsSubject::mInstance.mainWindow(), window.get());

        // The static subject must let go of the window, or it would keep a dangling pointer.
        window.reset();
        QCOMPARE(AppSettingsSubject::mInstance.mainWindow(), nullptr);
    }

    void aSilentDeviceIsAskedTenTimes() {
        const Simulation simulation;
        simulation->setConduct(SimulatedInterface::Conduct::Silent);
        BareMainWindow window;
        Triples triples(window);
        QElapsedTimer clock;
        clock.start();

        window.startDeviceAuthentication();
        QTRY_COMPARE_WITH_TIMEOUT(triples.count(), 1, patienceMs);
        // Failure must not be reported before the ten requests have had their time.
        QVERIFY(clock.elapsed() > 4700);
        QCOMPARE(triples.take(), QStringList{" AuthResult=Failed"});
        QCOMPARE(simulation.take(10), QStringList(10, "1101=1"));
        QCOMPARE(window.calls.last(), "result 0");
        QVERIFY(!window.isVisible());
    }

    void anEndpointThatNeverOpensIsWatchedThroughItsAudioDevice() {
        const auto platform = WatchedHid::install({.factoryFresh = true});
        BareMainWindow window;
        Triples triples(window);

        window.startDeviceAuthentication();
        // Compared without a wait, so all 201 attempts happen inside the call above. The result is
        // -1, yet the window reports success and shows itself.
        QCOMPARE(platform->openAttempts, 201);
        QCOMPARE(window.calls, QStringList{"result -1"});
        QCOMPARE(triples.take(), QStringList{" AuthResult=Success"});
        QVERIFY(window.isVisible());

        platform->device().unplug();
        QTRY_VERIFY_WITH_TIMEOUT(triples.count() > 0, patienceMs);
        QCOMPARE(triples.take().first(), " Disconnected=1");
        QCOMPARE(window.calls.value(1), "disconnected");
    }

    void aLostHeartBeatIsReportedAndDisconnectsNothing() {
        BareMainWindow window;
        const Triples triples(window);
        window.resetHeartBeat();
        window.in_mTimerHeartBeat_timeout();
        window.in_mTimerHeartBeat_timeout();
        QCOMPARE(window.calls, QStringList({"HeartBeat", "timeout", "HeartBeat"}));
        QCOMPARE(triples.count(), 0);
    }

    void theHeartBeatRepeatsOnlyWhereItIsEnabled() {
        BareMainWindow without;
        without.mHeartBeatEnabled = false;
        without.setAuthResult(1);
        BareMainWindow with;
        with.setAuthResult(1);
        // The enabled window serves as the clock: once it has beaten twice, the other,
        // authenticated before it, has had time to repeat too.
        QTRY_VERIFY_WITH_TIMEOUT(with.calls.count("HeartBeat") > 1, patienceMs);
        QVERIFY(!without.calls.contains("HeartBeat"));
    }

    void framesAreCountedOnlyWhileTheRateIsShown() {
        BareMainWindow window;
        window.increaseFrameTick();
        window.showFrameRate();
        window.increaseFrameTick();
        // Of the two ticks, the one before the rate was shown is not counted, hence 1. The second
        // timeout reads 0 because the count starts afresh.
        for (const char* line : {"FPS:  1", "FPS:  0"}) {
            QTest::ignoreMessage(QtInfoMsg, line);
            window.in_mTimerFrameRate_timeout();
        }
    }

    void aRetiredWindowStaysAway() {
        const Simulation simulation;
        BareMainWindow window;
        window.startDeviceAuthentication();
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), patienceMs);
        const Triples triples(window);

        window.retire();
        // A result that comes late must not bring the retired window back.
        window.setAuthResult(3);
        QVERIFY(!window.isVisible());
        QVERIFY(!simulation->isOpen());
        QCOMPARE(AppSettingsSubject::mInstance.mainWindow(), nullptr);
        QCOMPARE(triples.count(), 0);
    }

    void aWindowThatIsRetiredWhileItChoosesItsPageStaysAway() {
        struct Interrupted : BareMainWindow {
            // Retires in the middle of setAuthResult(), which must notice this once the hook
            // returns.
            void onAuthResult(int) override { retire(); }
        } window;
        const Triples triples(window);

        window.setAuthResult(3);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.calls, QStringList());
        QCOMPARE(triples.count(), 0);
    }
};

QCC_TEST_MAIN(tst_MainWindowBase)
#include "tst_MainWindowBase.moc"
