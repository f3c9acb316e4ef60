/*
 * Plays firmware and software updates of the Q91 from the offer to the window that opens
 * afterwards, against a simulated device, update server and installer. A test sets the published
 * and installed versions first, then launches the program and reacts as a user would. OfferWatch
 * answers offers from a timer, so it must exist before the device connects. Triples records the
 * requests that the window hands over, and the connector's view shows the progress or failure that
 * follows. finishUpdate() covers the common end of the successful updates.
 */
#include "DeviceConnectorViewBase.h"
#include "FileDialogs.h"
#include "MessageBoxWidget5.h"
#include "Q91Program.h"
#include "SettingsStore.h"
#include "TestMain.h"
#include "Triples.h"
#include "UpdaterFactory.h"
#include "simulated/SimulatedImage.h"

#include <QCheckBox>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace {

using View = DeviceConnectorViewBase;

// Above the 74.02.33.36.22 used as the installed version below, by one in its last part.
const QString newer = "74.02.33.36.23";

/// Stands in for the user in front of every firmware offer.
class OfferWatch {
public:
    // A timer does the looking, so it also works while a dialog runs its own event loop. Each tick
    // that finds an offer counts it, so react has to close the offer: one left open would be
    // counted again at the next tick.
    explicit OfferWatch(const std::function<void(QWidget& offer)>& react) {
        mPoll.callOnTimeout([this, react] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                // The dialog must also contain the message widget, so other dialogs are neither
                // counted nor answered.
                if (window->isVisible() && qobject_cast<QDialog*>(window) && window->findChild<MessageBoxWidget5*>()) {
                    ++count;
                    react(*window);
                    // Stops after one offer per tick, since react may have closed windows that are
                    // still in the list being walked.
                    return;
                }
            }
        });
        mPoll.start(1);
    }

    // Keeps the pointer and not a copy of the name, so the text must outlive the watch. The
    // literals used here do.
    explicit OfferWatch(const char* button)
        : OfferWatch([button](QWidget& offer) { Children::click(offer, button); }) {}

    int count = 0;

private:
    QTimer mPoll;
};

/// From the hand-over to the next window.
void finishUpdate(Q91Program& program, const QString& version) {
    // A comparison that fails in here returns from this helper and not from the test, so the tests
    // call it as their last step.
    View& view = *program.connector().view();
    Q91Program::await([&] { return view.currentPage() == View::FirmwareUpdateDone; });
    Children::click(view, "PageCPushButton");
    program.awaitWindow();
    program.settle();
    QCOMPARE(program.pageIndex(), 5);
    QCOMPARE(UpdaterFirmwareQ1::instance().currentVersion(), version);
}

} // namespace

class tst_Q91Firmware : public QObject {
    Q_OBJECT

private slots:
    // The two rows with checks off differ in the last digit: 22 is left alone, while 21 lies below
    // the minimum and is offered an update regardless. In the hexadecimal rows 2a is 42 and 23 is
    // 35, so 2a is the newer one.
    void whatIsOffered_data() {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("published");
        QTest::addColumn<bool>("checks");
        QTest::addColumn<int>("offers");
        QTest::newRow("newer") << "74.02.33.36.22" << newer << true << 1;
        QTest::newRow("checks off") << "74.02.33.36.22" << newer << false << 0;
        QTest::newRow("checks off, below the minimum") << "74.02.33.36.21" << newer << false << 1;
        QTest::newRow("same") << newer << newer << true << 0;
        QTest::newRow("older, in hexadecimal") << "74.02.33.36.2a" << newer << true << 0;
        QTest::newRow("newer, in hexadecimal") << newer << "74.02.33.36.2a" << true << 1;
    }

    void whatIsOffered() {
        QFETCH(QString, installed);
        QFETCH(QString, published);
        QFETCH(bool, checks);
        QFETCH(int, offers);
        Q91Program program("pro", {{"AutoCheckForUpdates", checks}});
        // The device stays away until the published version is known. Plugged in earlier, it could
        // be compared before the server had answered, and a count of 0 would prove nothing.
        program.simulation->unplug();
        program.simulation->installFirmware(installed);
        program.simulation.platform().updateServer().offerFirmware(published);
        program.launch();
        Q91Program::await([&] { return UpdaterFirmwareQ1::offeredVersion("Q91") == published; });

        const OfferWatch user("buttonCancel");
        program.simulation->plugIn();
        program.awaitWindow();
        program.settle();
        QCOMPARE(UpdaterFirmwareQ1::instance().currentVersion(), installed);
        // The device reports its version again with every page.
        QCOMPARE(withIds(program.switchMode(SimulationSetup::Live), "111F"), QStringList{});
        QCOMPARE(user.count, offers);
    }

