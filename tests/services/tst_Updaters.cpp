/*
 * Runs the updater against a simulated update server and installer, which init() builds anew
 * before each test. A test can shape what the server does, fetch the manifest or start an update,
 * and judges the outcome by the manifest data, the recorded reports, the installer's requests and
 * the folders left in the temporary directory. The updater, its limits and its manifest data
 * belong to the process and not to the simulation, so init() sets these back too. Failures are
 * told by warnings, which a test announces before the call that logs them.
 */
#include "Download.h"
#include "Simulation.h"
#include "TestMain.h"
#include "UpdateReports.h"
#include "UpdateWorker.h"
#include "UpdaterFactory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

using namespace std::chrono_literals;
using Conduct = SimulatedUpdateServer::Conduct;

/// The manifest, downloads and the software update.
class tst_Updaters : public QObject {
    Q_OBJECT

    std::optional<Simulation> mSimulation;
    UpdaterSoftware& updater() { return UpdaterSoftware::instance(); }
    // Valid only after init() has placed a Simulation; a reference kept from one test dangles in
    // the next, since emplace() destroys the old one.
    SimulatedUpdateServer& server() { return mSimulation->platform().updateServer(); }
    SimulatedInstaller& installer() { return mSimulation->platform().installer(); }
    // Compared with an empty list, so the temporary directory must hold no folder but those of the
    // updates.
    static QStringList temporaryFolders() { return QDir::temp().entryList(QDir::Dirs | QDir::NoDotAndDotDot); }

    // Read when the test object is constructed, before init() first changes the limits, so a limit
    // set by one test cannot become the starting point of the next.
    const Download::Limits mShipped = updater().downloadLimits();

private slots:
    void init() {
        mSimulation.emplace();
        UpdaterBase::mUpdateData = {};
        // The program's own size and time limits, with room to stall on a busy machine.
        Download::Limits limits = mShipped;
        limits.stall = 30s;
        updater().setDownloadLimits(limits);
        // The manifest's own size limit, and times that a test can wait for.
        UpdaterBase::setManifestLimits({.maxBytes = 1 << 20, .stall = 500ms, .deadline = 1500ms});
    }

    void cleanupTestCase() { mSimulation.reset(); }

    void fetchesTheManifest() {
        // Watches from before the blocking fetch, yet must end with one entry: fetchUpdateData()
        // answers by its return value, fetchUpdateDataAsync() by the signal.
        QSignalSpy finished(&updater(), &UpdaterBase::sigFetchUpdateDataFinish);
        QVERIFY(updater().fetchUpdateData());
        QCOMPARE(UpdaterSoftware::offeredVersion(), "1.8.0");
        QCOMPARE(updater().currentVersion(), "1.8.0");
        QCOMPARE(UpdaterFirmwareQ1::offeredVersion("Q91"), "74.02.33.36.22");
        QCOMPARE(UpdaterFirmwareQ1::offeredUrl("Other"), "");

        // A version other than that of the first fetch, so that finding it proves the manifest was
        // replaced.
        server().offerSoftware("1.9.2");
        updater().fetchUpdateDataAsync();
        QTRY_COMPARE(finished, QList<QVariantList>{{true}});
        QCOMPARE(UpdaterSoftware::offeredVersion(), "1.9.2");
    }

    void keepsTheManifestWhenAFetchFails_data() {
        QTest::addColumn<Conduct>("conduct");
        QTest::addColumn<QString>("warning");
        QTest::newRow("404") << Conduct::NotFound << "Not Found";
        QTest::newRow("stall") << Conduct::Stalls << "timed out";
        QTest::newRow("cut short") << Conduct::CutsShort << cutShortWarning;
        QTest::newRow("no network") << Conduct::NoNetwork << "Failed to download";
        QTest::newRow("no JSON") << Conduct::NoJson << "Invalid json data";
        QTest::newRow("JSON, but no object") << Conduct::Normal << "Invalid json data";
        // Bytes keep arriving, so the 500 ms stall limit does not end this one; the deadline of
        // 1500 ms does, hence the 1.5 s.
        QTest::newRow("trickles") << Conduct::Trickles << "took longer than 1.5 s";
        QTest::newRow("endless") << Conduct::Endless << "larger than the 1.0MB allowed";
        // Refused by the announced length, whereas the endless row is refused for what it exceeds:
        // 1 << 20 bytes, written as 1.0MB.
        QTest::newRow("huge") << Conduct::Oversized << "announced 1024.0MB, larger than the 1.0MB allowed";
        QTest::newRow("gzip") << Conduct::Encoded << "in the coding \"gzip\" that was not asked for";
    }

