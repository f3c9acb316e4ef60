/*
 * Tests what the program needs from the system: saves through scratch files, clearing a path
 * before it is used, the simulated interface with its state file, and the sound cards the host
 * lists. The file tests work in temporary folders and look at modes, links and FIFOs directly. The
 * simulation tests go through Platform::current() or build a SimulatedInterface of their own, send
 * it 16-byte reports and read its values back. Those that keep state share one file at a fixed
 * path, so each of them removes or overwrites it before it relies on it.
 */
#include "Fifo.h"
#include "FilePermissions.h"
#include "OwnFile.h"
#include "PlainFile.h"
#include "Simulation.h"
#include "SystemRoot.h"
#include "TestMain.h"
#include "host/HostAudioDevices.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/file.h>

using Numbers = QList<unsigned>;
using Stage = SimulatedInterface::Stage;

namespace {

bool endpointOpens() {
    return Platform::current().hid().open(0x152A, 0x875C) != nullptr;
}

/// Sends one command as the program would.
void command(SimulatedInterface& device, quint16 id, qint32 value) {
    std::array<quint8, 16> report{0, 0x22, 0x33, 0x20, 0x01, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0x66, 0x77};
    // Both numbers go in big-endian, the id into bytes 6 and 7 and the value into bytes 8 to 11:
    // id 0x2104 with value 40 gives 21 04 00 00 00 28.
    qToBigEndian(id, &report[6]);
    qToBigEndian(value, &report[8]);
    const auto connection = device.open();
    // A check that fails here returns from this helper only; the calling test is marked as failed
    // but runs on.
    QVERIFY(connection && device.write(*connection, report) == int(report.size()));
    device.close(*connection);
}

QString stateFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath("interface.json");
}

