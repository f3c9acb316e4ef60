#include "Simulation.h"
#include "SystemRoot.h"
#include "TestMain.h"
#include "host/HostAudioDevices.h"

#include <QRegularExpression>
#include <QSettings>

using Numbers = QList<unsigned>;
using Stage = SimulatedInterface::Stage;

namespace {

bool endpointOpens() {
    return Platform::current().hid().open(0x152A, 0x875C) != nullptr;
}

} // namespace

class tst_Platform : public QObject {
    Q_OBJECT

private slots:
    void theEnvironmentChoosesTheSimulation_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("opens");
        QTest::newRow("pro") << 3 << 0 << true;
        QTest::newRow("live") << 2 << 3 << true;
        QTest::newRow("easy") << 2 << 4 << true;
        QTest::newRow("mobile") << 1 << 0 << true;
        QTest::newRow("factory") << 3 << 0 << false;
    }

    void theEnvironmentChoosesTheSimulation() {
        QSettings().clear();
        qputenv("QCC_SIMULATE", QTest::currentDataTag());
        Platform::install(nullptr);
        auto& platform = dynamic_cast<SimulatedPlatform&>(Platform::current());
        QCOMPARE(platform.hid().init(), 0);

        QCOMPARE(platform.audioDevices().names(), QStringList{"Q91"});
        QTEST(platform.device().value(0x1101), "mode");
        QTEST(QSettings().value("Q91/PageID").toInt(), "page");
        QTEST(endpointOpens(), "opens");
        QVERIFY(!platform.hid().open(0x152A, 0x875D));
    }

    void anUpdateGoesThroughTheBootloader() {
        const Simulation simulation("factory");
        const AudioDevices& audio = Platform::current().audioDevices();
        simulation->restartInto(Stage::Bootloader);
        QTRY_COMPARE(simulation->stage(), Stage::Bootloader);
        QVERIFY(audio.names().isEmpty() && !endpointOpens());

        simulation->installFirmware("75.00.0a.00.01");
        simulation->restartInto(Stage::Application);
        QTRY_COMPARE(audio.names(), QStringList{"Q91"});
        QVERIFY(endpointOpens());
        QCOMPARE(simulation->firmwareVersion(), "75.00.0a.00.01");

        simulation->setRestartTime(std::chrono::hours(1));
        simulation->restartInto(Stage::Application);
        QCOMPARE(simulation->stage(), Stage::Absent);
    }

    void theSimulatedDeviceTakesSupportedRatesAndSizes() {
        const Simulation simulation;
        AudioDevices& audio = Platform::current().audioDevices();
        QVERIFY(audio.setSampleRate("Q91", 192000) && audio.setBufferSize("Q91", 32));
        QVERIFY(!audio.setSampleRate("Q91", 8000) && !audio.setBufferSize("Q91", 100) &&
                !audio.setSampleRate("J35", 48000));
        QCOMPARE(Numbers({audio.sampleRate("Q91"), audio.bufferSize("Q91")}), Numbers({192000, 32}));

        simulation->unplug();
        QVERIFY(audio.names().isEmpty() && audio.sampleRates("Q91").isEmpty() && !audio.setBufferSize("Q91", 64));
    }

    void theHostListsOnlyTheMakersSoundCards() {
        SystemRoot root;
        const HostAudioDevices audio;
        QCOMPARE(audio.names(), QStringList());

        root.addDevice("1-1", "QUARLIN Audio", "Q91", "sound/card2");
        root.addDevice("1-2", "Somebody Else", "Q91", "sound/card3");
        root.addDevice("1-3", "Quarlin", "Foot switch", "input/input7");
        root.write("sys/bus/usb/devices/1-4/1-4:1.0/sound/card5/uevent", {});
        QCOMPARE(audio.names(), QStringList{"Q91"});

        root.addDevice("2-1", "quarlin", "Q91", "sound/card4");
        QCOMPARE(audio.names(), QStringList({"Q91", "Q91"}));
    }

    void theHostReadsRatesAndSetsNothing() {
        SystemRoot root;
        HostAudioDevices audio;
        root.addDevice("1-1", "Quarlin", "Q91", "sound/card2");
        root.write("proc/asound/card2/stream0",
                   "Playback:\n    Channels: 10\n    Rates: 48000, 44100, 96000\n    Bits: 24\n"
                   "Capture:\n    Rates: 96000 - 192000 (continuous)\n");
        root.write("proc/asound/card2/pcm0p/sub0/hw_params", "closed\n");
        QCOMPARE(audio.sampleRates("Q91"), Numbers({44100, 48000, 96000, 176400, 192000}));
        QCOMPARE(audio.sampleRates("J35"), Numbers());
        QCOMPARE(audio.sampleRate("Q91"), 0U);

        root.write("proc/asound/card2/pcm0c/sub0/hw_params", "channels: 8\nrate: 96000 (96000/1)\nperiod_size: 128\n");
        QCOMPARE(audio.sampleRate("Q91"), 96000U);
        QCOMPARE(audio.bufferSizes("Q91"), Numbers{128});

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no device-wide sample rate"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no device-wide buffer size"));
        QVERIFY(!audio.setSampleRate("Q91", 48000) && !audio.setBufferSize("Q91", 128));
    }
};

QCC_TEST_MAIN(tst_Platform)
#include "tst_Platform.moc"
