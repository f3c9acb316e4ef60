/*
 * Runs the connector on the host platform while two things beneath it are replaced: a tree of
 * files that lists the devices, and the hidapi functions defined here, which forward to the
 * simulation's bus. Each test fills a SystemRoot, starts a Program through startOnTheHost, then
 * changes the tree and waits for the connector to notice.
 */
#include "Program.h"
#include "SystemRoot.h"
#include "TestMain.h"
#include "USBAudioAPI.h"
#include "host/HostPlatform.h"

#include <QNetworkProxy>

#include <hidapi.h>

using View = DeviceConnectorViewBase;

// This program brings its own hidapi, which leads to the simulated interface and to nothing that is plugged into the
// computer. Everything above it is the host's.

namespace {

// Borrowed, not owned. startOnTheHost sets it, which must happen before anything calls hid_open.
HidBus* busBehindHidapi = nullptr;

} // namespace

struct hid_device_ {
    std::unique_ptr<HidEndpoint> endpoint;
};

int hid_init() {
    return 0;
}

int hid_exit() {
    return 0;
}

hid_device* hid_open(unsigned short vendor_id, unsigned short product_id, const wchar_t* /*serial_number*/) {
    std::unique_ptr<HidEndpoint> endpoint = busBehindHidapi->open(vendor_id, product_id);
    // Ownership passes to the raw handle until hid_close deletes it. Null tells the caller that
    // nothing was opened.
    return endpoint ? new hid_device{std::move(endpoint)} : nullptr;
}

void hid_close(hid_device* dev) {
    delete dev;
}

int hid_read_timeout(hid_device* dev, unsigned char* data, size_t length, int milliseconds) {
    return dev->endpoint->read({data, length}, std::chrono::milliseconds(milliseconds));
}

int hid_write(hid_device* dev, const unsigned char* data, size_t length) {
    return dev->endpoint->write({data, length});
}

/// The connector on the host platform, over a tree of files that stands for the kernel's.
class tst_HostPlatform : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        qunsetenv("QCC_SIMULATE");
        // Nobody listens there, so the update check fails without leaving this computer.
        QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", 1});
    }

    void passesOverWhatIsNoReadableInterface() {
        // Declared before the Program, so the tree is destroyed after it.
        SystemRoot root;
        root.addDevice("1-1", "Somebody Else", "Q91", "sound/card1");
        root.addDevice("1-2", "Quarlin", "Q91", "input/input7");
        // Each round spoils one thing: the maker's file of 2-1, the product's file of 2-2, and the
        // whole folder of 2-3.
        for (const auto& [port, part] : {std::pair{"2-1", "/manufacturer"}, {"2-2", "/product"}, {"2-3", ""}}) {
            root.addDevice(port, "Quarlin", "Q91", "sound/card2");
            root.makeUnreadable(SystemRoot::folderOf(port) + part);
        }
        Program program;
        startOnTheHost(program);
        QCOMPARE(program.page(), View::NoDevice);
        QCOMPARE(USBAudioAPI::mInstance.getNameOfAllDevice(), QStringList());

        // The maker's name matches despite its capitals and the extra word, and the unreadable
        // entries have not stopped the polling.
        root.addDevice("3-1", "QUARLIN Audio", "Q91", "sound/card3");
        QCC_AWAIT(program.isConnected());
    }

    void connectsToExactlyOneInterfaceUntilItGoes() {
        SystemRoot root;
        root.addDevice("1-1", "Quarlin", "Q91", "sound/card1");
        root.addDevice("1-2", "Quarlin", "Q91", "sound/card2");
        // Belongs to card2, the interface that stays, so the 96000 read below shows that the rate
        // follows the remaining card.
        root.write("proc/asound/card2/pcm0p/sub0/hw_params", "rate: 96000 (96000/1)\n");
        Program program;
        startOnTheHost(program);
        QCOMPARE(program.page(), View::SeveralDevices);
        QVERIFY(!program.window());

        root.removeDevice("1-1");
        QCC_AWAIT(program.isConnected());
        QCOMPARE(program.simulation.take(1).first(), "1101=1");
        QCOMPARE(USBAudioAPI::mInstance.getSampleRateOfActiveDevice(), 96000U);

        root.removeDevice("1-2");
        // The tree and the bus behind hidapi are separate, so the interface has to leave both.
        program.simulation->unplug();
        QCC_AWAIT(!program.window());
        QCOMPARE(program.page(), View::NoDevice);
        QVERIFY(program.connector().isVisible());
    }

private:
    /// Returns after the first poll.
    static void startOnTheHost(Program& program) {
        busBehindHidapi = &program.simulation.platform().hid();
        Platform::install(nullptr);
        QVERIFY(dynamic_cast<HostPlatform*>(&Platform::current()));

        program.launcher->start();
        // The refused proxy from initTestCase leads to this page, and the click moves on from it.
        QCOMPARE(program.page(), View::NetworkError);
        program.click("Page7PushButton1");
    }
};

QCC_TEST_MAIN(tst_HostPlatform)
#include "tst_HostPlatform.moc"