// A file that is missing, unreadable or half written gives an empty object, so a caller can poll
// this until the state has arrived.
QJsonObject keptState() {
    QFile file(stateFile());
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// A new file gets 0666 less the umask, so a test that needs an exact mode has to call chmod
// afterwards. The QFile closes on return, and the bytes can then be read by path.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The marker keeps a file that cannot be opened apart from an empty one.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// lstat looks at a link itself, not at its target. The mask drops the file type and keeps the
// permission bits; 0 stands for a failed look.
mode_t modeOf(const QString& path) {
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

/// The names in the folder that begin so.
QStringList namesBeginning(const QString& folder, const QString& beginning) {
    // Hidden is needed for names that begin with a dot, and System for FIFOs and links that lead
    // nowhere.
    return QDir(folder).entryList({beginning + '*'}, QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
}

/// Sets the umask for its lifetime.
class Umask {
public:
    // The umask belongs to the whole process, and setting it returns the one before, which the
    // destructor puts back even when a check leaves the test early.
    explicit Umask(mode_t mask) : mBefore(::umask(mask)) {}
    ~Umask() { ::umask(mBefore); }
    // A copy would restore the old umask a second time, and possibly too early.
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t mBefore;
};

} // namespace

class tst_Platform : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { bindFilePermissionsForEveryone(); }

    void aSaveIsNeverWiderThanItsFile_data() {
        QTest::addColumn<int>("fileMode"); // -1: no file yet
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("expected");
        QTest::newRow("private file, usual umask") << 0600 << 022 << 0600;
        QTest::newRow("private file, no umask") << 0600 << 0 << 0600;
        // Creating a file under umask 077 leaves at most 0600, so 0644 can only come from a mode
        // that is set explicitly.
        QTest::newRow("shared file, narrow umask") << 0644 << 077 << 0644;
        QTest::newRow("group file") << 0640 << 022 << 0640;
        // With no file to copy the mode from, the umask decides: 0666 & ~027 = 0640.
        QTest::newRow("new file") << -1 << 027 << 0640;
    }

    void aSaveIsNeverWiderThanItsFile() {
        QFETCH(int, fileMode);
        QFETCH(int, umask);
        QFETCH(int, expected);
        const QTemporaryDir folder;
        const QString path = folder.filePath("Gig.conf");
        if (fileMode >= 0) {
            QVERIFY(writeFile(path, "before\n"));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(fileMode)) == 0);
        }
        const Umask mask(mode_t(umask & 0777));
        QList<mode_t> seen;
        // Runs while the save is under way, which is the only time its scratch file can be seen.
        // The file is looked up by name, as the callback gets no path.
        const auto fill = [&](QIODevice& file) {
            // As anybody else sees it in the folder, before the first byte and once it is full.
            const auto look = [&] {
                for (const QString& name : namesBeginning(folder.path(), ".Gig.conf."))
                    seen << modeOf(folder.filePath(name));
            };
            look();
            const bool written = file.write(QByteArray(100000, 'x')) == 100000;
            look();
            return written;
        };
        QVERIFY(OwnFile::write(path, fill));
        // Two looks with one scratch file each make exactly two entries; a missing or an
        // additional scratch file would change the length of the list.
        QCOMPARE(seen, QList<mode_t>({mode_t(expected), mode_t(expected)}));
        QCOMPARE(modeOf(path), mode_t(expected));
        QCOMPARE(namesBeginning(folder.path(), ".Gig.conf."), QStringList());
    }

    void aSaveRemovesOnlyTheScratchThatAKilledSaveOfItsFileLeft() {
        const QTemporaryDir folder;
        const QTemporaryDir elsewhere;
        const QString path = folder.filePath("Gig.conf");
        QVERIFY(writeFile(path, "before\n"));
        const QString scratch = folder.filePath(".Gig.conf.scratch-");
        const QString victim = elsewhere.filePath("victim.txt");
        QVERIFY(writeFile(victim, "the user's\n"));

        // Both endings have 13 characters, all digits or lower-case letters. The names in the kept
        // list each break one condition: length, letter case, prefix, owner, file type or lock.
        const QStringList left = {scratch + "0000000000001", scratch + "3w5e11264sgsf"};
        for (const QString& leftover : left)
            QVERIFY(writeFile(leftover, "half a save"));
        // The order matters, as the code below goes by index: 0 to 4 become plain files, 5 the
        // link, 6 the FIFO and 7 the locked file.
        const QStringList kept = {
            scratch + "backup",         // a user's file
            scratch + "00000000000012", // one digit too many
            scratch + "000000000000A",  // no digit of ours
            folder.filePath(".Gig.conf.0000000000001"),
            folder.filePath(".Other.conf.scratch-0000000000001"), // another file's
            scratch + "0000000000002",                            // a link
            scratch + "0000000000003",                            // a FIFO
            scratch + "0000000000004",                            // a save that still runs
        };
        for (const QString& name : kept.first(5))
            QVERIFY(writeFile(name, "kept"));
        // The target lies in another folder, so a save that followed the link would show in the
        // victim's content.
        QVERIFY(QFile::link(victim, kept[5]));
        const Fifo fifo(kept[6], std::chrono::seconds(1));
        QVERIFY(fifo.isMade());
        QVERIFY(writeFile(kept[7], "running"));
        QFile running(kept[7]);
        // A flock belongs to the open file and not to the process, so the save below meets it as
        // it would meet another program's. It holds for as long as this QFile stays open.
        QVERIFY(running.open(QIODevice::ReadOnly) && ::flock(running.handle(), LOCK_EX | LOCK_NB) == 0);

        QVERIFY(OwnFile::write(path, [](QIODevice& file) { return file.write("after\n") == 6; }));
        QCOMPARE(readFile(path), "after\n");
        for (const QString& leftover : left)
            QVERIFY2(!QFileInfo::exists(leftover), qPrintable(leftover));
        for (const QString& name : kept)
            QVERIFY2(QFileInfo(name).exists() || QFileInfo(name).isSymLink(), qPrintable(name));
        QVERIFY(QFileInfo(kept[5]).isSymLink());
        QCOMPARE(readFile(victim), "the user's\n");
        // Opening a FIFO to read waits for a writer, so a save that opened it to try its lock
        // could hang.
        QVERIFY(!fifo.heldAReader());
    }

    // The column "clear" is what isClear() says beforehand, "cleared" is what clearPlace()
    // returns, and "linkStays" tells whether the link is there afterwards. A link to a file or to
    // nothing is fine as it stands; one to a FIFO is removed; one whose target cannot be
    // determined stays, and clearing reports failure.
    void onlyWhatSurelyIsNoFileIsCleared_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("linkStays");
        QTest::newRow("link to a file") << "file" << true << true << true;
        QTest::newRow("link to nothing") << "nowhere" << true << true << true;
        QTest::newRow("link to a FIFO") << "fifo" << false << true << false;
        QTest::newRow("link into a folder that may not be entered") << "locked" << false << false << true;
        QTest::newRow("link in a loop") << "loop" << false << false << true;
    }

    void onlyWhatSurelyIsNoFileIsCleared() {
        QFETCH(QString, kind);
        QFETCH(bool, clear);
        QFETCH(bool, cleared);
        QFETCH(bool, linkStays);
        const QTemporaryDir folder;
        const QString path = folder.filePath("store.conf");
        QDir(folder.path()).mkdir("locked");
        const QString locked = folder.filePath("locked");
        QVERIFY(writeFile(folder.filePath("file"), "kept\n") && writeFile(locked + "/file", "kept\n"));
        const Fifo fifo(folder.filePath("fifo"), std::chrono::seconds(1));
        QVERIFY(fifo.isMade());
        // Each link names the other, so resolving either of them ends in an error and not in "does
        // not exist".
        QVERIFY(QFile::link(folder.filePath("loop"), folder.filePath("loop.2")) &&
                QFile::link(folder.filePath("loop.2"), folder.filePath("loop")));
        // The kind is the name of the target in the folder. Nothing is ever made under "nowhere",
        // which gives the dangling link.
        QVERIFY(QFile::link(kind == u"locked" ? locked + "/file" : folder.filePath(kind), path));
        // Resolving a path through a folder needs search permission on it, so mode 0 hides what
        // the link leads to. It has to come after the file inside is written.
        QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0) == 0);

        const PlainFile::Rule rule{PlainFile::Folder::TakesThePlace, PlainFile::Link::KeptToAFile, "the store"};
        QCOMPARE(PlainFile::isClear(path, rule), clear);
        // An expected message that does not come fails the test, so this also demands the warning.
        if (!clear)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^the store (was no file|cannot be looked at)"));
        QCOMPARE(PlainFile::clearPlace(path, rule), cleared);
        QCOMPARE(QFileInfo(path).isSymLink(), linkStays);
        // Without this the file inside could not be read below, nor the temporary folder be
        // emptied at the end.
        QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0700) == 0);
        QCOMPARE(readFile(locked + "/file"), "kept\n");
        QVERIFY(!fifo.heldAReader());
    }

    // The column "taken" says how many of the names .1, .2 and so on are in use beforehand. With
    // one in use the file goes to .2; with 99 no name is left, and the file must stay where it is.
    void aFileWhereNoneBelongsIsMovedAsideWhole_data() {
        QTest::addColumn<bool>("setAside");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("taken");
        QTest::addColumn<QString>("keptAt"); // "" where it is gone, "=" where it stays
        QTest::newRow("file") << true << QByteArray("the user's\n") << 0 << ".1";
        QTest::newRow("file, its first name aside taken") << true << QByteArray("the user's\n") << 1 << ".2";
        // An empty file has nothing to lose, so it is removed and takes no name aside.
        QTest::newRow("empty file") << true << QByteArray() << 0 << "";
        QTest::newRow("file, every name aside taken") << true << QByteArray("the user's\n") << 99 << "=";
        QTest::newRow("file where one belongs") << false << QByteArray("the user's\n") << 0 << "=";
    }

    /// Nothing that a name aside holds is replaced, and the file is found there whole.
    void aFileWhereNoneBelongsIsMovedAsideWhole() {
        QFETCH(bool, setAside);
        QFETCH(QByteArray, content);
        QFETCH(int, taken);
        QFETCH(QString, keptAt);
        const QTemporaryDir folder;
        const QString path = folder.filePath("console.socket");
        QVERIFY(writeFile(path, content));
        for (int number = 1; number <= taken; ++number)
            QVERIFY(writeFile(path + '.' + QString::number(number), "taken\n"));

        const PlainFile::Rule rule{PlainFile::Folder::SetAside, PlainFile::Link::Removed, "the socket",
                                   setAside ? PlainFile::File::SetAside : PlainFile::File::Kept};
        // The same plain file is in the way under File::SetAside and welcome under File::Kept.
        QCOMPARE(PlainFile::isClear(path, rule), !setAside);
        if (keptAt.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, "the socket was an empty file, and was removed");
        else if (keptAt != u"=")
            QTest::ignoreMessage(QtWarningMsg, qPrintable("the socket was a file, and was moved to " + path + keptAt));
        // False is expected in one row only, where the file should go but all 99 names are taken.
        // Where a file belongs, "=" goes with success.
        QCOMPARE(PlainFile::clearPlace(path, rule), keptAt != u"=" || !setAside);
        if (keptAt == u"=")
            QCOMPARE(readFile(path), content);
        else
            QVERIFY(!QFileInfo::exists(path));
        if (keptAt.startsWith('.'))
            QCOMPARE(readFile(path + keptAt), content);
        for (int number = 1; number <= taken; ++number)
            QCOMPARE(readFile(path + '.' + QString::number(number)), "taken\n");
        // Counts the names in use and the file itself, wherever it ended up: 0 + 1 for the first
        // row, 99 + 1 where no name was free, and none added for the empty file. A stray copy
        // would raise the number.
        QCOMPARE(namesBeginning(folder.path(), "console.socket").size(), taken + (keptAt.isEmpty() ? 0 : 1));
    }

    void theEnvironmentChoosesTheSimulation_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("opens");
        // Each row's tag is also the value that the environment variable gets.
        QTest::newRow("pro") << 3 << 0 << true;
        QTest::newRow("live") << 2 << 3 << true;
        // The same mode as "live"; only the page in the settings tells the two apart.
        QTest::newRow("easy") << 2 << 4 << true;
        QTest::newRow("mobile") << 1 << 0 << true;
        QTest::newRow("factory") << 3 << 0 << false;
    }

    void theEnvironmentChoosesTheSimulation() {
        qputenv("QCC_SIMULATE", QTest::currentDataTag());
        // Drops the platform in use, so that current() makes one from the environment; the
        // variable has to be set before this. The cast to a reference throws if the result is not
        // the simulated platform.
        Platform::install(nullptr);
        auto& platform = dynamic_cast<SimulatedPlatform&>(Platform::current());
        QCOMPARE(platform.hid().init(), 0);

        QCOMPARE(platform.audioDevices().names(), QStringList{"Q91"});
        QTEST(platform.device().value(0x1101), "mode");
        QTEST(platform.settingsAtStart().value("Q91/PageID").toInt(), "page");
        QTEST(endpointOpens(), "opens");
        // The product id is one higher than the device's, so the simulation must match the exact
        // pair and not open for every request.
        QVERIFY(!platform.hid().open(0x152A, 0x875D));
    }

    void anUpdateGoesThroughTheBootloader() {
        // The factory state begins with an endpoint that does not open; the firmware installed
        // below is what makes it open.
        const Simulation simulation("factory");
        const AudioDevices& audio = Platform::current().audioDevices();
        simulation->restartInto(Stage::Bootloader);
        // A restart takes time, so the stage is polled. In the bootloader neither the sound device
        // nor the endpoint is there.
        QTRY_COMPARE(simulation->stage(), Stage::Bootloader);
        QVERIFY(audio.names().isEmpty() && !endpointOpens());

        simulation->installFirmware("75.00.0a.00.01");
        simulation->restartInto(Stage::Application);
        QTRY_COMPARE(audio.names(), QStringList{"Q91"});
        QVERIFY(endpointOpens());
        QCOMPARE(simulation->firmwareVersion(), "75.00.0a.00.01");

        // A restart of an hour cannot end during the test, so the stage between two others can be
        // checked without a race.
        simulation->setRestartTime(std::chrono::hours(1));
        simulation->restartInto(Stage::Application);
        QCOMPARE(simulation->stage(), Stage::Absent);
    }

    void theInterfaceOutlastsTheProgramInItsStateFile() {
        QFile::remove(stateFile());
        // The second device gets the same factory-fresh setup, so whatever it knows beyond that
        // must come from the file.
        const SimulationSetup setup{.factoryFresh = true, .stateFile = stateFile()};
        {
            SimulatedInterface device(setup);
            device.installFirmware("75.00.0a.00.01");
            // The preset is saved with 40 and the value is then set to 10, so the two differ, and
            // a file that mixed up presets and current values would be noticed.
            command(device, 0x2104, 40);
            command(device, 0x1108, 1); // into the first preset
            command(device, 0x2104, 10);
            command(device, 0x111D, SimulationSetup::Live);
            device.turnKnob(0x4407, 15);
            // Written a moment later, without waiting for the end.
            QTRY_COMPARE(keptState().value("values").toObject().value("4407"), 15);
            // Nothing waits for this restart before the device is destroyed, yet the next device
            // must begin in the bootloader.
            device.restartInto(Stage::Bootloader);
        }

        SimulatedInterface device(setup);
        QCOMPARE(device.stage(), Stage::Bootloader);
        QCOMPARE(device.firmwareVersion(), "75.00.0a.00.01");
        device.restartInto(Stage::Application);
        QTRY_COMPARE(device.stage(), Stage::Application);
        QCOMPARE(QList<qint32>({device.value(0x1101), device.value(0x2104), device.value(0x4407)}),
                 QList<qint32>({SimulationSetup::Live, 10, 15}));
        // Loading the preset brings back the 40 that was current when it was saved, in place of
        // the restored 10.
        command(device, 0x110E, 1); // out of the first preset
        QCOMPARE(device.value(0x2104), 40);
    }

    void aDamagedStateFileIsAFreshInterface_data() {
        QTest::addColumn<QByteArray>("content");
        // A file left by an earlier test would otherwise be loaded and become the pattern for the
        // rows.
        QFile::remove(stateFile());
        {
            SimulatedInterface device(SimulationSetup{.stateFile = stateFile()});
            command(device, 0x2104, 26);
        }
        const QJsonObject good = keptState();
        QVERIFY(good.contains("presets"));
        // Works on a copy of the good state and replaces one key, so each such row has a single
        // fault and shows that this fault alone is enough.
        const auto changed = [&good](const QString& key, const QJsonValue& value) {
            QJsonObject state = good;
            state.insert(key, value);
            return QJsonDocument(state).toJson();
        };
        // Replaces or adds one entry within "values", leaving the others as the device wrote them.
        const auto withValue = [&good, &changed](const QString& id, const QJsonValue& value) {
            QJsonObject values = good.value("values").toObject();
            values.insert(id, value);
            return changed("values", values);
        };

        QTest::newRow("cut short") << QJsonDocument(good).toJson().chopped(40);
        QTest::newRow("no object") << QByteArray("[1, 2]");
        // The length is given because the bytes begin with a zero, at which a plain C string would
        // end.
        QTest::newRow("binary") << QByteArray("\x00\xff\x13", 3);
        QTest::newRow("another model") << changed("model", "J35");
        QTest::newRow("unknown stage") << changed("stage", "absent");
        QTest::newRow("installed as a word") << changed("installed", "yes");
        QTest::newRow("no version") << changed("version", QJsonValue());
        // Four groups, where the device's own version has five.
        QTest::newRow("short version") << changed("version", "74.02.33.36");
        QTest::newRow("one preset") << changed("presets", QJsonArray{good.value("values")});
        QTest::newRow("values in a list") << changed("values", QJsonArray{1, 2});
        QTest::newRow("fractional value") << withValue("2104", 1.5);
        // 4294967296 is 2 to the power of 32, the first whole number that no longer fits.
        QTest::newRow("value beyond 32 bits") << withValue("2104", 4294967296.0);
        QTest::newRow("value as text") << withValue("2104", "40");
        // 0x12104 is 73988, above 65535; cut to 16 bits it would pass for 0x2104.
        QTest::newRow("id beyond 16 bits") << withValue("12104", 40);
        QTest::newRow("id not hexadecimal") << withValue("G104", 40);
        QTest::newRow("mode that it has no page for") << withValue("1101", 7);
    }

    void aDamagedStateFileIsAFreshInterface() {
        QFETCH(QByteArray, content);
        QFile file(stateFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size());
        file.close();

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("starts fresh"));
        SimulatedInterface device({.mode = SimulationSetup::Live, .stateFile = stateFile()});
        QCOMPARE(QList<qint32>({device.value(0x1101), device.value(0x2104)}), QList<qint32>({2, 26}));
        QCOMPARE(device.firmwareVersion(), "74.02.33.36.22");
        QCOMPARE(device.stage(), Stage::Application);

        // What it is sent from then on replaces the damage.
        command(device, 0x2104, 30);
        // Writes at once, so the file can be read without waiting for the delayed save.
        device.saveState();
        QCOMPARE(keptState().value("values").toObject().value("2104"), 30);
    }

    void theSimulatedDeviceTakesSupportedRatesAndSizes() {
        const Simulation simulation;
        AudioDevices& audio = Platform::current().audioDevices();
        QVERIFY(audio.setSampleRate("Q91", 192000) && audio.setBufferSize("Q91", 32));
        QVERIFY(!audio.setSampleRate("Q91", 8000) && !audio.setBufferSize("Q91", 100) &&
                !audio.setSampleRate("J35", 48000));
        // The refused requests above must leave the accepted rate and size in place.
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
        // A sound card without a maker or product entry, which must not be listed.
        root.write("sys/bus/usb/devices/1-4/1-4:1.0/sound/card5/uevent", {});
        // The same object is asked after each change, so the list has to be read anew every time.
        // Makers match whatever their letter case and with words after the name; the foot switch
        // has the right maker but no sound card.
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
        // Playback and capture are merged, sorted and freed of duplicates. The continuous range
        // contributes the usual rates within it: 96000, 176400 and 192000, but not 88200, which
        // lies below its start.
        QCOMPARE(audio.sampleRates("Q91"), Numbers({44100, 48000, 96000, 176400, 192000}));
        QCOMPARE(audio.sampleRates("J35"), Numbers());
        QCOMPARE(audio.sampleRate("Q91"), 0U);

        // One running stream is enough: playback stays closed, and the rate now comes from
        // capture. Until then it was 0.
        root.write("proc/asound/card2/pcm0c/sub0/hw_params", "channels: 8\nrate: 96000 (96000/1)\nperiod_size: 128\n");
        QCOMPARE(audio.sampleRate("Q91"), 96000U);
        QCOMPARE(audio.bufferSizes("Q91"), Numbers{128});

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no device-wide sample rate"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no device-wide buffer size"));
        // Both are refused although the card lists 48000 and already runs with 128, and each
        // refusal must give its warning.
        QVERIFY(!audio.setSampleRate("Q91", 48000) && !audio.setBufferSize("Q91", 128));
    }
};

QCC_TEST_MAIN(tst_Platform)
#include "tst_Platform.moc"
