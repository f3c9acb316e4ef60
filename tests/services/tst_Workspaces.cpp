/*
 * Drives the one WorkspaceSubject of the process against real files below the application's data
 * folder. A test opens a workspace directly or on a copy, changes values through strips, which are
 * observers bound to a settings group, and then reads the files afresh from disk to see what
 * arrived there and when. init() assigns the page and lists mInput, and cleanup() closes the
 * workspace and deletes the folders, so no test inherits files or an open workspace. Failures are
 * provoked by taking away permissions or planting unsuitable files, and any warning that was not
 * announced fails the test.
 */
#include "FilePermissions.h"
#include "SettingsStore.h"
#include "TestMain.h"
#include "TestWorkspace.h"
#include "Triples.h"
#include "WorkspaceSubject.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStringEncoder>

#include <functional>

namespace {

using Mode = WorkspaceSubject::FilePreprocessing;
// Changes go to the workspace's own file, gathered and written after a while.
constexpr Mode directly = WorkspaceSubject::EditDirectly;
// Changes go to a copy in the runtime folder; the workspace's file gets them when saved.
constexpr Mode onCopy = WorkspaceSubject::EditCopy;

// Shared by all tests, so whatever one of them assigns, lists or opens stays until init() or
// cleanup() undoes it.
WorkspaceSubject& subject = WorkspaceSubject::mInstance;

// An observer whose loading a test can hook into, to log the order of loads or to write defaults
// as a real page would. Without a hook it does nothing on loading.
class Strip : public WorkspaceObserver {
public:
    using WorkspaceObserver::WorkspaceObserver;

    void loadSettings() override {
        if (onLoad)
            onLoad();
    }

    std::function<void()> onLoad;
};

// The same folder that init() assigns as "./Workspace/Q91/Prof", here as a full path.
QString folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Workspace/Q91/Prof";
}

// Follows the assigned prefix: "Gig" gives Q91_Prof_Gig.ini. After another page is assigned this
// still names the files of Prof.
QString fileOf(const QString& name) {
    return folder() + "/Q91_Prof_" + name + ".ini";
}

/// Lies beside the workspaces only so that it is cleaned up, and locked, with them.
QString exported() {
    return folder() + "/export.Q91_Prof";
}

/// Beside the workspace folders.
QString elsewhere() {
    return folder() + "/../../Elsewhere";
}

/// What makes a file a workspace of the Pro page.
const QByteArray header = "[ConfigFileHeader]\nDeviceName=Q91_Prof\n";

// A file that is missing or cannot be read gives the same result as an empty one.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check leaves this helper but not the test that called it, which runs on, though marked
// as failed.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Reads the file itself and not the open store, so changes still waiting to be written do not
// show. A refused file, a missing group and a missing key all give an empty text.
QString stored(const QString& path, const QString& group = "Input", const QString& key = "GAIN") {
    return WorkspaceFile::read(path).value_or(WorkspaceContent()).value(group).value(key).toString();
}

// Path and content of the files of all pages, and of elsewhere(), for comparing before and after
// an operation that must change nothing.
QMap<QString, QByteArray> allFiles() {
    QMap<QString, QByteArray> files;
    for (QDirIterator entries(folder() + "/../..", QDir::Files, QDirIterator::Subdirectories); entries.hasNext();) {
        const QString path = entries.next();
        files[path] = bytesOf(path);
    }
    return files;
}

// Without the owner's write bit no file can be created, replaced or removed in the folder, while
// those in it can still be read. The false branch only repeats a bit that is set anyway.
void setFolderWritable(bool writable) {
    QFile::setPermissions(folder(),
                          QFile::ReadOwner | QFile::ExeOwner | (writable ? QFile::WriteOwner : QFile::ReadOwner));
}

// The whole message must match. It has to be announced before the call that logs it, and the test
// fails if it does not come.
void expectWarning(const QString& text) {
    QTest::ignoreMessage(QtWarningMsg, qPrintable("WorkspaceSubject::" + text));
}

// Matches the start only, as the rest of the message may vary.
void expectFlushWarning() {
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^WorkspaceStore::flush //failed to write"));
}

/// The most that the process has ever had in memory.
qint64 peakResidentKilobytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // This mark never falls, so even a buffer that was freed at once shows in the difference of
    // two readings. Where there is no such status file both readings are 0.
    static const QRegularExpression peak(R"(VmHWM:\s+(\d+))");
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

/// Small files by their bytes too.
QString describedFile(const QString& path) {
    // Size, time in milliseconds and permissions tell whether a file was touched. The content is
    // added below 100 bytes only, or describing the planted gigabyte would itself fill the memory
    // that the test measures. A link to nothing counts as missing.
    const QFileInfo file(path);
    if (!file.exists())
        return "missing";
    return QString("%1 bytes, %2, permissions %3, %4")
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch())
        .arg(file.permissions().toInt())
        .arg(file.size() < 100 ? bytesOf(path) : QByteArray());
}

void addBothModes() {
    QTest::addColumn<Mode>("mode");
    QTest::newRow("directly") << directly;
    QTest::newRow("on a copy") << onCopy;
}

} // namespace

