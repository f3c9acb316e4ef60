/*
 * Runs whole firmware upgrades against a simulated device, bootloader and update server, and
 * checks the reports, the warnings and the firmware version that come out. The helpers at the top
 * build images, archives and files on disk. The tests hand these to the one shared updater, either
 * as a path or through a published URL. The upgrade goes on after the call returns, so a test
 * creates its report collector first, starts the upgrade and then asks for the states at the end.
 * Each test starts on a fresh simulation, but the updater's own settings outlive it and have to be
 * put back.
 */
#include "Fifo.h"
#include "FirmwareFile.h"
#include "Simulation.h"
#include "TestMain.h"
#include "USBAudioAPI.h"
#include "UpdateReports.h"
#include "UpdaterFirmwareQ1.h"
#include "host/HostPlatform.h"
#include "simulated/SimulatedImage.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtEndian>

using namespace std::chrono_literals;
using Conduct = SimulatedBootloader::Conduct;
using ServerConduct = SimulatedUpdateServer::Conduct;
using Stage = SimulatedInterface::Stage;

namespace {

// What the simulated device runs before an upgrade. Tests of refused or broken upgrades compare
// with it to show that nothing was installed.
constexpr const char* OldVersion = "74.02.33.36.22";
constexpr const char* NewVersion = "74.02.33.36.2a";

QByteArray payload() {
    return SimulatedImage::payload("Q91", NewVersion);
}

QByteArray image() {
    return SimulatedImage::file("Q91", NewVersion);
}

/// Where an upgrade takes its file from.
enum class From { Disk, Server, ServerInChunks };

// Changes the lowest bit of the middle byte and leaves the length alone. In image() the suffix
// checksum exposes the change; payload() has no suffix, so there only the device can notice it.
// The content must not be empty.
QByteArray withFlippedBit(QByteArray bytes) {
    bytes[bytes.size() / 2] ^= 1;
    return bytes;
}

// Returns the path of the file, or an empty string if it could not be opened or was not written in
// full. Parent folders are created first, so a name such as "x/a.bin" works.
QString written(const QTemporaryDir& folder, const QString& name, const QByteArray& content) {
    QFile file(folder.filePath(name));
    QDir().mkpath(QFileInfo(file).path());
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() ? file.fileName() : QString();
}

/// An archive with `content` as `entry`, and another file that is not to be flashed.
QByteArray zipped(const QString& entry, const QByteArray& content = image()) {
    const QTemporaryDir folder;
    written(folder, entry, content);
    written(folder, "Q91_FW_1.bin", "not this one");
    QProcess zip;
    zip.setWorkingDirectory(folder.path());
    // The "-" sends the archive to standard output and -q keeps messages out of it. Naming "."
    // instead of the files means that an entry such as "-x.bin" or "Q91_FW_[1].bin" is not taken
    // for an option or a pattern. Because a pipe cannot be rewound, zip puts the sizes in a
    // descriptor after the data, which declaring() has to patch too.
    zip.start("zip", {"-qr", "-", "."});
    zip.waitForFinished();
    return zip.readAllStandardOutput();
}

/// The archive with `size` as what `entry` unpacks to, wherever it says so: in the entry's local header, in the
/// descriptor after its data and in the central directory. Its data stay as they are.
QByteArray declaring(QByteArray archive, QByteArrayView entry, quint32 size) {
    const auto at = [&archive](qsizetype offset) { return archive.data() + offset; };
    // The second argument only picks the width to read; its value is not used.
    const auto number = [&](qsizetype offset, auto type) { return qFromLittleEndian<decltype(type)>(at(offset)); };
    // Walks the central directory by its signature, since its records lead to the local headers.
    // The step of 4 moves past the signature just found, as the search would otherwise find it
    // again.
    for (qsizetype central = 0; (central = archive.indexOf("PK\1\2", central)) >= 0; central += 4) {
        if (archive.sliced(central + 46, number(central + 28, quint16())) != entry)
            continue;
        // The record holds the offset of the local header, counted from the start of the archive.
        const qsizetype local = number(central + 42, quint32());
        qToLittleEndian(size, at(central + 24));
        qToLittleEndian(size, at(local + 22));
        // The general purpose flag says whether a descriptor follows the data, and it may begin with a signature.
        if ((number(central + 8, quint16()) & 8) != 0) {
            // The data start after the 30 fixed bytes of the local header, its name and its extra
            // field. Both lengths come from the local header, as the extra field can differ from
            // the central one. With "a.bin" and 20 extra bytes they start at local + 55. The
            // packed size comes from the central record, because the local one may be zero when a
            // descriptor follows.
            const qsizetype descriptor = local + 30 + number(local + 26, quint16()) + number(local + 28, quint16()) +
                                         number(central + 20, quint32());
            // The size comes after the checksum and the packed size, 4 bytes each: at 8, or at 12
            // behind a signature.
            qToLittleEndian(size, at(descriptor + (archive.sliced(descriptor, 4) == "PK\7\10" ? 12 : 8)));
        }
    }
    return archive;
}

} // namespace

