/*
 * Drives a device link against a simulated interface and checks what goes out, what comes in, and
 * how the link ends. The handle is opened through USBHIDAPI, apart from any device object, and
 * start() follows. From then on stop() ends the traffic but leaves the handle open, while close()
 * or destruction releases it. Most tests change the conduct of the simulated interface to make it
 * silent, stalling or failing, then count frames and disconnections. The first one puts a recorder
 * in its place to see the raw bytes.
 */
#include "Link.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QRegularExpression>

using Conduct = SimulatedInterface::Conduct;

namespace {

/// A platform whose only device writes down the bytes that it is handed.
class RecordingPlatform : public SimulatedPlatform, HidBus {
public:
    // HidBus is a private base, so the platform can be used as a bus only through this conversion
    // inside the class.
    HidBus& hid() override { return *this; }

    // Kept here and not in the endpoint, so that the bytes can still be read after the link has
    // closed and destroyed its endpoint.
    std::vector<quint8> written;

private:
    struct Endpoint : HidEndpoint {
        explicit Endpoint(std::vector<quint8>& written) : written(written) {}

        // Zero means that nothing arrived in time. The sleep uses up the timeout, so that a caller
        // polling in a loop does not spin.
        int read(std::span<quint8>, std::chrono::milliseconds timeout) override {
            std::this_thread::sleep_for(timeout);
            return 0;
        }

        // Reports the full length as written, because a smaller or negative count would look like
        // a failed write.
        int write(std::span<const quint8> report) override {
            written.insert(written.end(), report.begin(), report.end());
            return static_cast<int>(report.size());
        }

        // Refers to the platform's list, so the platform has to outlive the endpoints that it
        // opens.
        std::vector<quint8>& written;
    };

    int init() override { return 0; }
    int exit() override { return 0; }
    std::unique_ptr<HidEndpoint> open(quint16, quint16) override { return std::make_unique<Endpoint>(written); }
};

} // namespace

class tst_DeviceLink : public QObject {
    Q_OBJECT

private slots:
    void writesTheBytesOfAFrame() {
        // Declared first and so destroyed last, after the device is gone.
        const Simulation restoresThePlatform;
        const auto platform = std::make_shared<RecordingPlatform>();
        Platform::install(platform);
        DeviceQ91 device;
        QVERIFY(USBHIDAPI::openDevice(device.vendorId(), device.productId()));
        device.start();
        device.in_fieldInput_attributeChanged("Input_IN1", "GAIN", "26");
        device.sendFrame({0xAB14, -2});
        // The list of bytes has no lock, so it is read only once the link is closed.
        device.close();

        // The value goes out with its high byte first and in two's complement: 26 becomes 00 00 00
        // 1a and -2 becomes ff ff ff fe. The id stands just before it, 21 04 or ab 14.
        QCOMPARE(
            QByteArray(reinterpret_cast<const char*>(platform->written.data()), platform->written.size()).toHex(' '),
            "00 22 33 20 01 01 21 04 00 00 00 1a 00 00 66 77 "
            "00 22 33 20 01 01 ab 14 ff ff ff fe 00 00 66 77");
    }

    void dropsInvalidReportsAndReadsOn() {
        Link<DeviceQ91> link;
        // 22 33 opens a frame and 66 77, at offsets 13 and 14, ends it. The bytes between that are
        // neither id nor value are odd on purpose, since they must not matter. ff ff ff 38 is
        // -200.
        const QByteArray good = QByteArray::fromHex("22 33 99 88 77 ab 14 ff ff ff 38 55 44 66 77 00");
        for (int length = 0; length < 15; ++length)
            link.simulation->injectReport(good.first(length));
        // Spoils one marker byte at a time, so that a check that skips any of the four is noticed.
        for (const int marker : {0, 1, 13, 14})
            link.simulation->injectReport(QByteArray(good).replace(marker, 1, "x"));
        // The extra zero moves every marker by one place, so the frame must not be searched for at
        // a later offset.
        link.simulation->injectReport('\0' + good);
        QVERIFY(link.heard().empty());

        // The 15 bytes up to the end marker are enough, and whatever follows them is ignored.
        for (const QByteArray& report : {good, good.first(15), good + "overlong"})
            link.simulation->injectReport(report);
        QCOMPARE(link.heard(), SimulatedFrames(3, {0xAB14, -200}));
        QCOMPARE(link.disconnections.load(), 0);
    }

    void framesReachTheGuiThreadQueued() {
        Link<DeviceQ91> link;
        QList<int> parts;
        // With this object as the context, a signal from another thread is queued for the thread
        // of the test and waits for its event loop.
        connect(&link.device, &DeviceType1::newFrameReceived, this, [&](DeviceType1::FrameInfo frame) {
            parts = {frame.group(), frame.channel(), frame.parameter(), frame.value, frame.field, frame.operation};
        });
        link.simulation->injectFrame(0xAB14, -7);
        // Yields without processing events, so the frame has been heard while the queued call is
        // still pending.
        while (link.heardCount() == 0)
            QThread::yieldCurrentThread();
        link.device.stop();

        QVERIFY(parts.isEmpty());
        QCoreApplication::processEvents();
        // 0xAB14 splits into group 0xA, channel 0xB and parameter 0x14, hence 10, 11 and 20.
        QCOMPARE(parts, QList<int>({10, 11, 20, -7, 0x0101, 0x20}));
    }