// Qt calls init() and cleanup() around each test and each of its data rows; a slot ending in _data
// supplies the rows for the test of the same name.
class WorkspacesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensAndLoadsInOrder();
    void observerIsBoundWhileListed();
    void markerGuardsTheDefaults();
    void numbersAreSafe_data();
    void numbersAreSafe();
    void changesAreGatheredThenWritten();
    void copyReachesTheFileOnlyWhenSaved();
    void switchesMode();
    void savesAs_data() { addBothModes(); }
    void savesAs();
    void clearsAndRemoves_data() { addBothModes(); }
    void clearsAndRemoves();
    void listsOldestFirst();
    void exportImportsAgain_data() { addBothModes(); }
    void exportImportsAgain();
    void digestIsThatOfTheDocumentedLines();
    void refusesNamesThatAreNoFileNames();
    void refusesWithoutAssignment();
    void unwritableTargetLosesNothing();
    void failedWriteIsLoggedOnceAndMadeUpFor();
    void aFileThatItsReaderWouldRefuseIsNotWritten();
    void failedOpenLeavesNoOtherPagesWorkspaceOpen();
    void refusesFilesThatAreNoWorkspaces_data();
    void refusesFilesThatAreNoWorkspaces();
    void readsAWorkspaceSavedAsUtf16();
    void withoutACopyTheFileIsEditedAndItsRefusalsAreTold();
    void copyIsMadeWhateverStandsInItsFoldersPlace();

private:
    // Leaves the workspace open in the given mode, with the gain already in its own file.
    void openWithGain(const QString& name, Mode mode, int gain);

    // Uses the group that stored() reads by default. It reaches a file only while it is bound by
    // the subject's list, which init() sees to.
    Strip mInput{"Input"};
};

void WorkspacesTest::initTestCase() {
    bindFilePermissionsForEveryone();
}

void WorkspacesTest::init() {
    // Needed before each test, since Qt drops this setting when a test ends. Warnings announced
    // through ignoreMessage() are exempt.
    QTest::failOnWarning(QRegularExpression("."));
    // Repeated for each test, because some assign another page or none.
    subject.assignWorkspace("Q91", "./Workspace/Q91/Prof", "Q91_Prof_");
    // Drops whatever observers the last test listed before adding the one that all tests share.
    subject.removeObserverAll().addObserver(&mInput);
}

void WorkspacesTest::cleanup() {
    // First, since closing may still have changes to write and the files cannot be removed from a
    // locked folder. Closing in turn comes before removal, so that nothing is written afterwards.
    setFolderWritable(true);
    subject.closeWorkspace();
    QDir(folder()).removeRecursively();
    QDir(elsewhere()).removeRecursively();
}

void WorkspacesTest::openWithGain(const QString& name, Mode mode, int gain) {
    QVERIFY(subject.createWorkspace(name));
    QVERIFY(subject.modifyWorkspace(name, mode));
    mInput.setValue("GAIN", gain);
    // In copy mode this is what brings the gain from the copy to the workspace's file.
    QVERIFY(subject.saveWorkspace());
}

void WorkspacesTest::opensAndLoadsInOrder() {
    Triples triples(subject);
    QStringList log;
    Strip first;
    auto doomed = std::make_unique<Strip>();
    Strip last;
    // Destroys the next observer while the subject is still going through its list; the subject
    // must then pass over it. take() puts what was sent so far into the log, which fixes its place
    // among the loads.
    first.onLoad = [&] {
        log << triples.take() << "first";
        doomed.reset();
    };
    doomed->onLoad = [&] { log << "doomed"; };
    last.onLoad = [&] { log << triples.take() << "last"; };
    subject.addObserverList({&first, doomed.get(), &last});

    QVERIFY(subject.modifyWorkspace("Gig", directly));
    // The strips load between LoadSettings=1 and LoadSettings=0, and "doomed" does not appear.
    QCOMPARE(log + triples.take(), QStringList({"Workspace ModifyFile=" + fileOf("Gig"), "Workspace LoadSettings=1",
                                                "first", "last", "Workspace LoadSettings=0"}));
    // "Gig" was never created: opening an absent workspace in a writable folder makes one that
    // holds just the header.
    QCOMPARE(bytesOf(fileOf("Gig")), "[ConfigFileHeader]\nDeviceName=Q91_Prof\n");
    QCOMPARE(SettingsStore::value("Q91/Q91_Prof_Workspace").toString(), "Gig");
    QCOMPARE(first.workspaceFolder(), folder());
}

void WorkspacesTest::observerIsBoundWhileListed() {
    openWithGain("Gig", directly, 26);
    Strip late("Input");
    late.setValue("GAIN", 1);
    // Not listed yet, so the strip has no store: neither the 1 just set nor the fallback "none"
    // comes back.
    QCOMPARE(late.storedText("GAIN").orKept("none"), "0");
    subject.addObserver(&late);
    QCOMPARE(late.storedInt("GAIN"), 26);

    // Another page becomes active. Its workspace is the first that this page's strips do not reach.
    subject.removeObserverAll();
    // Taking a strip off the list does not unbind it while the same workspace stays open, so this
    // still reaches Gig, as the last check shows.
    late.setValue("GAIN", 27);
    QVERIFY(subject.modifyWorkspace("Other", directly));
    late.setValue("GAIN", 2);
    QCOMPARE(late.storedText("GAIN").orKept("none"), "0");
    // Opening Gig again does not bind the strip again, as it is no longer listed.
    QVERIFY(subject.modifyWorkspace("Gig", directly));
    QCOMPARE(late.storedText("GAIN").orKept("none"), "0");
    subject.closeWorkspace();
    QCOMPARE(stored(fileOf("Other")), "");
    QCOMPARE(stored(fileOf("Gig")), "27");
}