class tst_FirmwareUpgrade : public QObject {
    Q_OBJECT

    std::optional<Simulation> mSimulation;
    // Lives as long as the test object, because the update's thread may still read a file after
    // doUpdate() has returned. Tests reuse names, and each write replaces the earlier content.
    const QTemporaryDir mFolder;
    UpdaterFirmwareQ1& updater() { return UpdaterFirmwareQ1::instance(); }
    SimulatedInterface& device() { return mSimulation->platform().device(); }
    SimulatedBootloader& bootloader() { return mSimulation->platform().bootloader(); }

    /// The last state report of an upgrade from a file.
    QString upgrade(const QByteArray& content, const QString& name = "Q91_FW.bin") {
        // Has to exist before the upgrade starts, or early reports could be lost.
        const UpdateReports reports(updater());
        updater().doUpdate(written(mFolder, name, content));
        return reports.statesAtEnd().last();
    }

private slots:
    void initTestCase() {
        USBAudioAPI::mInstance.init();
        // The same vendor and product IDs as in the suffix rows below that are meant to match the
        // device.
        USBAudioAPI::mInstance.modifyDevicePIDList({{"0x152A", "0x875C"}});
    }

    void init() {
        // Ends the previous test's simulation and builds a new one, so conduct, request count and
        // firmware version do not carry over.
        mSimulation.emplace();
        device().setRestartTime(20ms);
    }

    void cleanupTestCase() { mSimulation.reset(); }

    /// The simulation and the library share the function, so only a known value shows that it is the standard one.
    void suffixChecksumIsTheStandardOne() {
        // 0xCBF43926 is the well-known CRC-32 of these nine digits. A DFU suffix stores the CRC
        // without the final inversion, so the expected value is the complement, 0x340BC6D9.
        QCOMPARE(Dfu::checksum(reinterpret_cast<const uint8_t*>("123456789"), 9), ~0xCBF43926U);
    }