    void keepsTheManifestWhenAFetchFails() {
        QFETCH(Conduct, conduct);
        QFETCH(QString, warning);
        // Stands for the manifest of an earlier fetch; a failed fetch must leave it in place and
        // not clear it.
        const QJsonObject earlier{{"Software", "earlier"}};
        UpdaterBase::mUpdateData = earlier;
        server().setConduct(conduct);
        if (conduct == Conduct::Normal)
            server().publish(SimulatedUpdateServer::manifestPath, "[1]");

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!updater().fetchUpdateData());
        // Twice the deadline of 1500 ms: a fetch that waits without bound fails here.
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(UpdaterBase::mUpdateData, earlier);
    }

    void trustsOnlyHttpsAndLoopback() {
        for (const char* url : {"https://a.example/x", "http://127.0.0.1:8/x", "http://[::1]/x", "http://localhost/x"})
            QVERIFY2(Download::isTrusted(QUrl(url)), url);
        // Look-alikes of loopback: in the second the address is just the start of a longer host
        // name, in the third "localhost" is a user name and the host is a.example.
        for (const char* url : {"http://a.example/x", "http://127.0.0.1.a.example/x", "http://localhost@a.example/x",
                                "ftp://127.0.0.1/x", "file://localhost/etc/passwd", "/etc/passwd", ""})
            QVERIFY2(!Download::isTrusted(QUrl(url)), url);
        // Loopback passes by itself, but not with a remote HTTPS address as the second argument.
        QVERIFY(!Download::isTrusted(QUrl("http://127.0.0.1/x"), QUrl("https://a.example/x")));
    }

    // A url with a leading slash is a path on the simulated server; others go to the updater as
    // they stand.
    void installsNothingFromAFailedDownload_data() {
        QTest::addColumn<Conduct>("conduct");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("warning");
        QTest::newRow("404") << Conduct::NotFound << "/file"
                             << "Not Found";
        QTest::newRow("stall") << Conduct::Stalls << "/file"
                               << "timed out";
        QTest::newRow("cut short") << Conduct::CutsShort << "/file" << cutShortWarning;
        QTest::newRow("60 % in chunks") << Conduct::ChunksCutShort << "/file" << cutShortWarning;
        QTest::newRow("60 % without a length") << Conduct::Unannounced << "/file"
                                               << "without a length or a last chunk";
        QTest::newRow("no network") << Conduct::NoNetwork << "/file"
                                    << "Failed to download";
        QTest::newRow("no address") << Conduct::Normal << ""
                                    << "not an HTTPS address";
        QTest::newRow("plain HTTP") << Conduct::Normal << "http://a.example/file"
                                    << "not an HTTPS address";
        QTest::newRow("redirect to plain HTTP") << Conduct::Normal << "/away"
                                                << "redirected to http://a.example";
        QTest::newRow("endless redirects") << Conduct::Normal << "/circle"
                                           << "Failed to download";
        // The 512.0MB is the program's own limit, which init() keeps; only the stall time differs
        // there.
        QTest::newRow("huge") << Conduct::Oversized << "/file"
                              << "announced 1024.0MB, larger than the 512.0MB allowed";
        QTest::newRow("gzip") << Conduct::Encoded << "/file"
                              << "in the coding \"gzip\" that was not asked for";
    }

    void installsNothingFromAFailedDownload() {
        QFETCH(Conduct, conduct);
        QFETCH(QString, url);
        QFETCH(QString, warning);
        server().publish("/file", QByteArray(3 << 20, 'x'));
        server().redirect("/away", QUrl("http://a.example/file"));
        // Leads to itself, so the download can end only by giving up on redirects.
        server().redirect("/circle", QUrl("/circle"));
        server().setConduct(conduct);
        // With the 30 s of init() this row would take that long to fail. The members not named
        // here take their defaults, not the values set before.
        if (conduct == Conduct::Stalls)
            updater().setDownloadLimits({.stall = 200ms});

        // Must exist before update(), or the first state would be missed.
        const UpdateReports reports(updater());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        updater().update(url.startsWith('/') ? server().url(url).toString() : url);
        QCOMPARE(reports.statesAtEnd(), (QStringList{"DownloadState=Start", "DownloadState=Failed"}));
        QVERIFY(installer().requests().isEmpty());
        // Waits, since the folder may still be there when the failure is reported.
        QTRY_COMPARE(temporaryFolders(), QStringList());
    }

    /// At the end of the program a download in hand is given up without a word, and deleted with its folder.
    void theEndGivesUpADownloadQuietly() {
        server().publish("/file", QByteArray(100'000, 'x'));
        server().setConduct(Conduct::Stalls);
        const UpdateReports reports(updater());
        updater().update(server().url("/file").toString());
        // Some bytes have arrived by now, so there is a download in hand to give up. Its stall
        // limit is the 30 s of init(), which leaves time to stop it first.
        QTRY_VERIFY(!reports.values("DownloadCompleted").isEmpty());
        QVERIFY(updaterThreadRuns());

        QTest::failOnWarning(QRegularExpression("."));
        UpdateWorker::stop();
        // Waits for the thread to end, after which the folder must already be gone: the next check
        // does not wait.
        QTRY_VERIFY(!updaterThreadRuns());
        QCOMPARE(temporaryFolders(), QStringList());
        QCOMPARE(reports.values("DownloadState"), QStringList{"Start"});
    }

    void keepsRunningWhenTheInstallCannotStart() {
        installer().setStarts(false);
        const UpdateReports reports(updater());
        // Needed first, because init() emptied the manifest from which offeredUrl() takes the
        // address.
        QVERIFY(updater().fetchUpdateData());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to start the installation"));
        updater().update(UpdaterSoftware::offeredUrl());
        // The download was whole: it is the install that failed.
        QCOMPARE(reports.statesAtEnd().last(2), (QStringList{"DownloadState=Success", "UpdateState=Failed"}));
        // The request is recorded although the installer refused to start, so it was asked once
        // and not again.
        QCOMPARE(installer().requests().size(), 1);
        QTRY_COMPARE(temporaryFolders(), QStringList());
        QVERIFY2(updater().fetchUpdateData(), "event loops still run");
    }

    void handsTheDownloadToTheInstallerAndEndsTheProgram() {
        const QByteArray image(3 << 20, 'x');
        // The address ends in shell syntax and redirects to the real image. None of it may show in
        // the name of the stored file, which is update.dmg below.
        const QUrl url = server().redirect("/$(reboot).dmg", server().publish("/mirror.dmg", image));
        const UpdateReports reports(updater());
        updater().update(url.toString());
        // A successful hand-over ends the event loop with 0. Should that not happen, this ends it
        // with 1 after a minute, so the test fails and does not hang; leaving the test destroys
        // reports and with it the timer.
        QTimer::singleShot(60s, &reports, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);

        QCOMPARE(reports.all().first(), "DownloadState=Start");
        QCOMPARE(reports.all().last(2), (QStringList{"DownloadCompleted=3.0MB", "DownloadState=Success"}));
        QCOMPARE(reports.values("DownloadFileSize"), QStringList{"3.0MB"});
        QCOMPARE(reports.values("DownloadProgress").last(), "100");
        QVERIFY(reports.values("DownloadSpeed").last().endsWith("B/s"));

        QCOMPARE(installer().requests().size(), 1);
        const InstallRequest request = installer().requests().first();
        // Taken from the script, so the next check also proves that the image lies beside it.
        const QDir folder = QFileInfo(request.script).dir();
        QCOMPARE(request.diskImage, folder.filePath("update.dmg"));
        QCOMPARE(QFileInfo(request.diskImage).size(), image.size());
        QCOMPARE(QFileInfo(request.script).size(), QFileInfo(":/Script/install.sh").size());
        // Without these two bits no other user can enter the folder and reach the script or the
        // image.
        QVERIFY(!(QFile::permissions(folder.path()) & (QFile::ExeGroup | QFile::ExeOther)));
    }

    void factoryChoosesByTypeAndMethod() {
        QCOMPARE(UpdaterFactory::getUpdater(0), &UpdaterSoftware::instance());
        QCOMPARE(UpdaterFactory::getUpdater(2), nullptr);
        // The method is a static member that init() does not reset; 0 comes last and so is what
        // later code finds.
        for (const int method : {2, -1, 1, 0}) {
            UpdaterFactory::mMethod = method;
            QCOMPARE(UpdaterFactory::getUpdater(1),
                     method == 0 || method == 1 ? &UpdaterFirmwareQ1::instance() : nullptr);
        }
    }
};

QCC_TEST_MAIN(tst_Updaters)
#include "tst_Updaters.moc"