void WorkspacesTest::markerGuardsTheDefaults() {
    Strip strip("Line");
    strip.onLoad = [&strip] {
        // Writes the defaults unless the group carries its marker, an entry named like the group
        // itself: Line=true.
        strip.initialiseGroup({{"GAIN", 26}, {"Name", "输入 1, left"}, {"Q", 0.7F}});
        // The planted Band stays as it was, while the second workspace, which has none, gets this
        // one.
        strip.setValueIfAbsent("Band", QVariantList{"", 632, false});
    };
    TestWorkspace workspace({&strip});
    workspace.plant("Line", {{"GAIN", 3}, {"Band", QVariantList{2, 1000, true}}});
    workspace.load();
    // The first load set the marker. The second must therefore leave this 40 alone and not go back
    // to the default of 26.
    strip.setValue("GAIN", 40);
    workspace.load();
    QCOMPARE(workspace.entries("Line").mid(0, 4),
             QStringList({"Band=2|1000|true", "GAIN=40", "Line=true", "Name=输入 1, left"}));
    // Compared as a float and not as text: 0.7F must survive being written and read without losing
    // a bit.
    QCOMPARE(static_cast<float>(strip.storedDouble("Q", 0, 1)), 0.7F);

    workspace.open("Second");
    QCOMPARE(workspace.entries("Line").mid(0, 2), QStringList({"Band=|632|false", "GAIN=26"}));
}

void WorkspacesTest::numbersAreSafe_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<double>("number");

    // The range is -90 to 12 and the default -6. 4294967297 is 2^32 + 1, which would wrap to 1 in
    // 32 bits; it must be clamped to 12 instead, as -1e300 is to -90. 1e999 does not fit a double,
    // and like nan, inf, words and lists it gives the default and not a limit.
    const std::pair<QByteArray, double> rows[] = {
        {"GAIN=-12", -12}, {"GAIN=2.75", 2.75}, {"GAIN=4294967297", 12}, {"GAIN=-1e300", -90}, {"GAIN=1e999", -6},
        {"GAIN=nan", -6},  {"GAIN=inf", -6},    {"GAIN=loud", -6},       {"GAIN=1, 2", -6},    {"broken line", -6},
    };
    for (const auto& [line, number] : rows)
        QTest::newRow(line) << line << number;
}

void WorkspacesTest::numbersAreSafe() {
    QFETCH(QByteArray, line);
    QFETCH(double, number);
    writeBytes(fileOf("Edited"), header + "[Input]\n" + line + '\n');
    QVERIFY(subject.modifyWorkspace("Edited", directly));
    QCOMPARE(mInput.storedDouble("GAIN", -90, 12, -6), number);
    // The integer is the rounded double: 2.75 gives 3.
    QCOMPARE(mInput.storedInt("GAIN", -90, 12, -6), qRound(number));
}

void WorkspacesTest::changesAreGatheredThenWritten() {
    openWithGain("Gig", directly, 0);
    mInput.setValue("GAIN", 1);
    // The change is still in memory only; the file follows later without a save.
    QCOMPARE(stored(fileOf("Gig")), "0");
    QTRY_COMPARE_WITH_TIMEOUT(stored(fileOf("Gig")), "1", 30000);

    // A drag that never pauses is written all the same, and the file is whole whenever one looks.
    int gain = 1;
    QString seen;
    // Each poll sets a new gain, so the changes never pause, while the waiting between polls lets
    // the write happen. A file caught half written would read as empty, which ends the wait too
    // and then fails the check for more than 1.
    const auto dragOn = [&] {
        mInput.setValue("GAIN", ++gain);
        seen = stored(fileOf("Gig"));
        return seen != "1";
    };
    QVERIFY(QTest::qWaitFor(dragOn, 30000));
    QCOMPARE_GT(seen.toInt(), 1);

    // Opening again must first write what is pending, or the last gain of the drag would be lost.
    QVERIFY(subject.modifyWorkspace("Gig", directly));
    QCOMPARE(mInput.storedInt("GAIN"), gain);
}

void WorkspacesTest::copyReachesTheFileOnlyWhenSaved() {
    openWithGain("Gig", onCopy, 10);
    const QString copy = subject.store()->fileName();
    QVERIFY(copy.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));

    mInput.setValue("GAIN", 20);
    // The delayed write goes to the copy, and the workspace's file keeps its 10.
    QTRY_COMPARE_WITH_TIMEOUT(stored(copy), "20", 30000);
    QCOMPARE(stored(fileOf("Gig")), "10");

    mInput.setValue("GAIN", 25);
    // Opening again on a copy starts afresh from the file, so the unsaved 25 is dropped.
    QVERIFY(subject.modifyWorkspace("Gig", onCopy));
    QCOMPARE(mInput.storedInt("GAIN"), 10);
    QCOMPARE(stored(copy), "10");

    mInput.setValue("GAIN", 30);
    QVERIFY(subject.saveWorkspace());
    // Never saved, so it goes with the copy when another workspace opens: the file ends at 30, not
    // 40.
    mInput.setValue("GAIN", 40);
    QVERIFY(subject.modifyWorkspace("Other", onCopy));
    QCOMPARE(stored(fileOf("Gig")), "30");
    QVERIFY(!QFile::exists(copy));
}