    void installs_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<From>("from");
        QTest::newRow("image") << "Q91_FW.bin" << image() << From::Disk;
        QTest::newRow("image without suffix") << "Q91_FW.bin" << payload() << From::Disk;
        // In a DFU suffix, 0xFFFF as vendor or product matches any device.
        QTest::newRow("image for any device")
            << "Q91_FW.bin" << SimulatedImage::withDfuSuffix(payload(), 0xFFFF, 0xFFFF) << From::Disk;
        // The entry to flash is named after the archive, with only the last extension replaced:
        // "Q91_FW_1.2.zip" holds "Q91_FW_1.2.bin".
        QTest::newRow("archive") << "Q91_FW_1.2.zip" << zipped("Q91_FW_1.2.bin") << From::Disk;
        // Read as a pattern, "Q91_FW_[1].bin" would match the decoy "Q91_FW_1.bin" that zipped()
        // adds, and the wrong file would be flashed.
        QTest::newRow("archive named like a pattern") << "Q91_FW_[1].zip" << zipped("Q91_FW_[1].bin") << From::Disk;
        QTest::newRow("archive named like an option") << "-x.zip" << zipped("-x.bin") << From::Disk;
        QTest::newRow("downloaded image") << "Q91_FW.bin" << image() << From::Server;
        // The space has to survive the way through the URL and still lead to the right entry.
        QTest::newRow("downloaded archive") << "Q91 FW.zip" << zipped("Q91 FW.bin") << From::Server;
        QTest::newRow("image downloaded in chunks") << "Q91_FW.bin" << image() << From::ServerInChunks;
    }

    void installs() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(From, from);
        const UpdateReports reports(updater());
        QStringList states{"UpdateState=Start", "UpdateState=Success"};
        if (from != From::Disk) {
            SimulatedUpdateServer& server = mSimulation->platform().updateServer();
            if (from == From::ServerInChunks)
                server.setConduct(ServerConduct::Chunked);
            // A download reports its own two states before those of the upgrade, which are the
            // same as from disk.
            states = QStringList{"DownloadState=Start", "DownloadState=Success"} + states;
            updater().update(server.publish('/' + name, content).toString());
        } else {
            updater().doUpdate(written(mFolder, name, content));
        }
        QCOMPARE(reports.statesAtEnd(), states);
        QCOMPARE(reports.values("UpdateProgress").last(), "100");
        // Comparing the whole list also shows that the size is reported exactly once. Archives
        // give the same figure as plain images.
        QCOMPARE(reports.values("UpdateFileSize"), QStringList{"195.3KB"});
        QCOMPARE(reports.values("UpdateCompleted").last(), "195.3KB");
        QCOMPARE(device().firmwareVersion(), NewVersion);
        // The device restarts after the upgrade, so its return to the application is waited for.
        QTRY_COMPARE(device().stage(), Stage::Application);
    }

    void refusesBeforeTouchingTheDevice_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("warning");
        const auto suffixed = SimulatedImage::withDfuSuffix;
        QTest::newRow("empty") << "a.bin" << QByteArray() << "is empty";
        // The file is not empty, but nothing is left once the suffix is taken off.
        QTest::newRow("suffix alone") << "a.bin" << suffixed({}, 0x152A, 0x875C) << "is empty";
        QTest::newRow("bad CRC") << "a.bin" << withFlippedBit(image()) << "is damaged";
        QTest::newRow("other vendor") << "a.bin" << suffixed(payload(), 0x1234, 0x875C) << "another device";
        QTest::newRow("other product") << "a.bin" << suffixed(payload(), 0x152A, 0x1234) << "another device";
        QTest::newRow("missing entry") << "a.zip" << zipped("b.bin") << "Failed to unpack";
        QTest::newRow("entry in a folder") << "a.zip" << zipped("x/a.bin") << "Failed to unpack";
        // Taken as a pattern, "*.bin" would find "b.bin"; the name has to be matched literally.
        QTest::newRow("name that matches any entry") << "*.zip" << zipped("b.bin") << "Failed to unpack";
        QTest::newRow("no archive") << "a.zip" << image() << "Failed to unpack";
        // The content alone makes this an archive, while in the row above the name alone does.
        QTest::newRow("archive named as an image") << "a.bin" << zipped("b.bin") << "Failed to unpack";
        // One byte above the limit, the smallest size that must be refused.
        const QByteArray huge(firmwareSizeLimit + 1, '\0');
        QTest::newRow("huge image") << "a.bin" << huge << "a.bin is larger than 64.0MB";
        // Some 70 kB that unpack to more than any firmware.
        QTest::newRow("archive of a huge image") << "a.zip" << zipped("a.bin", huge) << "a.bin of the firmware archive";
        // It is refused for what it says alone, before anything is unpacked.
        QTest::newRow("archive that says that its image is huge")
            << "a.zip" << declaring(zipped("a.bin"), "a.bin", firmwareSizeLimit + 1) << "a.bin of the firmware archive";
        // The declared size passes the limit, so the refusal has to come from the unpacking
        // itself.
        QTest::newRow("archive that says that its huge image is small")
            << "a.zip" << declaring(zipped("a.bin", huge), "a.bin", image().size()) << "a.bin of the firmware archive";
    }

    void refusesBeforeTouchingTheDevice() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, warning);
        // Must be set before the upgrade. It also makes the test fail if the warning does not
        // appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QCOMPARE(upgrade(content, name), "UpdateState=Failed");
        // Stricter than comparing versions: not a single request may have reached the bootloader.
        QCOMPARE(bootloader().requestCount(), 0);
    }

    void refusesWhatAServerCannotDeliver_data() {
        QTest::addColumn<ServerConduct>("conduct");
        QTest::addColumn<QString>("warning");
        QTest::newRow("announced as huge") << ServerConduct::Oversized << "announced 1024.0MB, larger than the 64.0MB";
        QTest::newRow("endless") << ServerConduct::Endless << "larger than the 64.0MB allowed";
        // The 0.5 s is the deadline that the test sets for this row alone.
        QTest::newRow("trickling") << ServerConduct::Trickles << "took longer than 0.5 s";
        // Without a length or a last chunk, a broken connection looks just like the end of the
        // file, so such an answer is refused.
        QTest::newRow("60 % without a length") << ServerConduct::Unannounced << "without a length or a last chunk";
        QTest::newRow("60 % in chunks") << ServerConduct::ChunksCutShort << cutShortWarning;
        QTest::newRow("half of its length") << ServerConduct::CutsShort << cutShortWarning;
    }

    void refusesWhatAServerCannotDeliver() {
        QFETCH(ServerConduct, conduct);
        QFETCH(QString, warning);
        SimulatedUpdateServer& server = mSimulation->platform().updateServer();
        const QString url = server.publish("/Q91_FW.bin", image()).toString();
        server.setConduct(conduct);
        const Download::Limits usual = updater().downloadLimits();
        // The limits belong to the shared updater. The guard restores them even when a failed
        // comparison leaves the test early.
        const auto restoreLimits = qScopeGuard([this, usual] { updater().setDownloadLimits(usual); });
        if (conduct == ServerConduct::Trickles)
            updater().setDownloadLimits({.maxBytes = usual.maxBytes, .deadline = 500ms});

        // Listed before the download, so that the last check can tell whether its temporary folder
        // is gone. That check retries, as the folder may go only after the final report.
        const QStringList folders = QDir::temp().entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        const UpdateReports reports(updater());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        updater().update(url);
        // No UpdateState appears at all: the upgrade does not begin after a failed download.
        QCOMPARE(reports.statesAtEnd(), (QStringList{"DownloadState=Start", "DownloadState=Failed"}));
        QCOMPARE(bootloader().requestCount(), 0);
        QCOMPARE(device().firmwareVersion(), OldVersion);
        QTRY_COMPARE(QDir::temp().entryList(QDir::Dirs | QDir::NoDotAndDotDot), folders);
    }

    /// The request asks for the file as it is; a server that codes it anyway has not sent an image.
    void flashesOnlyADownloadThatIsNotCoded_data() {
        QTest::addColumn<ServerConduct>("conduct");
        QTest::addColumn<QByteArray>("coding");
        QTest::addColumn<bool>("installs");
        QTest::newRow("gzip") << ServerConduct::Encoded << QByteArray("gzip") << false;
        QTest::newRow("deflate") << ServerConduct::Encoded << QByteArray("deflate") << false;
        QTest::newRow("br") << ServerConduct::Encoded << QByteArray("br") << false;
        // Codings are compared without case or outer spaces, so the warning names " GZIP " as
        // "gzip".
        QTest::newRow("in capitals") << ServerConduct::Encoded << QByteArray(" GZIP ") << false;
        // The warning names the last coding in the list: "identity, gzip" gives "gzip".
        QTest::newRow("after the identity") << ServerConduct::Encoded << QByteArray("identity, gzip") << false;
        QTest::newRow("as the transfer coding") << ServerConduct::EncodedInChunks << QByteArray("gzip") << false;
        QTest::newRow("identity") << ServerConduct::Encoded << QByteArray("Identity") << true;
    }

    void flashesOnlyADownloadThatIsNotCoded() {
        QFETCH(ServerConduct, conduct);
        QFETCH(QByteArray, coding);
        QFETCH(bool, installs);
        SimulatedUpdateServer& server = mSimulation->platform().updateServer();
        const QString url = server.publish("/Q91_FW.bin", image()).toString();
        server.setConduct(conduct);
        server.setCoding(coding);

        const UpdateReports reports(updater());
        // A transfer coding is refused with the framing, which reads chunked alone.
        const QString refusal =
            conduct == ServerConduct::EncodedInChunks
                ? "sent the transfer coding \"" + coding + ", chunked\""
                : "sent in the coding \"" + coding.split(',').last().trimmed().toLower() + "\" that was not asked for";
        // Expected only for refusals, since an expected message that does not come fails the test.
        // The text is escaped so that it matches literally.
        if (!installs)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(refusal)));
        updater().update(url);
        if (installs) {
            QCOMPARE(reports.statesAtEnd().last(), "UpdateState=Success");
            QCOMPARE(device().firmwareVersion(), NewVersion);
            return;
        }
        QCOMPARE(reports.statesAtEnd(), (QStringList{"DownloadState=Start", "DownloadState=Failed"}));
        QCOMPARE(bootloader().requestCount(), 0);
        QCOMPARE(device().firmwareVersion(), OldVersion);
    }

    void failsMidwayAndSucceedsOnTheNextTry_data() {
        QTest::addColumn<Conduct>("conduct");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("warning");
        QTest::newRow("unplugged") << Conduct::Unplugs << image() << "connection to the device was lost";
        QTest::newRow("hangs") << Conduct::StaysBusy << image() << "did not answer in time";
        QTest::newRow("flash error") << Conduct::WriteFails << image() << "rejected";
        // Without a suffix nothing shows the damage beforehand, so the image is sent and the
        // device turns it down.
        QTest::newRow("damaged, without suffix") << Conduct::Normal << withFlippedBit(payload()) << "rejected";
    }

    void failsMidwayAndSucceedsOnTheNextTry() {
        QFETCH(Conduct, conduct);
        QFETCH(QByteArray, content);
        QFETCH(QString, warning);
        bootloader().setConduct(conduct);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QCOMPARE(upgrade(content), "UpdateState=Failed");
        QCOMPARE(device().firmwareVersion(), OldVersion);

        // Needed after the row that unplugs the device; the other rows go through it as well.
        device().plugIn();
        bootloader().setConduct(Conduct::Normal);
        // The failed attempt leaves the device in its bootloader, and the next upgrade has to
        // start from there.
        QCOMPARE(device().stage(), Stage::Bootloader);
        QCOMPARE(upgrade(image()), "UpdateState=Success");
        QCOMPARE(device().firmwareVersion(), NewVersion);
    }

    void reportsProgressWhileItWrites() {
        bootloader().setConduct(Conduct::StaysBusy);
        const UpdateReports reports(updater());
        updater().doUpdate(written(mFolder, "Q91_FW.bin", image()));
        // The busy bootloader holds the upgrade at this point. 80.0 of 195.3 KB is 40.96 %,
        // reported as 40, so the percentage is rounded down.
        QTRY_VERIFY(reports.all().contains("UpdateCompleted=80.0KB"));
        QCOMPARE(reports.values("UpdateProgress").last(), "40");
        // Has to happen before the updater gives up waiting; the upgrade then runs on to its end.
        bootloader().setConduct(Conduct::Normal);
        QCOMPARE(reports.statesAtEnd().last(), "UpdateState=Success");
    }

    /// Only a regular file is read: on the update's thread, a FIFO would wait for a writer that never comes.
    void failsWithoutAFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("thing");
        QTest::addColumn<QString>("warning");
        QTest::newRow("missing") << "Q91_FW.bin"
                                 << "nothing"
                                 << "No such file";
        QTest::newRow("FIFO") << "Q91_FW.bin"
                              << "FIFO"
                              << "no regular file";
        QTest::newRow("FIFO named as an archive") << "Q91_FW.zip"
                                                  << "FIFO"
                                                  << "no regular file";
        QTest::newRow("folder") << "Q91_FW.bin"
                                << "folder"
                                << "no regular file";
    }

    void failsWithoutAFile() {
        QFETCH(QString, name);
        QFETCH(QString, thing);
        QFETCH(QString, warning);
        const QTemporaryDir folder;
        const QString path = folder.filePath(name);
        // A FIFO is made in every row, under an unused name where the row does not ask for one, so
        // that the next check holds for all of them.
        const Fifo fifo(thing == u"FIFO" ? path : folder.filePath("unused"));
        QVERIFY(fifo.isMade());
        if (thing == u"folder")
            QVERIFY(QDir().mkpath(path));
        const auto removeFolder = qScopeGuard([&] { QDir().rmdir(path); });
        const UpdateReports reports(updater());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to open the firmware file .*" + warning));
        updater().doUpdate(path);
        // The start is reported before the file is opened, so even a missing file gives both
        // states.
        QCOMPARE(reports.statesAtEnd(), (QStringList{"UpdateState=Start", "UpdateState=Failed"}));
        QCOMPARE(bootloader().requestCount(), 0);
    }

    void failsWithoutADevice() {
        device().unplug();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No device is connected"));
        QCOMPARE(upgrade(image()), "UpdateState=Failed");

        // Swaps the simulation for the real host platform, which offers no bootloader here. The
        // refusal then has another reason than an unplugged device, hence the other warning.
        Platform::install(std::make_shared<HostPlatform>());
        QCOMPARE(USBAudioAPI::mInstance.dfuLink().bootloaderNames(), QStringList());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be written to a device on this system"));
        QCOMPARE(upgrade(image()), "UpdateState=Failed");
    }

    void plainSimulatedRunHasFirmwareToInstall() {
        qputenv("QCC_SIMULATE", "factory");
        // Drops the installed platform, so that the next call of current() creates one from the
        // environment variable. The variable must be set before that call and can be removed after
        // it.
        Platform::install(nullptr);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Q91_FW_74.02.33.36.23.bin$"));
        // A different device from the one device() returns, which still belongs to mSimulation.
        // The cast throws if the platform is not a simulated one.
        SimulatedInterface& fresh = dynamic_cast<SimulatedPlatform&>(Platform::current()).device();
        qunsetenv("QCC_SIMULATE");
        // With the "factory" setting the device cannot be opened until firmware is installed,
        // which the last line checks once it has restarted.
        QVERIFY(!fresh.open());

        // Comes first because the offered URL and version are looked up in what it fetches.
        QVERIFY(updater().fetchUpdateData());
        const UpdateReports reports(updater());
        updater().update(UpdaterFirmwareQ1::offeredUrl("Q91"));
        QCOMPARE(reports.statesAtEnd().last(), "UpdateState=Success");
        QCOMPARE(fresh.firmwareVersion(), "74.02.33.36.23");
        QCOMPARE(UpdaterFirmwareQ1::offeredVersion("Q91"), "74.02.33.36.23");
        QTRY_VERIFY(fresh.open());
    }
};

QCC_TEST_MAIN(tst_FirmwareUpgrade)
#include "tst_FirmwareUpgrade.moc"
