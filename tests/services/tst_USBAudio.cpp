/*
 * Checks gain conversion, device listing, device settings and polling against a simulated device
 * instead of real hardware. The tests share one USBAudioAPI instance, so what one of them changes
 * in it would reach the next if it were not set up again before each. Those that need a device
 * make their own Simulation and restart, unplug or reconfigure it between calls. The poller is a
 * shared instance as well, and its reports are gathered by a signal spy.
 */
#include "Simulation.h"
#include "TestMain.h"
#include "USBAudioAPI.h"
#include "USBAudioManager.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryFile>

#include <limits>

#include <unistd.h>

using namespace std::chrono_literals;

class tst_USBAudio : public QObject {
    Q_OBJECT

    USBAudioAPI& mAudio = USBAudioAPI::mInstance;

private slots:
    // Qt Test runs this before each test function, which undoes the missing library and the
    // foreign device ID that two of the tests leave behind.
    void init() {
        mAudio.init();
        mAudio.modifyDevicePIDList({{"0x152A", "0x875C"}});
    }

    void convertsGains() {
        using Limits = std::numeric_limits<double>;
        // 0 dB is 33554432, or 2^25, and 12 dB is about 3.98 times that. The floor itself gives 0,
        // although -89.9 still gives 1073; huge values stop at 2^53, and NaN counts as silence.
        const std::pair<double, long long> cases[] = {{0, 33554432},
                                                      {12, 133582599},
                                                      {-89.9, 1073},
                                                      {-90, 0},
                                                      {1e6, 1LL << 53},
                                                      {Limits::infinity(), 1LL << 53},
                                                      {-Limits::infinity(), 0},
                                                      {Limits::quiet_NaN(), 0}};
        for (const auto& [dB, gain] : cases)
            QCOMPARE(USBAudioAPI::LogToGain(dB, -90), gain);
        QCOMPARE(USBAudioAPI::LogToGain(-60, -60), 0);

        // Ten times the gain of 0 dB is 20 dB; zero and negative gains, which have no logarithm,
        // give the floor of -90.
        QCOMPARE(USBAudioAPI::GainToLog(335544320), 20.0);
        QCOMPARE(USBAudioAPI::GainToLog(0), -90.0);
        QCOMPARE(USBAudioAPI::GainToLog(-33554432), -90.0);
    }

    void survivesAMissingLibrary() {
        const Simulation simulation;
        QVERIFY(mAudio.checkApiVersion());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to load the DFU library"));
        mAudio.init("/nowhere/libqccdfu.so");
        QVERIFY(!mAudio.checkApiVersion());
        // Listing devices works without the DFU library; only the upgrade is refused.
        QCOMPARE(mAudio.getNameOfAllDevice(), QStringList{"Q91"});
        QTest::ignoreMessage(QtWarningMsg, "Firmware upgrade failed: the DFU library is not loaded");
        QVERIFY(!mAudio.dfuLink().upgrade("image", {}));
    }

    void listsADeviceOnceInEitherStage() {
        const Simulation simulation;
        QVERIFY(!mAudio.setDeviceToActiveByName("q91"));
        QVERIFY(mAudio.setDeviceToActiveByName("Q91"));
        QCOMPARE(mAudio.getNameOfAllDevice(), QStringList{"Q91"});

        simulation->setRestartTime(0ms);
        simulation->restartInto(SimulatedInterface::Stage::Bootloader);
        QCOMPARE(mAudio.getNameOfAllDevice(), QStringList{"Q91"});
        simulation->unplug();
        QVERIFY(!mAudio.isDeviceOnline());
        simulation->plugIn();
        QVERIFY(mAudio.isDeviceOnline());

        // The device is still plugged in, but no listed ID matches it any more, so it counts as
        // offline.
        mAudio.modifyDevicePIDList({{"0x152A", "0x0001"}});
        QVERIFY(!mAudio.isDeviceOnline());
    }

    void printsWhatIsNewAmongTheBootloaders() {
        const Simulation simulation;
        simulation->setRestartTime(0ms);
        // Takes in the state before the output is redirected, so that only later changes are
        // printed to the file.
        mAudio.getNameOfAllDevice();
        QTemporaryFile output;
        QVERIFY(output.open());

        const int terminal = dup(STDOUT_FILENO);
        dup2(output.handle(), STDOUT_FILENO);
        using enum SimulatedInterface::Stage;
        // The second Bootloader changes nothing and prints nothing, which leaves one report for
        // its coming and one for its going.
        for (const auto stage : {Application, Bootloader, Bootloader, Application}) {
            simulation->restartInto(stage);
            mAudio.getNameOfAllDevice();
        }
        // Standard output is put back before anything is checked, since a failed check returns at
        // once and its report would end up in the file.
        dup2(terminal, STDOUT_FILENO);
        close(terminal);

        QVERIFY(output.seek(0));
        QCOMPARE(output.readAll(),
                 "Enumerating DFU devices: 1 found\nDFU device 1: Q91\nEnumerating DFU devices: 0 found\n");
    }

    void findsDuplicates() {
        const Simulation simulation;
        QStringList names{"stale"};
        QVERIFY(!mAudio.isDeviceDuplicate(names));
        QCOMPARE(names, QStringList());

        // Each repeated name is given once and in sorted order, whatever the order of the devices;
        // "Single" is left out.
        simulation.platform().audioDevices().setOtherDevices({"Q91", "A1", "Single", "Q91", "A1"});
        QVERIFY(mAudio.isDeviceDuplicate(names));
        QCOMPARE(names, (QStringList{"A1", "Q91"}));
    }

    void refusesSettingsThatCannotBeMade() {
        const Simulation simulation;
        mAudio.setDeviceToActiveByName("Q91");
        QTest::ignoreMessage(QtWarningMsg, "Sample rate 12345 is not supported by the active device");
        QVERIFY(!mAudio.setSampleRateOfActiveDevice(12345));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("设置BufferSize失败"));
        QVERIFY(!mAudio.setBufferSizeOfActiveDevice(7));

        simulation->unplug();
        QTest::ignoreMessage(QtWarningMsg, "Failed to get AudioObjectID for device \"Q91\"");
        QVERIFY(!mAudio.setSampleRateOfActiveDevice(48000));
    }

    void pollerReportsEverythingAtFirstAndThenChanges() {
        const Simulation simulation;
        mAudio.setDeviceToActiveByName("Q91");
        QVERIFY(mAudio.setSampleRateOfActiveDevice(96000));
        QVERIFY(mAudio.setBufferSizeOfActiveDevice(64));
        USBAudioManager& poller = USBAudioManager::instance();
        QSignalSpy changes(&poller, &USBAudioManager::attributeChanged);

        poller.start();
        // The first report is made within start() itself, so no event loop has to run before this
        // comparison; the later change does need one.
        QCOMPARE(changes, (QList<QVariantList>{{"SampleRate", "96000"}, {"BufferSize", "64"}, {"SafeMode", "0"}}));
        changes.clear();
        QVERIFY(mAudio.setBufferSizeOfActiveDevice(1024));
        QTRY_COMPARE(changes, (QList<QVariantList>{{"BufferSize", "1024"}}));

        poller.stop();
        // Starting again reports all three attributes although none has changed, as the poller
        // does not hold on to its last values across a stop.
        changes.clear();
        poller.start();
        poller.stop();
        QCOMPARE(changes.size(), 3);
    }
};

QCC_TEST_MAIN(tst_USBAudio)
#include "tst_USBAudio.moc"