void WorkspacesTest::switchesMode() {
    openWithGain("Gig", directly, 10);
    mInput.setValue("GAIN", 20);
    // The pending 20 must be in the file before the copy is made from it.
    QVERIFY(subject.modifyWorkspacePreprocessing(onCopy));
    const QString copy = subject.store()->fileName();
    mInput.setValue("GAIN", 30);
    // Asking for the mode already in use changes nothing: the 30 stays in the copy and the file at
    // 20.
    QVERIFY(subject.modifyWorkspacePreprocessing(onCopy));
    QCOMPARE(stored(fileOf("Gig")), "20");

    // Going back to direct editing saves the copy into the file and deletes it.
    QVERIFY(subject.modifyWorkspacePreprocessing(directly));
    QCOMPARE(stored(fileOf("Gig")), "30");
    QVERIFY(!QFile::exists(copy));
    mInput.setValue("GAIN", 40);
    // Closing writes the pending 40 without waiting for the delay.
    subject.closeWorkspace();
    QCOMPARE(stored(fileOf("Gig")), "40");
}

void WorkspacesTest::savesAs() {
    QFETCH(Mode, mode);
    // An old date, so that the date of the new file can be told from one carried over.
    writeBytes(fileOf("Gig"), header + "CreateDate=2001-01-01 00:00:00\n[Input]\nGAIN=10\n");
    // MUTE exists in the target only; its absence afterwards shows that the file is replaced and
    // not merged.
    writeBytes(fileOf("Taken"), header + "[Input]\nMUTE=true\n");
    QVERIFY(subject.modifyWorkspace("Gig", mode));

    mInput.setValue("GAIN", 20);
    QVERIFY(subject.workspaceSaveAs("Taken"));
    QCOMPARE(stored(fileOf("Taken")), "20");
    QCOMPARE(stored(fileOf("Taken"), "Input", "MUTE"), "");
    QCOMPARE(stored(fileOf("Taken"), "ConfigFileHeader", "CreateUser"), QDir::home().dirName());
    QCOMPARE_GT(QDateTime::fromString(stored(fileOf("Taken"), "ConfigFileHeader", "CreateDate"), "yyyy-MM-dd HH:mm:ss")
                    .date()
                    .year(),
                2001);
    // Directly, the pending 20 belongs in the open file as well. On a copy that file keeps its 10,
    // as it was never saved.
    QCOMPARE(stored(fileOf("Gig")), mode == directly ? "20" : "10");
    QCOMPARE(subject.openWorkspaceName(), "Gig");

    mInput.setValue("GAIN", 30);
    // Saving under the open workspace's own name acts as a save, also from a copy.
    QVERIFY(subject.workspaceSaveAs("Gig"));
    QCOMPARE(stored(fileOf("Gig")), "30");
    QCOMPARE(mInput.storedInt("GAIN"), 30);
}

void WorkspacesTest::clearsAndRemoves() {
    QFETCH(Mode, mode);
    // Hides the header used elsewhere. Its keys stand in the order in which they are written, so a
    // cleared file can be compared byte by byte; the Extra entry added below must go, the date and
    // user must stay.
    const QByteArray header =
        "[ConfigFileHeader]\nCreateDate=2001-01-01 00:00:00\nCreateUser=ada\nDeviceName=Q91_Prof\n";
    for (const char* name : {"Gig", "Other"})
        writeBytes(fileOf(name), header + "Extra=1\n[Input]\nGAIN=10\n");
    QVERIFY(subject.modifyWorkspace("Gig", mode));
    mInput.setValue("GAIN", 20);

    const Triples triples(subject);
    // Clearing another workspace must not touch the open one or its unsaved 20.
    QVERIFY(subject.clearWorkspace("Other"));
    QCOMPARE(bytesOf(fileOf("Other")), header);
    QCOMPARE(mInput.storedInt("GAIN"), 20);
    // Without a name the open workspace is cleared, and its file at once, even when editing on a
    // copy.
    QVERIFY(subject.clearWorkspace());
    QCOMPARE(bytesOf(fileOf("Gig")), header);
    QVERIFY(!mInput.hasValue("GAIN"));
    QCOMPARE(triples.count(), 0);

    mInput.setValue("GAIN", 30);
    QVERIFY(subject.removeWorkspace("Gig"));
    // The strip may still be used after its workspace is gone, but closing must not bring the
    // removed file back.
    mInput.setValue("GAIN", 40);
    subject.closeWorkspace();
    QCOMPARE(subject.getWorkspaceList(), QStringList{"Other"});
}

void WorkspacesTest::listsOldestFirst() {
    QCOMPARE(subject.getWorkspaceList(), QStringList());
    // Created now, so it comes last. Its brackets would be a pattern in a file filter, but here
    // they must be taken literally.
    QVERIFY(subject.createWorkspace("A [new]"));
    writeBytes(fileOf("v1.2"), header + "CreateDate=2001-01-02 00:00:00\n");
    // One second older than v1.2 and therefore first. The file ends in ".ini.ini", of which just
    // the last one is cut off for the name.
    writeBytes(fileOf("现场.ini"), header + "CreateDate=2001-01-01 23:59:59\n");
    // Another page's prefix, no name after the prefix, and neither prefix nor ending.
    for (const char* stranger : {"/Q91_Live_Gig.ini", "/Q91_Prof_.ini", "/EQ_HP_EQSourceFile.csv"})
        writeBytes(folder() + stranger, header);
    // Only what opens: a file that this user cannot read, or that is no workspace of the page, would not.
    writeBytes(fileOf("Locked"), header);
    QFile::setPermissions(fileOf("Locked"), {});
    writeBytes(fileOf("Notes"), "Call the venue at nine.\n");
    writeBytes(fileOf("Empty"), {});
    writeBytes(fileOf("Live"), "[ConfigFileHeader]\nDeviceName=Q91_Live\n");
    QCOMPARE(subject.getWorkspaceList(), QStringList({"现场.ini", "v1.2", "A [new]"}));
}