    void stoppingWritesTheWholeQueueInOrder() {
        const Simulation simulation;
        DeviceQ91 device;
        SimulatedFrames queued;
        const auto queue = [&](int count) {
            for (int i = 0; i < count; ++i) {
                // Each value is the frame's position in the queue, 0 to 20,009, so a lost, doubled
                // or swapped frame shows in the comparison.
                queued.push_back({0x2104, static_cast<qint32>(queued.size())});
                device.sendFrame({queued.back().id, queued.back().value});
            }
        };
        // Queued before the device is even open; these frames must go out first once it starts.
        queue(10);
        QVERIFY(USBHIDAPI::openDevice(device.vendorId(), device.productId()));
        device.start();
        queue(20'000);
        device.stop();
        QCOMPARE(simulation->takeReceived(), queued);
        QVERIFY(simulation->isOpen());
    }

    void nothingPassesWhileStopped() {
        Link<DeviceQ91> link;
        link.device.stop();
        // Sent between the stop and the reconnection, so it must be dropped and not delivered
        // late: only the 3 arrives.
        link.device.sendFrame({0x2104, 88});
        link.simulation->unplug();
        link.simulation->plugIn();

        link.reconnect();
        link.device.sendFrame({0x2104, 3});
        QCOMPARE(link.sent(), QStringList{"2104=3"});
        QCOMPARE(link.disconnections.load(), 0);
    }

    void stoppingASilentDeviceIsQuick() {
        // The best of a few, because a busy machine can hold up any one of them.
        qint64 quickest = std::numeric_limits<qint64>::max();
        // The first attempt always runs, because the starting value is the largest possible. One
        // attempt under 200 ms ends the loop.
        for (int attempt = 0; attempt < 10 && quickest >= 200; ++attempt) {
            Link<DeviceQ91> link;
            link.simulation->setConduct(Conduct::Silent);
            link.sent();
            QElapsedTimer timer;
            timer.start();
            link.device.stop();
            quickest = std::min(quickest, timer.elapsed());
        }
        QVERIFY2(quickest < 200, qPrintable(QString::number(quickest)));
    }

    void stoppingGivesUpOnAWriteThatHangs() {
        Link<DeviceQ91> link;
        link.simulation->setConduct(Conduct::WritesStall);
        for (const int gain : {1, 2, 3})
            link.device.sendFrame({0x2104, gain});
        // Has to be set before close(), which logs the warning. The test also fails if the warning
        // never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("takes no more reports"));
        link.device.close();

        link.simulation->setConduct(Conduct::Normal);
        // The handle may be released only after close() has returned, once the stalled write comes
        // back, so this waits.
        QTRY_VERIFY(!link.simulation->isOpen());
        // At most the write that was hanging gets through; the frames queued behind it are given
        // up.
        QVERIFY(link.simulation.take().size() <= 1);
    }

    void aFailedWriteIsADisconnectionAndIsLoggedOnce() {
        Link<DeviceQ91> link;
        link.simulation->setConduct(Conduct::WritesFail);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed to write"));
        // The line above uses up one expected warning, so a second one, from any of the 1000
        // frames, fails the test.
        QTest::failOnWarning(QRegularExpression(".*"));
        for (int i = 0; i < 1000; ++i)
            link.device.sendFrame({0x2104, i});
        QTRY_COMPARE(link.disconnections.load(), 1);
        link.device.stop();

        // The queue of the lost connection stays lost.
        link.simulation->setConduct(Conduct::Normal);
        link.reconnect();
        QCOMPARE(link.sent(), QStringList());
        QCOMPARE(link.disconnections.load(), 1);
    }

    void unpluggingIsReportedOnce() {
        Link<DeviceQ91> link;
        link.simulation->setStreaming(true);
        link.device.in_fieldSystem_attributeChanged("MainWindow", "Auth", "1");
        QTRY_VERIFY(link.heardCount() > 100);
        link.simulation->unplug();
        QTRY_VERIFY(link.disconnections > 0);
        // Stopped before counting, so that no further report can raise the number after it is
        // compared.
        link.device.stop();
        QCOMPARE(link.disconnections.load(), 1);
        QVERIFY(!USBHIDAPI::openDevice(link.device.vendorId(), link.device.productId()));
    }

    void theRestartForAnUpdateIsNoDisconnection() {
        // The interface is gone before the stop. Only a machine that holds this thread up makes an attempt fail.
        int disconnections = 1;
        // Starts from 1 to enter the loop and ends at the first attempt without a disconnection.
        for (int attempt = 0; attempt < 10 && disconnections > 0; ++attempt) {
            Link<DeviceQ91> link;
            link.device.in_Others_attributeChanged("SettingsAbout", "UpdateFirmware", "1");
            QCOMPARE(link.simulation.take(1), QStringList{"111F=1"});
            link.device.stop();
            disconnections = link.disconnections;
            QTRY_COMPARE(link.simulation->stage(), SimulatedInterface::Stage::Bootloader);
        }
        QCOMPARE(disconnections, 0);
    }

    void closesItsOwnHandleAndNoOther() {
        const Simulation simulation;
        auto first = std::make_unique<DeviceQ91>();
        QVERIFY(USBHIDAPI::openDevice(first->vendorId(), first->productId()));
        first->start();
        first->close();
        QVERIFY(!simulation->isOpen());

        auto second = std::make_unique<DeviceQ91>();
        QVERIFY(USBHIDAPI::openDevice(second->vendorId(), second->productId()));
        second->start();
        // Destroys a device that has already closed, while the second one's handle is open. That
        // handle must survive.
        first.reset();
        second->stop();
        QVERIFY(simulation->isOpen());
        second.reset();
        QVERIFY(!simulation->isOpen());
    }

    void outlivesTheHidLibrary() {
        Link<DeviceJ35> link;
        // Shuts the library down under an open link; closing the device afterwards must still work
        // and leave no handle open.
        QCOMPARE(USBHIDAPI::exit(), 0);
        link.device.close();
        QVERIFY(!link.simulation->isOpen());
    }
};

QCC_TEST_MAIN(tst_DeviceLink)
#include "tst_DeviceLink.moc"
