/*
 * Checks the connector from the update check at the start to the download and writing of software
 * and firmware. Each test makes a Program, which clears the settings and brings its own simulated
 * server, device and installer, then sets the server's conduct, starts the launcher and follows
 * the pages. Settings and offers are put in place after the Program is made and before start().
 * Requests of a main window are imitated by emitting its attributeChanged signal. Pages that come
 * up later, as work goes on, are awaited with QCC_AWAIT.
 */
#include "Program.h"
#include "SettingsStore.h"
#include "TestMain.h"
#include "Triples.h"
#include "USBAudioAPI.h"
#include "UpdateReports.h"
#include "UpdaterFactory.h"
#include "simulated/SimulatedImage.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace std::chrono_literals;
using View = DeviceConnectorViewBase;
using Conduct = SimulatedUpdateServer::Conduct;

/// The update check, the update pages and the requests of a main window.
class tst_ConnectorUpdates : public QObject {
    Q_OBJECT

private slots:
    void theCheckAtTheStart_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("offer");
        QTest::newRow("beta") << "1.9.2"
                              << "Available version : V1.9.2 Beta";
        // Versions are compared number by number: 1.10.0 is newer than 1.8.0, although as text it
        // would sort before it.
        QTest::newRow("two digits") << "1.10.0"
                                    << "Available version : V1.10.0";
        QTest::newRow("same") << "1.8.0"
                              << "";
        QTest::newRow("older") << "1.7.9"
                               << "";
    }

    void theCheckAtTheStart() {
        QFETCH(QString, version);
        QFETCH(QString, offer);
        // With no device plugged in, the connector stays on the NoDevice page once there is
        // nothing to offer.
        Program program({.pluggedIn = false});
        program.server().offerSoftware(version);
        program.launcher->start();
        // The page is compared without waiting, so the check must be over when start() returns.
        QCOMPARE(program.page(), offer.isEmpty() ? View::NoDevice : View::UpdateOffer);
        if (!offer.isEmpty()) {
            QCOMPARE(program.text("Page6Label1"), offer);
            QCOMPARE(program.text("Page6Label2"), "Current version : V1.8.0");
        }
    }

    void withoutTheCheckTheManifestComesSilently() {
        Program program({.pluggedIn = false});
        // Has to follow the making of the Program, whose constructor clears the settings.
        SettingsStore::setValue("AutoCheckForUpdates", false);
        program.server().offerSoftware("3.0.0");
        program.launcher->start();
        // The manifest is fetched even with the check turned off, so the offered version becomes
        // known, but the page does not change. The fetch goes on after start(), hence the wait.
        QCC_AWAIT(UpdaterSoftware::offeredVersion() == "3.0.0");
        QCOMPARE(program.page(), View::NoDevice);
    }

    void withoutTheDfuLibraryThereIsNoWayOn() {
        Program program;
        SettingsStore::setValue("AutoCheckForUpdates", false);
        // A folder without the library takes the place of the real one before the start. The offer
        // page then comes up although the check is off, and declining it leads to DriverNeeded and
        // not to a main window.
        USBAudioAPI::mInstance.init("/nowhere");
        program.launcher->start();
        QCOMPARE(program.page(), View::UpdateOffer);
        program.click("Page6PushButton1");
        QCOMPARE(program.page(), View::DriverNeeded);
        QVERIFY(!program.window());
    }

    void aFailedCheckIsCancelled() {
        // The deadline of one second bounds the Trickles case, in which the reply arrives too
        // slowly; start() does not return before the check has ended.
        UpdaterBase::setManifestLimits({.maxBytes = 1 << 20, .deadline = 1s});
        for (const Conduct conduct : {Conduct::NoNetwork, Conduct::NoJson, Conduct::Trickles}) {
            Program program;
            program.server().setConduct(conduct);
            program.launcher->start();
            QCOMPARE(program.page(), View::NetworkError);
            QVERIFY(!program.window());

            // The box starts out checked: the first click stores false and the second true, so the
            // setting is on again when the check is cancelled.
            for (const bool checks : {false, true}) {
                program.click("Page7CheckBox");
                QCOMPARE(SettingsStore::value("AutoCheckForUpdates").toBool(), checks);
            }
            program.click("Page7PushButton1");
            QCC_AWAIT(program.isConnected());
        }
    }

    void aFailedCheckIsRetried() {
        Program program;
        program.server().setConduct(Conduct::NotFound);
        program.launcher->start();
        program.click("Page7PushButton2");
        // Unlike the check at the start, a retry runs on after the click: the checking page shows
        // first, and its outcome has to be awaited.
        QCOMPARE(program.page(), View::CheckingForUpdates);
        QCC_AWAIT(program.page() == View::NetworkError);

        program.server().setConduct(Conduct::Normal);
        program.click("Page7PushButton2");
        QCC_AWAIT(program.isConnected());
        QCOMPARE(program.page(), View::Connecting);
    }

    void everyControlReportsItsTriple() {
        Program program({.pluggedIn = false});
        program.launcher->start();
        View& view = *program.connector().view();
        // Cuts the view off from the connector, so that a click is recorded but does not start a
        // download or change the page while the loop goes through them.
        view.disconnect(&program.connector());
        Triples triples(view);
        for (int page = View::NoDevice; page <= View::lastPage; ++page) {
            view.showPage(page);
            for (const QAbstractButton* button : view.findChildren<QAbstractButton*>()) {
                // Each page shows its own buttons, so the visible ones are those of the page just
                // shown.
                if (button->isVisible())
                    program.click(button->objectName());
            }
        }
        // The reports come in page order. Taking out "Update=" shortens "Page6 Update=Cancel" to
        // "Page6 Cancel".
        QCOMPARE(triples.take().join(", ").remove("Update="),
                 "Page6 Cancel, Page6 UpdateSoftware, Page6 AutoCheckOFF, Page7 Cancel, Page7 RetryFetch, "
                 "Page7 AutoCheckOFF, Page9 Cancel, Page9 RetryDownloadSoftware, Page9 AutoCheckOFF, PageA Cancel, "
                 "PageA RetryDownloadFirmware, PageB Cancel, PageC Cancel, PageD Cancel");
    }

    void softwareIsDownloadedForAMainWindow() {
        Program program;
        program.server().offerSoftware("1.9.0");
        // Makes the installer fail to start, which matters only after the second download.
        program.simulation.platform().installer().setStarts(false);
        program.launcher->start();
        program.click("Page6PushButton1");
        QCC_AWAIT(program.isConnected());

        // Set after the connection, so that the check at the start still finds the offer and only
        // the download fails.
        program.server().setConduct(Conduct::NotFound);
        emit program.window()->attributeChanged("Q91", "UpdateSoftware", {});
        QCOMPARE(program.page(), View::Progress);
        QCC_AWAIT(program.page() == View::SoftwareDownloadFailed);
        QVERIFY(!program.window());

        // A whole download that this system cannot install is not told as a failed download, and has no Retry, which
        // would only download it again to fail in the same way.
        program.server().setConduct(Conduct::Normal);
        program.click("Page9PushButton2");
        QCOMPARE(program.page(), View::Progress);
        QCC_AWAIT(program.page() == View::SoftwareInstallFailed);
        // The failed first download did not reach the installer; the one request comes from the
        // complete download after the retry.
        QCOMPARE(program.simulation.platform().installer().requests().size(), 1);
        QCOMPARE(program.text("PageDLabel"), "The update was downloaded, but it could not be installed.");
        QStringList buttons;
        for (const QAbstractButton* button : program.connector().view()->findChildren<QAbstractButton*>()) {
            if (button->isVisible())
                buttons.append(button->text());
        }
        QCOMPARE(buttons, QStringList{"Ok"});
        program.click("PageDPushButton");
        QCC_AWAIT(program.isConnected());
    }

    void firmwareFromAFileIsWrittenOnceTheWindowIsGone() {
        Program program;
        const QTemporaryDir folder;
        QFile file(folder.filePath("Q91_FW_new.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(SimulatedImage::file("Q91", "74.02.33.36.30"));
        file.close();
        program.launcher->start();
        QCC_AWAIT(program.isConnected());

        // The pointer becomes null when the window is destroyed, which lets the lambda below tell
        // whether the window still exists.
        const QPointer window = program.window();
        QElapsedTimer sinceLastReport;
        bool windowOutlivedTheStart = false;
        const QObject listener;
        // The listener is the context of the connection: the lambda runs in the test's thread, and
        // the connection ends with the listener. The window must be gone by the first report, and
        // each report restarts the clock.
        connect(&UpdaterFirmwareQ1::instance(), &UpdaterBase::sigProgress, &listener, [&] {
            windowOutlivedTheStart |= !window.isNull();
            sinceLastReport.start();
        });
        emit window->attributeChanged("Q91", "UpdateFirmware", file.fileName());
        // The device drops out while the firmware is being updated. This must not take the
        // connector off the progress page or hide it.
        emit window->attributeChanged({}, "Disconnected", "1");
        QCOMPARE(program.page(), View::Progress);
        QVERIFY(program.connector().isVisible());

        QCC_AWAIT(program.page() == View::FirmwareUpdateDone);
        QVERIFY(!windowOutlivedTheStart);
        // The final page is held back after the last report, so that the completed progress page
        // can be read for more than 2.5 seconds.
        QVERIFY(sinceLastReport.elapsed() > 2500);
        QCOMPARE(program.text("Page8Label1"), "Complete update");
        QCOMPARE(program.simulation->firmwareVersion(), "74.02.33.36.30");
        program.click("PageCPushButton");
        QCC_AWAIT(program.isConnected());
    }

    void firmwareFromTheServerIsRetried_data() {
        // Each row is a way of serving the firmware that has to end as a failed download, with
        // nothing handed to the bootloader.
        QTest::addColumn<Conduct>("conduct");
        QTest::newRow("cut short") << Conduct::CutsShort;
        QTest::newRow("60 % without a length") << Conduct::Unannounced;
        QTest::newRow("60 % in chunks") << Conduct::ChunksCutShort;
        QTest::newRow("trickling") << Conduct::Trickles;
        QTest::newRow("gzip-coded") << Conduct::Encoded;
    }

    void firmwareFromTheServerIsRetried() {
        QFETCH(Conduct, conduct);
        Program program;
        program.server().offerFirmware("74.02.33.36.30");
        program.launcher->start();
        QCC_AWAIT(program.isConnected());

        UpdaterBase& updater = UpdaterFirmwareQ1::instance();
        const Download::Limits usual = updater.downloadLimits();
        // The updater is shared by all tests of this run, so its limits are put back on every way
        // out, a failed comparison included.
        const auto restoreLimits = qScopeGuard([&updater, usual] { updater.setDownloadLimits(usual); });
        // The size limit stays as it was and the time is cut to one second, so that a trickling
        // reply fails soon.
        updater.setDownloadLimits({.maxBytes = usual.maxBytes, .deadline = 1s});
        program.server().setConduct(conduct);
        emit program.window()->attributeChanged("Q91", "UpdateFirmware", {});
        QCC_AWAIT(program.page() == View::FirmwareDownloadFailed);
        // A bad download must be rejected before the device is touched.
        QCOMPARE(program.simulation.platform().bootloader().requestCount(), 0);

        program.server().setConduct(Conduct::Normal);
        // The retry meets a good server and a bootloader that fails to write. Reaching
        // FirmwareUpdateFailed thus shows that the second download was accepted and passed on.
        program.simulation.platform().bootloader().setConduct(SimulatedBootloader::Conduct::WriteFails);
        program.click("PageAPushButton2");
        QCC_AWAIT(program.page() == View::FirmwareUpdateFailed);
    }

    /// The updaters' thread ends with the program, before the log and the application do, although a firmware
    /// download is in hand.
    void theUpdaterEndsWithTheProgram() {
        {
            Program program;
            program.server().offerFirmware("74.02.33.36.30");
            program.launcher->start();
            QCC_AWAIT(program.isConnected());
            program.server().setConduct(Conduct::Stalls);
            const UpdateReports reports(UpdaterFirmwareQ1::instance());
            emit program.window()->attributeChanged("Q91", "UpdateFirmware", {});
            // Waits for the first report of received bytes, so that the download is really under
            // way when the Program is destroyed at the end of this block.
            QCC_AWAIT(!reports.values("DownloadCompleted").isEmpty());
            // Without this check, the one after the block would also pass if the thread had not
            // been running at all.
            QVERIFY(updaterThreadRuns());
        }
        // The thread may take a moment to end, so this is retried.
        QTRY_VERIFY(!updaterThreadRuns());
    }

    void progressIsShown_data() {
        QTest::addColumn<bool>("firmware");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reports");
        QTest::addColumn<QString>("shown");
        // The expected text joins the state label, the value of the bar and the size label with
        // bars: "Updating  42%|42|" has an empty size label.
        const auto row = [](const char* name, bool firmware, const char* language, const char* reports,
                            const char* shown) { QTest::newRow(name) << firmware << language << reports << shown; };
        row("percent", true, "English", "UpdateState=Start UpdateProgress=42", "Updating  42%|42|");
        row("Chinese", false, "Chinese", "DownloadState=Start DownloadProgress=42", "下载中  42%|42|");
        // A language that is neither reads as the default.
        row("other language", false, "Klingon", "DownloadState=Start DownloadProgress=42", "Downloading  42%|42|");
        // A value that is not a number counts as 0 and does not leave the earlier 9 in place.
        row("no number", false, "English", "DownloadState=Start DownloadProgress=9 DownloadProgress=x",
            "Downloading  0%|0|");
        row("sizes", false, "English",
            "DownloadFileSize=2MB DownloadSpeed=5KB/s DownloadCompleted=1KB DownloadState=Success",
            "Download Success|0|1KB / 2MB  ( 5KB/s )");
        // A start resets the percentage, the total size and the speed, here from 9, 2MB and 5KB/s
        // to 0, 0B and 0B/s; the 1KB reported after it is kept.
        row("a start forgets", true, "English",
            "DownloadProgress=9 DownloadFileSize=2MB DownloadSpeed=5KB/s UpdateState=Start UpdateCompleted=1KB",
            "Updating  0%|0|1KB / 0B  ( 0B/s )");
        // Installing software ends the program, so of that phase only its failure shows, on a page of its own.
        row("software shows no update's progress", false, "English",
            "DownloadState=Start UpdateState=Start UpdateProgress=42 UpdateState=Success DownloadState=Odd Odd=1",
            "Downloading  0%|0|");
    }

    void progressIsShown() {
        QFETCH(bool, firmware);
        QFETCH(QString, language);
        QFETCH(QString, reports);
        Program program({.pluggedIn = false});
        program.launcher->start();
        // The language is set after the start, so it has to be read when a report is shown and not
        // just once.
        SettingsStore::setValue("Language", language);

        UpdaterBase* updater =
            UpdaterFactory::getUpdater(firmware ? UpdaterFactory::Firmware : UpdaterFactory::Software);
        // Plays the reports through the updater's own signal: "DownloadProgress=42" becomes the
        // name DownloadProgress and the value 42. The labels are read right after the loop, so the
        // view must take in each report during the emit.
        for (const QString& report : reports.split(' '))
            emit updater->sigProgress(report.section('=', 0, 0), report.section('=', 1));
        const int percent = program.connector().findChild<QProgressBar*>()->value();
        QTEST(
            QStringList({program.text("Page8Label1"), QString::number(percent), program.text("Page8Label2")}).join('|'),
            "shown");
        // Reports fill in the progress page without bringing it up; that is left to a request for
        // an update.
        QCOMPARE(program.page(), View::NoDevice);
    }
};

QCC_TEST_MAIN(tst_ConnectorUpdates)
#include "tst_ConnectorUpdates.moc"