void WorkspacesTest::exportImportsAgain() {
    QFETCH(Mode, mode);
    openWithGain("Gig", mode, 10);
    mInput.setValue("GAIN", 20);
    // Mixed types, and below a list of one and an empty list: the checksum is taken when exporting
    // and again when checking, so each must read back as it was written.
    mInput.setValue("Eq@1", QVariantList{"", 0, 632, 0.7F, false});
    mInput.setValue("Lists", QStringList{"one"});
    mInput.setValue("Empty", QStringList());
    // Without a name the open workspace is exported as it stands, with the 20 that was not saved.
    QVERIFY(subject.exportWorkspace(exported(), {}));
    QVERIFY(subject.isValid(exported()));

    QVERIFY(subject.importWorkspace(exported(), "Copy"));
    QVERIFY(!bytesOf(fileOf("Copy")).contains("ExportCheckSum"));
    QVERIFY(subject.modifyWorkspace("Copy", mode));
    QCOMPARE(mInput.storedInt("GAIN"), 20);
    QCOMPARE(mInput.storedTexts("Eq@1").orKept({}).value(2), "632");

    const QByteArray genuine = bytesOf(exported());
    // Changing one digit of a number or of a list entry must break the checksum. Each attempt
    // starts from the genuine bytes, so the two do not add up.
    for (const auto& [before, after] : {std::pair("GAIN=20", "GAIN=21"), std::pair(", 632", ", 633")}) {
        writeBytes(exported(), QByteArray(genuine).replace(before, after));
        QVERIFY2(!subject.isValid(exported()), after);
    }
    // A workspace that was not exported has no checksum, and so is no valid import.
    QVERIFY(!subject.isValid(fileOf("Gig")));
    QVERIFY(!subject.isValid("configFile"));

    // With a name the file is exported: in copy mode it still holds 10, while directly the pending
    // 20 belongs to it.
    QVERIFY(subject.exportWorkspace(exported(), "Gig"));
    QCOMPARE(stored(exported()), mode == directly ? "20" : "10");
    QVERIFY(subject.isValid(exported()));
    // The checksum still fits, but the file belongs to Prof and not to the page that is now
    // active.
    subject.assignWorkspace("Q91", "./Workspace/Q91/Live", "Q91_Live_");
    QVERIFY(!subject.isValid(exported()));
}

void WorkspacesTest::digestIsThatOfTheDocumentedLines() {
    // Groups and keys are out of order on purpose, and %20 stands for a space, so the digest must
    // sort the entries and use the decoded name "Input 2".
    writeBytes(fileOf("Gig"), "[Input%202]\nName=话筒\nBand=1, 632\n[Input]\nMUTE=true\nGAIN=26\n" + header);
    QVERIFY(subject.exportWorkspace(exported(), "Gig"));

    // One line per entry, as group/key=value, with list entries joined by a bare comma. Groups are
    // sorted by name, so "Input" comes before "Input 2"; sorting whole lines would reverse them,
    // as a space sorts before a slash.
    const QString lines = "ConfigFileHeader/CreateDate=" + stored(exported(), "ConfigFileHeader", "CreateDate") +
                          "\nConfigFileHeader/CreateUser=" + QDir::home().dirName() +
                          "\nConfigFileHeader/DeviceName=Q91_Prof\nInput/GAIN=26\nInput/MUTE=true\nInput "
                          "2/Band=1,632\nInput 2/Name=话筒\n";
    QProcess sum;
    sum.start("sha256sum", QStringList());
    sum.write(lines.toUtf8());
    // The tool reads to the end of its input and would otherwise not finish.
    sum.closeWriteChannel();
    QVERIFY(sum.waitForFinished());
    // The digest is 64 hexadecimal digits; the tool prints a file name after it.
    QCOMPARE(stored(exported(), "ExportCheckSum", "ExportCheckSum"), sum.read(64));
}

void WorkspacesTest::refusesNamesThatAreNoFileNames() {
    openWithGain("Gig", directly, 10);
    QVERIFY(subject.exportWorkspace(exported(), {}));
    const auto before = allFiles();

    // The name of each operation is also how its warning begins, so the warning shows which one
    // refused.
    const std::pair<QString, std::function<bool(const QString&)>> operations[] = {
        {"createWorkspace", [](const QString& name) { return subject.createWorkspace(name); }},
        {"modifyWorkspace", [](const QString& name) { return subject.modifyWorkspace(name, directly); }},
        {"removeWorkspace", [](const QString& name) { return subject.removeWorkspace(name); }},
        {"clearWorkspace", [](const QString& name) { return subject.clearWorkspace(name); }},
        {"workspaceSaveAs", [](const QString& name) { return subject.workspaceSaveAs(name); }},
        {"importWorkspace", [](const QString& name) { return subject.importWorkspace(exported(), name); }},
        {"exportWorkspace", [](const QString& name) { return subject.exportWorkspace(exported(), name); }},
    };
    // Behind the prefix the first name would lead back to the file of Gig:
    // Q91_Prof_/../Q91_Prof_Gig.ini. The last one ends in a null character.
    const QStringList names{"/../Q91_Prof_Gig", "a\\b", "a*", "a?", "\"", "<", ">", "|", QString("Gig.ini") + QChar()};
    for (const auto& [operation, attempt] : operations) {
        for (const QString& name : names) {
            expectWarning(operation + " //workspace name is not allowed");
            QVERIFY(!attempt(name));
        }
    }
    QCOMPARE(allFiles(), before);
    QCOMPARE(subject.openWorkspaceName(), "Gig");
}