    void theOfferLeadsToTheNewFirmware() {
        Q91Program program("pro");
        program.simulation.platform().updateServer().offerFirmware(newer);
        const OfferWatch user([&program](QWidget& offer) {
            QCOMPARE(offer.size(), QSize(512, 386));
            // Allows two pixels in total, because centres of windows with odd and even sizes are
            // rounded differently.
            QVERIFY((offer.geometry().center() - program.window().geometry().center()).manhattanLength() <= 2);
            // The box is ticked before the button is clicked, as the button ends the offer. The
            // setting is read further down and must be off.
            offer.findChild<QCheckBox*>()->click();
            Children::click(offer, "buttonUpdate");
        });
        program.launch();
        Triples triples(program.window());
        Q91Program::await([&] { return program.connector().view()->currentPage() == View::Progress; });
        QCOMPARE(triples.take().last(), "Q91 UpdateFirmware=");
        QCOMPARE(program.simulation.take().last(), "111F=1");
        QCOMPARE(SettingsStore::value("AutoCheckForUpdates"), false);
        finishUpdate(program, newer);
    }

    void aDeviceThatNeverReturnsIsGivenUp() {
        Q91Program program("pro", {{"AutoCheckForUpdates", false}});
        program.simulation.platform().updateServer().offerFirmware(newer);
        program.start();
        // The About page is opened only once the newer version is known, so that its button has an
        // update to start.
        Q91Program::await([] { return UpdaterFirmwareQ1::offeredVersion("Q91") == newer; });
        program.simulation->setRestartTime(1h);
        // The device needs an hour and the limit is 50ms, so the watch gives up quickly. Both must
        // be set before the click that restarts the device.
        program.window().restartWatch().setReturnLimit(50ms);
        Triples triples(program.window());

        program.openSettings(3);
        Children::click(program.part("SettingsAbout"), "button3");
        // Checked without waiting: the connection stops within the click itself.
        QVERIFY(!program.window().device().isRunning());
        Q91Program::await([&] { return program.connector().mainWindow() == nullptr; });
        // The list holds the disconnection and nothing else, so no update was requested for a
        // device that did not come back.
        QCOMPARE(triples.take(), QStringList{" Disconnected=1"});
        QCOMPARE(program.connector().view()->currentPage(), View::NoDevice);
    }

    void theAboutPageHandsASoftwareUpdateOver() {
        Q91Program program("pro", {{"AutoCheckForUpdates", false}});
        program.simulation.platform().updateServer().offerSoftware("1.9.0");
        // Makes the installer fail to start, so the hand-over ends on a page that the test can
        // wait for.
        program.simulation.platform().installer().setStarts(false);
        program.start();
        Q91Program::await([] { return UpdaterSoftware::offeredVersion() == "1.9.0"; });
        Triples triples(program.window());
        program.openSettings(3);
        Children::click(program.part("SettingsAbout"), "button4");
        QCOMPARE(triples.take(), QStringList{"Q91 UpdateSoftware="});
        Q91Program::await([&] { return program.connector().view()->currentPage() == View::SoftwareInstallFailed; });
    }

    void theFactoryPageInstallsAFile() {
        const QString version = "74.02.33.36.30";
        // Declared before the program and so destroyed after it: the image stays on the disk for
        // as long as the update may read it.
        const QTemporaryDir folder;
        QFile image(folder.filePath("Q91_FW_new.bin"));
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(SimulatedImage::file("Q91", version));
        // Closing writes out what is still buffered, so the program finds the whole image.
        image.close();

        Q91Program program("factory", {{"ScaleFactor", 1.25}, {"Language", "Chinese"}});
        program.launch();
        QCOMPARE(program.pageIndex(), 1);
        QCOMPARE(program.window().minimumSize(), QSize(1375, 806));
        QCOMPARE(program.window().maximumSize(), QSize(1375, 806));
        QVERIFY(program.window().statusBar()->isHidden());

        Triples triples(program.window());
        const auto browse = [&] { Children::click(program.window(), "PageFctyPushButton2"); };
        // Choosing no file must request nothing. The dialog's title is compared in Chinese, which
        // shows that the language set above reaches it.
        QCOMPARE(FileDialogs::choose({}, browse), "选择固件文件");
        QCOMPARE(triples.count(), 0);
        FileDialogs::choose(image.fileName(), browse);
        // The request carries the path of the chosen file. A request with nothing after the equals
        // sign, as in the tests above, names no file.
        QCOMPARE(triples.take(), QStringList{"Q91 UpdateFirmware=" + image.fileName()});
        finishUpdate(program, version);
    }

    void theFactoryPageInstallsThePublishedFirmware() {
        Q91Program program("factory");
        program.simulation.platform().updateServer().offerFirmware(newer);
        program.launch();
        // Needs no file dialog: the version to expect afterwards is the one that the server
        // offers.
        Children::click(program.window(), "PageFctyPushButton1");
        finishUpdate(program, newer);
    }
};

QCC_TEST_MAIN(tst_Q91Firmware)
#include "tst_Q91Firmware.moc"