void WorkspacesTest::refusesWithoutAssignment() {
    // These two are asked with a page assigned, so it is the missing argument that is refused.
    expectWarning("importWorkspace //file or workspaceName is empty");
    QVERIFY(!subject.importWorkspace(exported(), {}));
    expectWarning("exportWorkspace //file is empty");
    QVERIFY(!subject.exportWorkspace({}, "Gig"));

    subject.assignWorkspace({}, {}, {});
    for (const QString operation :
         {"modifyWorkspace", "modifyWorkspacePreprocessing", "createWorkspace", "removeWorkspace", "clearWorkspace",
          "saveWorkspace", "workspaceSaveAs", "importWorkspace", "exportWorkspace"})
        expectWarning(operation + " //workspace info is empty");
    // The chain goes on only while the operations return false, so all nine are tried. One that
    // succeeded would end it and leave the announced warnings of the rest outstanding.
    QVERIFY(!(subject.modifyWorkspace("Gig", directly) || subject.modifyWorkspacePreprocessing(onCopy) ||
              subject.createWorkspace("Gig") || subject.removeWorkspace("Gig") || subject.clearWorkspace() ||
              subject.saveWorkspace() || subject.workspaceSaveAs("Gig") || subject.importWorkspace("file", "Gig") ||
              subject.exportWorkspace("file", "Gig")));
}

void WorkspacesTest::unwritableTargetLosesNothing() {
    openWithGain("Other", onCopy, 5);
    openWithGain("Gig", onCopy, 10);
    QVERIFY(subject.exportWorkspace(exported(), {}));
    // Stays in the copy, which lies outside the locked folder, so it is what a failed operation
    // could lose.
    mInput.setValue("GAIN", 20);
    const auto before = allFiles();
    setFolderWritable(false);

    const QString toTarget = " //failed to copy file to target folder";
    const QString fromCopy = " //failed to copy file from temp folder";
    // The target is locked but the copy is not, and the part before the slashes names the step
    // that fails. "New" cannot be opened, since an absent workspace would have to be created
    // there.
    const std::pair<QString, std::function<bool()>> operations[] = {
        {"saveFile" + fromCopy, [] { return subject.saveWorkspace(); }},
        {"saveFile" + fromCopy, [] { return subject.clearWorkspace(); }},
        {"modifyFilePreprocessing" + fromCopy, [] { return subject.modifyWorkspacePreprocessing(directly); }},
        {"fileSaveAs" + toTarget, [] { return subject.workspaceSaveAs("Other"); }},
        {"fileSaveAs" + toTarget, [] { return subject.workspaceSaveAs("Gig"); }},
        {"importWorkspace" + toTarget, [] { return subject.importWorkspace(exported(), "Other"); }},
        {"exportWorkspace" + toTarget, [] { return subject.exportWorkspace(exported(), {}); }},
        {"createWorkspace //failed to write file", [] { return subject.createWorkspace("Other"); }},
        {"clearWorkspace //failed to write file", [] { return subject.clearWorkspace("Other"); }},
        {"removeWorkspace //failed to remove file", [] { return subject.removeWorkspace("Gig"); }},
        {"modifyFile //file does not exist", [] { return subject.modifyWorkspace("New", onCopy); }},
    };
    for (const auto& [warning, attempt] : operations) {
        expectWarning(warning);
        QVERIFY2(!attempt(), qPrintable(warning));
        QCOMPARE(allFiles(), before);
        // Even after a refused opening or removal the open workspace and its unsaved change are
        // still there.
        QCOMPARE(mInput.storedInt("GAIN"), 20);
    }

    setFolderWritable(true);
    QVERIFY(subject.saveWorkspace());
    QCOMPARE(stored(fileOf("Gig")), "20");
}

void WorkspacesTest::failedWriteIsLoggedOnceAndMadeUpFor() {
    openWithGain("Gig", directly, 10);
    const QSignalSpy told(&subject, &WorkspaceSubject::writeFailed);
    setFolderWritable(false);
    // Announced once for two failed saves; a second warning would fail the test.
    expectFlushWarning();
    for (const int gain : {20, 30}) {
        mInput.setValue("GAIN", gain);
        QVERIFY(!subject.saveWorkspace());
    }
    // Opening the same workspace again must not read the old 10 from the file while the 30 could
    // not be written.
    QVERIFY(subject.modifyWorkspace("Gig", directly));
    QCOMPARE(mInput.storedInt("GAIN"), 30);
    QCOMPARE(stored(fileOf("Gig")), "10");
    QVERIFY(subject.keepsUnwrittenChanges());
    // The signal, like the warning, comes once for a row of failures and carries the path.
    QCOMPARE(told, QList<QVariantList>{{fileOf("Gig")}});

    setFolderWritable(true);
    // No save and no further change here: the write is tried again by itself until it succeeds.
    QTRY_COMPARE_WITH_TIMEOUT(stored(fileOf("Gig")), "30", 30000);
    QVERIFY(!subject.keepsUnwrittenChanges());
}

/// A control character is written as an escape of three bytes, so a value that was read from a file well within the
/// reader's size makes a file beyond it. That file is not written: the old one stays, and the user is told.
void WorkspacesTest::aFileThatItsReaderWouldRefuseIsNotWritten() {
    openWithGain("Gig", directly, 10);
    const QByteArray before = bytesOf(fileOf("Gig"));
    const QSignalSpy told(&subject, &WorkspaceSubject::writeFailed);
    expectFlushWarning();
    // 1'500'000 characters at three bytes each make 4'500'000 bytes, above the reader's limit of 4
    // MB, which is 4'194'304.
    mInput.setValue("Name", QString(1'500'000, QChar(1)));
    QVERIFY(!subject.saveWorkspace());
    QCOMPARE(bytesOf(fileOf("Gig")), before);
    QCOMPARE(told, QList<QVariantList>{{fileOf("Gig")}});

    // A smaller value makes the same store writable again, so the refusal is not final.
    mInput.setValue("Name", "Vocal");
    QVERIFY(subject.saveWorkspace());
    QCOMPARE(stored(fileOf("Gig"), "Input", "Name"), "Vocal");

    // Nor is an export of it made.
    expectFlushWarning();
    QTest::ignoreMessage(QtWarningMsg, "WorkspaceSubject::exportWorkspace //failed to copy file to target folder");
    // The save in between succeeded, so this failure is a new one and is logged again.
    mInput.setValue("Name", QString(1'500'000, QChar(1)));
    QVERIFY(!subject.exportWorkspace(exported()));
    QVERIFY(!QFileInfo::exists(exported()));
    // Otherwise closing in cleanup() would still have the large value to write.
    mInput.setValue("Name", "Vocal");
}

void WorkspacesTest::failedOpenLeavesNoOtherPagesWorkspaceOpen() {
    openWithGain("Gig", directly, 10);
    setFolderWritable(false);
    // Same folder but another prefix, so "Gig" is now a different file, which does not exist and
    // cannot be created in the locked folder.
    subject.assignWorkspace("Q91", "./Workspace/Q91/Prof", "Q91_Live_");
    expectWarning("modifyFile //file does not exist");
    QVERIFY(!subject.modifyWorkspace("Gig", directly));

    setFolderWritable(true);
    // Within a page a refused opening keeps the open workspace. Here that one belongs to the page
    // just left, so it must be closed and this gain must not reach it.
    mInput.setValue("GAIN", 20);
    subject.closeWorkspace();
    QCOMPARE(stored(fileOf("Gig")), "10");
}

// The rows hold functions and not files, since the files must be planted during the test, after
// its own workspace has been opened. Each returns the path to be watched for changes.
void WorkspacesTest::refusesFilesThatAreNoWorkspaces_data() {
    QTest::addColumn<std::function<QString()>>("plant");
    // Returns the target and not the link, because it is the file behind the link that must stay
    // untouched.
    const auto link = [](const QString& target) {
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::link(target, fileOf("Gig"));
        return target;
    };
    const auto victim = [link] {
        writeBytes(elsewhere() + "/notes.txt", "Call the venue at nine.\n");
        return link(elsewhere() + "/notes.txt");
    };
    const auto workspaceOfAnotherPage = [link] {
        writeBytes(folder() + "/../Live/Q91_Live_Gig.ini", "[ConfigFileHeader]\nDeviceName=Q91_Live\n");
        return link(folder() + "/../Live/Q91_Live_Gig.ini");
    };
    // Starts like a settings file and is then extended, so that the size is what speaks against
    // it.
    const auto sized = [](qint64 size) {
        writeBytes(fileOf("Gig"), "[Input]\nGAIN=3\n");
        QFile(fileOf("Gig")).resize(size);
        return fileOf("Gig");
    };
    QTest::newRow("a link to a file elsewhere") << std::function<QString()>(victim);
    QTest::newRow("a link to nothing elsewhere")
        << std::function<QString()>([link] { return link(elsewhere() + "/new"); });
    QTest::newRow("a link to another page's workspace") << std::function<QString()>(workspaceOfAnotherPage);
    QTest::newRow("a gigabyte") << std::function<QString()>([sized] { return sized(1 << 30); });
    QTest::newRow("just beyond 4 MB") << std::function<QString()>([sized] { return sized(4 * 1024 * 1024 + 1); });

    const auto holding = [](const QByteArray& bytes,
                            QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner) {
        return [bytes, permissions] {
            writeBytes(fileOf("Gig"), bytes);
            QFile::setPermissions(fileOf("Gig"), permissions);
            return fileOf("Gig");
        };
    };
    QTest::newRow("plain text") << std::function<QString()>(holding("Call the venue at nine, and the bassist.\n"));
    QTest::newRow("empty") << std::function<QString()>(holding({}));
    QTest::newRow("another page's workspace")
        << std::function<QString()>(holding("[ConfigFileHeader]\nDeviceName=Q91_Live\n[Input]\nGAIN=3\n"));
    // The length is given because the text holds null bytes, at the first of which it would
    // otherwise end: nine characters of two bytes are 18.
    QTest::newRow("UTF-16 without a byte-order mark")
        << std::function<QString()>(holding(QByteArray("[\0C\0o\0n\0f\0i\0g\0]\0\n\0", 18)));
    // The content is right; the missing permissions alone make it unreadable.
    QTest::newRow("a workspace that this user cannot read") << std::function<QString()>(holding(header, {}));
}

/// Neither such a file, nor one that a link leads to, is ever written, nor a large one read into memory.
void WorkspacesTest::refusesFilesThatAreNoWorkspaces() {
    QFETCH(std::function<QString()>, plant);
    openWithGain("Open", directly, 10);
    QVERIFY(subject.exportWorkspace(exported(), {}));
    // Taken before the file is planted, so whatever is read into memory from here on counts.
    const qint64 peakBefore = peakResidentKilobytes();
    const QString watched = plant();
    const QString before = describedFile(watched);

    expectWarning("modifyFile //file is damaged");
    QVERIFY(!subject.modifyWorkspace("Gig", directly));
    QVERIFY(!subject.isValid(fileOf("Gig")));
    QCOMPARE(subject.getWorkspaceList(), QStringList{"Open"});

    // The steps that follow need an open workspace, whatever the refused opening left.
    QVERIFY(subject.modifyWorkspace("Open", directly));
    expectWarning("clearWorkspace //file does not exist");
    QVERIFY(!subject.clearWorkspace("Gig"));
    expectWarning("fileSaveAs //failed to copy file to target folder");
    QVERIFY(!subject.workspaceSaveAs("Gig"));
    expectWarning("importWorkspace //failed to copy file to target folder");
    QVERIFY(!subject.importWorkspace(exported(), "Gig"));
    expectWarning("exportWorkspace //failed to copy file to target folder");
    QVERIFY(!subject.exportWorkspace(exported(), "Gig"));
    if (QFileInfo(fileOf("Gig")).isSymLink()) {
        // A new workspace replaces the link.
        QVERIFY(subject.createWorkspace("Gig"));
        QVERIFY(!QFileInfo(fileOf("Gig")).isSymLink() && subject.modifyWorkspace("Gig", directly));
    } else {
        expectWarning("createWorkspace //failed to write file");
        // What is no link is not replaced, even by a new workspace of that name.
        QVERIFY(!subject.createWorkspace("Gig"));
    }
    QCOMPARE(describedFile(watched), before);
    // Both figures are in kilobytes, so the bound is 50 MB: far more than the test needs, far less
    // than the planted gigabyte.
    QCOMPARE_LT(peakResidentKilobytes() - peakBefore, 50 * 1024);
}

/// As a text editor of another system may save it.
void WorkspacesTest::readsAWorkspaceSavedAsUtf16() {
    // With the byte-order mark the file can be recognised; the same encoding without one is
    // refused above. The added lines end in a carriage return and line feed.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    writeBytes(fileOf("Gig"), utf16(QString(header + "[Input]\r\nGAIN=33\r\n")));
    QCOMPARE(subject.getWorkspaceList(), QStringList{"Gig"});
    QVERIFY(subject.modifyWorkspace("Gig", directly));
    QCOMPARE(mInput.storedInt("GAIN"), 33);
}

/// With auto-save off, a workspace for which no copy can be made is edited directly, as the user is told; a change
/// that its file then refuses is told as with auto-save on, not only at the next save.
void WorkspacesTest::withoutACopyTheFileIsEditedAndItsRefusalsAreTold() {
    // Neither the usual folder of the copies nor the run's own can take one.
    const QString usualFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' +
                                QCoreApplication::applicationName() + " Workspace";
    QDir(usualFolder).removeRecursively();
    // A file where the folder should be, so that the folder cannot be made.
    writeBytes(usualFolder, "Not a folder.\n");
    openWithGain("Other", onCopy, 5);
    // With the usual folder blocked, the copy of "Other" shows where this run puts its copies
    // instead.
    const QString runFolder = QFileInfo(subject.store()->fileName()).absolutePath();
    subject.closeWorkspace();
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Now the second place refuses new files too, so no copy can be made anywhere.
    QVERIFY(QFile::setPermissions(runFolder, QFile::ReadOwner | QFile::ExeOwner));
    // Runs even when a check leaves the test early; cleanup() knows nothing of these two paths.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(runFolder, all);
        QFile::remove(usualFolder);
    });

    QVERIFY(subject.createWorkspace("Gig"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^WorkspaceSubject::modifyFile //failed to copy file"));
    QVERIFY(subject.modifyWorkspace("Gig", onCopy));
    // The mode reported is the one in use, not the one asked for.
    QCOMPARE(subject.preprocessing(), directly);

    const QSignalSpy told(&subject, &WorkspaceSubject::writeFailed);
    setFolderWritable(false);
    expectFlushWarning();
    mInput.setValue("GAIN", 20);
    // Writes at once, so the test need not wait for the delayed write to be refused.
    QVERIFY(!subject.store()->flush());
    QCOMPARE(told, QList<QVariantList>{{fileOf("Gig")}});
    setFolderWritable(true);
    QVERIFY(subject.store()->flush());
    QCOMPARE(stored(fileOf("Gig")), "20");
}

void WorkspacesTest::copyIsMadeWhateverStandsInItsFoldersPlace() {
    const QString runtimeFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString usualFolder = runtimeFolder + '/' + QCoreApplication::applicationName() + " Workspace";
    QDir(usualFolder).removeRecursively();
    writeBytes(usualFolder, "Not a folder.\n");
    // The file lies outside the folders that cleanup() removes, and would block the usual folder
    // for later tests.
    const auto removeFile = qScopeGuard([&] { QFile::remove(usualFolder); });

    openWithGain("Gig", onCopy, 10);
    // The copy still lies below the runtime folder, just not in its usual place.
    QVERIFY(subject.store()->fileName().startsWith(runtimeFolder + '/'));
    mInput.setValue("GAIN", 20);
    // The substitute place follows the same rules as the usual one: opening again drops the
    // unsaved 20, and saving below brings the 30 to the file.
    QVERIFY(subject.modifyWorkspace("Gig", onCopy));
    QCOMPARE(mInput.storedInt("GAIN"), 10);
    mInput.setValue("GAIN", 30);
    QVERIFY(subject.saveWorkspace());
    QCOMPARE(stored(fileOf("Gig")), "30");
    // Whatever stands in the folder's place is left alone and not replaced.
    QCOMPARE(bytesOf(usualFolder), "Not a folder.\n");
}

QCC_TEST_MAIN(WorkspacesTest)
#include "tst_Workspaces.moc"
