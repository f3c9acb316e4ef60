/*
 * Starts the program with workspace files that are damaged, refused or impossible to write, and
 * checks that the page still comes up with its strips, that the device gets no value out of range
 * and that the user is told as often as expected. The helpers above the class produce the damage,
 * while Notices clicks away the dialogs that would otherwise hold up a test. A case starts a
 * PageProgram, notes the name and path of the open workspace, closes it, spoils the file or its
 * folder, and then opens it again directly or through reconnect(). Names and paths are taken while
 * the workspace is still open, since they come from its store. Cases that change folders undo this
 * through scope guards, because later cases use the same places.
 */
#include "FilePermissions.h"
#include "MessageBoxUnsaved.h"
#include "PageProgram.h"
#include "SettingsStore.h"
#include "StripBase.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <sys/stat.h>

namespace {

/// Qt's binary form of a list, with a count of two thousand million, plainly and with its "@" escaped.
const QString endlessList = R"(@Variant(\0\0\0\t\x7f\xff\xff\xff))";
const QString escapedEndlessList = R"(\x40Variant(\0\0\0\t\x7f\xff\xff\xff))";

// A file that cannot be opened gives the same empty result as an empty one, so a comparison with
// non-empty text also fails when the file is gone.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held, since WriteOnly alone truncates it.
bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The generator is taken by reference, so that the caller's later draws go on from where this one
// stopped instead of repeating it.
QByteArray noise(qsizetype size, QRandomGenerator& random) {
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(random.generate());
    return bytes;
}

/// The header, which makes a file a workspace of its page, and everything else.
std::pair<QByteArray, QByteArray> headerAndBody(const QByteArray& whole) {
    const qsizetype start = whole.indexOf("[ConfigFileHeader]");
    // The header ends before the next line that starts with a bracket. In
    // "[ConfigFileHeader]\nA=1\n[B]\nC=2\n" the match is at 22, so the end is 23: the header keeps
    // its line end, and the body is "[B]\nC=2\n". With no further section, the header runs to the
    // end of the file.
    const qsizetype next = whole.indexOf("\n[", start);
    const qsizetype end = next < 0 ? whole.size() : next + 1;
    return {whole.mid(start, end - start), whole.left(start) + whole.mid(end)};
}

/// Answers every notice about a workspace while it lives, and lists each by its heading and name.
struct Notices {
    // A timer does the looking because a modal dialog can run its own event loop inside the call
    // under test, where the test's next line is not reached but timers still fire. The object
    // therefore has to exist before the call that may bring up a notice.
    Notices() {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            const MessageBoxUnsaved* notice = box ? box->findChild<MessageBoxUnsaved*>() : nullptr;
            // A dialog that has been answered may still be the active one at the next tick, and
            // must not be counted twice. As the pointer to it becomes null when the dialog is
            // deleted, a later dialog at the same address still counts as new.
            if (!notice || box == seen)
                return;
            seen = box;
            const QList<QLabel*> lines = notice->findChildren<QLabel*>();
            // The texts are read before the click, which may close the dialog and take its labels
            // with it. The first label found is the heading and the second the name, so the notice
            // needs both, in this order.
            shown.append(lines.value(0)->text() + ' ' + lines.value(1)->text());
            QTest::mouseClick(box->findChild<QAbstractButton*>("buttonOk"), Qt::LeftButton);
        });
        poll.start(1);
    }

    QStringList shown;
    QTimer poll;
    QPointer<QDialog> seen;
};

// Maps a description of each damage to the damaged bytes. The description serves as the failure
// message and as the key under which the test picks single files again. The text passed in must
// not be empty, as the scratches need a byte to land on.
QMap<QString, QByteArray> damagedFiles(const QByteArray& whole) {
    // A fixed seed gives the same noise and scratches in each run, so a failure can be repeated.
    QRandomGenerator random(14);
    QMap<QString, QByteArray> files{{"empty", {}},
                                    {"noise", noise(whole.size(), random)},
                                    {"zeros", QByteArray(whole.size(), '\0')},
                                    {"without line ends", QByteArray(whole).replace('\n', ' ')}};
    // Multiplying before dividing keeps the fraction in whole numbers: 1000 bytes are cut to 200,
    // 400, 600 and 800. A cut may fall in the middle of a key or a value.
    for (const int fifths : {1, 2, 3, 4})
        files.insert(QString("%1/5 of it").arg(fifths), whole.left(whole.size() * fifths / 5));

    QByteArray scratched = whole;
    // Two scratches may hit the same byte, or put back the value it had, so at most 200 bytes
    // differ.
    for (int scratch = 0; scratch < 200; ++scratch)
        scratched[random.bounded(whole.size())] = char(random.generate());
    files.insert("scratched", scratched);

    for (const QString& bad :
         {QString("1e300"), QString("-2147483648"), QString("nan, inf"), endlessList, escapedEndlessList}) {
        // The dot stops at the line end, so "Gain=-12" becomes "Gain=1e300" while section lines
        // and keys stay readable. The pattern has no groups, so the backslashes of the binary
        // lists are inserted as they stand and not taken for references.
        const QString text = QString::fromUtf8(whole).replace(QRegularExpression("=.*"), '=' + bad);
        files.insert("every value " + bad, text.toUtf8());
    }
    return files;
}

} // namespace

class tst_DamagedFiles : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other cases, several of which take permissions away and then count on
    // being refused.
    void initTestCase() { bindFilePermissionsForEveryone(); }

    void aDamagedFileOpensAndLeavesNoTrace_data() {
        QTest::addColumn<QString>("page");
        for (const QString& page : PageProgram::pagesWithWorkspaces)
            QTest::newRow(qPrintable(page)) << page;
    }

    // Opens one damaged file after another in the same running program, so that anything left
    // behind by one would carry over to the next, and ends with the undamaged file to compare the
    // device with its first state.
    void aDamagedFileOpensAndLeavesNoTrace() {
        QFETCH(QString, page);
        PageProgram program(page);
        program.startFully();
        program.showPopups();
        WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
        const QString name = workspaces.openWorkspaceName();
        const QString path = program.store().fileName();
        // The workspace is closed before its file is replaced, so that no open store stands
        // between the new bytes and the loading. The result is false if either the writing or the
        // opening failed.
        const auto open = [&](const QByteArray& bytes) {
            workspaces.closeWorkspace();
            return write(path, bytes) && workspaces.modifyWorkspace(name, WorkspaceSubject::EditDirectly);
        };
        const QStringList commands = program.reopenWorkspace();
        // Uses the commands just as a list of ids and reads the present values from the simulated
        // device. The id is the hexadecimal part before the equals sign, so "1101=3" asks for
        // 0x1101, whatever the 3 says.
        const auto deviceState = [&] {
            QStringList values;
            for (const QString& command : commands) {
                const quint16 id = command.section('=', 0, 0).toUShort(nullptr, 16);
                values.append(Simulation::text(id, program.simulation->value(id)));
            }
            return values;
        };
        const QStringList before = deviceState();
        // Flushed first, so that the bytes kept as the undamaged file include what the store had
        // not yet written.
        QVERIFY(program.store().flush());
        const QByteArray whole = bytesOf(path);

        // A file that lost its header is no workspace, and is refused whole.
        const auto [header, body] = headerAndBody(whole);
        // Only the body is damaged, and the header is put back in front of each result. The
        // "empty" file thus becomes one with a header and nothing else.
        QMap<QString, QByteArray> files = damagedFiles(body);
        for (QByteArray& bytes : files)
            bytes.prepend(header);
        for (const auto& [damage, bytes] : files.asKeyValueRange()) {
            QVERIFY2(open(bytes), qPrintable(damage));
            // Settling collects what the loading sent to the device, and the text that comes back
            // names the commands out of range; empty means none. The flush after it shows that the
            // store can still write its file after such a load.
            const QString faults = program.outOfRange(program.settle());
            QVERIFY2(faults.isEmpty(), qPrintable(damage + ": " + faults));
            QVERIFY2(program.store().flush(), qPrintable(damage));
        }

        // A new window also lists the workspaces by their dates, and loads its first one differently.
        QVERIFY(write(QString(path).replace(name, "other"), files["every value " + endlessList]));
        // The keys must match those made in damagedFiles() to the letter, because looking up a
        // missing one yields empty bytes and no error.
        QVERIFY(open(files["every value 1e300"]));
        QCOMPARE(program.outOfRange(program.reconnect()), QString());
        QVERIFY(open(whole));
        program.settle();
        // The undamaged file is open again by now, so a difference here is a value that some
        // damaged file changed and the reload did not set back.
        QCOMPARE(deviceState(), before);
    }

    void aRefusedLastWorkspaceMakesWayForANewOne_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("language");
        QTest::newRow("larger than any workspace") << "large"
                                                   << "English";
        QTest::newRow("a link to a file elsewhere") << "link"
                                                    << "English";
        QTest::newRow("that this user may not read") << "unreadable"
                                                     << "English";
        QTest::newRow("that this user may not read, in Chinese") << "unreadable"
                                                                 << "Chinese";
        QTest::newRow("plain text") << "text"
                                    << "English";
    }

    /// The page would show no strip without a workspace. The refused file stays as it is, and the user is told once.
    void aRefusedLastWorkspaceMakesWayForANewOne() {
        QFETCH(QString, kind);
        QFETCH(QString, language);
        PageProgram program("live");
        program.startFully();
        WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
        const QString name = workspaces.openWorkspaceName();
        const QString path = program.store().fileName();
        const QString elsewhere = QDir::temp().filePath("notes.txt");
        // The link row points at this file, whose text must still be the same at the end: nothing
        // may be written through the link.
        QVERIFY(write(elsewhere, "Call the venue at nine.\n"));
        workspaces.closeWorkspace();
        if (kind == u"link") {
            QVERIFY(QFile::remove(path) && QFile::link(elsewhere, path));
        } else if (kind == u"large") {
            // Resizing to 1 << 30 gives 1073741824 bytes without writing them; where the file
            // system supports holes, they take up hardly any disk space.
            QVERIFY(write(path, "[Input_IN1]\n") && QFile(path).resize(1 << 30));
        } else if (kind == u"text") {
            QVERIFY(write(path, "Call the venue at nine, and the bassist.\n"));
        } else {
            // With no permission left, opening fails although the file still exists and is listed
            // in its folder.
            QVERIFY(QFile::setPermissions(path, {}));
        }
        const QFileInfo before(path);
        SettingsStore::setValue("Language", language);

        // A new workspace is named after the second it is made in, and a quick machine is still in the refused one's.
        QTRY_VERIFY(QDateTime::currentDateTime().toString("yyyy-MMdd-hhmm-ss") > name);
        // Created before reconnect(), since the notice may appear while that call is still
        // running.
        const Notices notices;
        program.reconnect();
        QVERIFY(workspaces.store());
        QCOMPARE_NE(workspaces.openWorkspaceName(), name);
        const QList<StripBase*> strips = program.page().findChildren<StripBase*>();
        // An empty list of strips also fails here, as any_of is then false.
        QVERIFY(std::any_of(strips.begin(), strips.end(), std::mem_fn(&QWidget::isVisible)));
        QTRY_COMPARE(notices.shown.size(), 1);
        QCOMPARE(notices.shown.first(),
                 (language == u"Chinese" ? "工作区未打开 \" " : "Workspace not opened \" ") + name + " \"");

        QCOMPARE(bytesOf(elsewhere), "Call the venue at nine.\n");
        const QFileInfo after(path);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.lastModified(), before.lastModified());
        QCOMPARE(after.permissions(), before.permissions());
        // A second new window must not bring the notice back, so the count stays at one.
        program.reconnect();
        QCOMPARE(notices.shown.size(), 1);
    }

    /// The Easy page has one workspace, for which a spare one stands in.
    void anUnreadableEasyWorkspaceIsLeftAsItIs() {
        PageProgram program("easy");
        program.startFully();
        WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
        const QString path = program.store().fileName();
        workspaces.closeWorkspace();
        QVERIFY(QFile::setPermissions(path, {}));
        // The time is read at once and kept as a value, to be compared after the spare workspace
        // has been opened.
        const QDateTime modified = QFileInfo(path).lastModified();

        const Notices notices;
        program.reconnect();
        QCOMPARE(workspaces.openWorkspaceName(), "configFile 2");
        const QList<StripBase*> strips = program.page().findChildren<StripBase*>();
        QVERIFY(std::any_of(strips.begin(), strips.end(), std::mem_fn(&QWidget::isVisible)));
        QTRY_COMPARE(notices.shown, QStringList{"Workspace not opened \" configFile \""});
        QCOMPARE(QFileInfo(path).lastModified(), modified);

        // Once the file can be read again, the page returns to it from the spare one, without
        // another notice.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        program.reconnect();
        QCOMPARE(workspaces.openWorkspaceName(), "configFile");
        // A count that must not grow cannot be waited for, so a late notice gets 50 ms to show
        // itself, many times the 1 ms between looks.
        QTest::qWait(50);
        QCOMPARE(notices.shown.size(), 1);
    }

    void aPageWithNoWorkspaceItCanWriteComesUpWithItsStrips_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("runFolderWritable");
        QTest::newRow("first start, read-only folder") << "live"
                                                       << "first start" << true;
        QTest::newRow("unreadable last workspace, read-only folder") << "live"
                                                                     << "unreadable" << true;
        QTest::newRow("a FIFO where the workspace folder should be") << "pro"
                                                                     << "fifo" << true;
        QTest::newRow("Easy page, both workspaces unreadable") << "easy"
                                                               << "unreadable" << true;
        QTest::newRow("Easy page, both workspaces FIFOs") << "easy"
                                                          << "fifos" << true;
        // As in a full runtime folder, where the lock that keeps a second start out was made before.
        QTest::newRow("read-only folder, and the run's own refuses its file") << "live"
                                                                              << "unreadable" << false;
        QTest::newRow("Easy page, both FIFOs, and the run's own refuses its file") << "easy"
                                                                                   << "fifos" << false;
    }

    /// The page runs on a workspace for this run only, says once that it cannot be saved, and leaves the files alone.
    void aPageWithNoWorkspaceItCanWriteComesUpWithItsStrips() {
        QFETCH(QString, page);
        QFETCH(QString, kind);
        QFETCH(bool, runFolderWritable);
        PageProgram program(page);
        program.startFully();
        WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
        const QString path = program.store().fileName();
        const QString folder = QFileInfo(path).absolutePath();
        workspaces.closeWorkspace();
        // A folder needs the execute permission to be entered. Without the write permission, its
        // files can still be reached by name, but none can be added, removed or renamed.
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ExeOwner;
        // The folder of the run is made once, at its first use.
        QVERIFY(workspaces.openForThisRun());
        const QString runFolder = QFileInfo(workspaces.store()->fileName()).absolutePath();
        workspaces.closeWorkspace();
        for (const QString& made : {runFolder, QFileInfo(runFolder).absolutePath()})
            QVERIFY(QFile::setPermissions(made, runFolderWritable ? readable | QFile::WriteOwner : readable));
        // A failed QVERIFY returns from the function at once, and the guard still runs then.
        // Without it, read-only folders would stay behind for the following rows.
        const auto restore = qScopeGuard([&] {
            for (const QString& made : {runFolder, QFileInfo(runFolder).absolutePath()})
                QFile::setPermissions(made, readable | QFile::WriteOwner);
            QFile::setPermissions(folder, readable | QFile::WriteOwner);
            // A FIFO is neither a file nor a folder, so it is the second test that finds it. It is
            // removed before the real folder gets its name back. In the other kinds the folder is
            // still a folder, and nothing is moved.
            if (QFileInfo(folder).isFile() || !QFileInfo(folder).isDir()) {
                QFile::remove(folder);
                QDir().rename(folder + ".aside", folder);
            }
        });
        if (kind == u"first start") {
            // The files go while the folder can still be written, as deleting them needs that
            // permission; it is taken away further down.
            for (const QString& file : QDir(folder).entryList(QDir::Files))
                QVERIFY(QFile::remove(QDir(folder).filePath(file)));
        } else if (kind == u"unreadable") {
            // The Easy page falls back on this second file, so it has to exist and be unreadable
            // as well. An old one is deleted first, because QFile::copy() does not overwrite.
            const QString spare = QString(path).replace("configFile", "configFile 2");
            if (page == u"easy")
                QVERIFY((!QFile::exists(spare) || QFile::remove(spare)) && QFile::copy(path, spare));
            for (const QString& file : QDir(folder).entryList({"*.ini"}, QDir::Files))
                QVERIFY(QFile::setPermissions(QDir(folder).filePath(file), {}));
        } else if (kind == u"fifos") {
            // Opening a FIFO to read normally blocks until someone writes to it, so a program that
            // simply opened these files would hang. The mode 0600 lets this user read them, so it
            // is their kind and not their permissions that is tested. An existing name goes first,
            // as mkfifo() would fail on it.
            for (const QString& name : {path, QString(path).replace("configFile", "configFile 2")})
                QVERIFY((!QFile::exists(name) || QFile::remove(name)) && mkfifo(qPrintable(name), 0600) == 0);
        } else {
            // The real folder is kept under another name, from which the guard brings it back.
            QVERIFY(QDir().rename(folder, folder + ".aside") && mkfifo(qPrintable(folder), 0600) == 0);
        }
        // With FIFOs the folder keeps its permissions, as they alone must be enough to keep the
        // workspace from being opened.
        if (kind != u"fifos" && kind != u"fifo")
            QVERIFY(QFile::setPermissions(folder, readable));
        // FIFOs are listed only with QDir::System; without it, one that was removed or replaced
        // would go unnoticed.
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);

        const Notices notices;
        program.reconnect();
        QVERIFY(workspaces.store() && workspaces.isRunOnly());
        const QList<StripBase*> strips = program.page().findChildren<StripBase*>();
        QVERIFY(std::any_of(strips.begin(), strips.end(), std::mem_fn(&QWidget::isVisible)));
        QTRY_COMPARE(notices.shown.size(), 1);
        // The wait above ends with the first notice, so this gives a second one time to appear
        // before the whole list is compared.
        QTest::qWait(100);
        QCOMPARE(notices.shown, QStringList{"Workspace not saved \" " + workspaces.shownFolder() + " \""});
        // Not every page needs to have this selector. Where there is one, it must show no name for
        // a workspace that lasts for this run only.
        if (auto* selector = program.page().findChild<QComboBox*>("Workspace"))
            QCOMPARE(selector->currentText(), QString());
        // Settles before the folder is listed again, so that a late attempt to write there would
        // show.
        program.settle();
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), before);
    }

    /// With auto-save off, the copy is edited elsewhere instead.
    void aFileInThePlaceOfTheCopiesFolderKeepsNoWorkspaceShut() {
        PageProgram program("pro");
        SettingsStore::setValue("AutoSaveWorkspace", false);
        program.startFully();
        WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
        const QString name = workspaces.openWorkspaceName();
        // Only the file name is compared later, because the copy lies in another folder than the
        // original.
        const QString stored = QFileInfo(program.store().fileName()).fileName();
        const QString usualFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' +
                                    QCoreApplication::applicationName() + " Workspace";
        workspaces.closeWorkspace();
        // A plain file under the folder's name keeps a folder from being made there. Removing a
        // folder that does not exist counts as a success, so this also works before any copy was
        // made.
        QVERIFY(QDir(usualFolder).removeRecursively() && write(usualFolder, "Not a folder.\n"));
        // Without this, the file would keep the usual folder from being made in later cases.
        const auto removeFile = qScopeGuard([&] { QFile::remove(usualFolder); });

        const Notices notices;
        program.reconnect();
        QCOMPARE(workspaces.openWorkspaceName(), name);
        QCOMPARE(QFileInfo(program.store().fileName()).fileName(), stored);
        const QList<StripBase*> strips = program.page().findChildren<StripBase*>();
        QVERIFY(std::any_of(strips.begin(), strips.end(), std::mem_fn(&QWidget::isVisible)));
        QCOMPARE(bytesOf(usualFolder), "Not a folder.\n");
        QCOMPARE(notices.shown, QStringList());
    }

    /// With auto-save off and no folder at all that can take a copy, the workspace reads fine and opens edited
    /// directly, with its strips, and the user is told so in place of its being unreadable.
    void aWorkspaceForWhichNoCopyCanBeMadeOpensEditedDirectly() {
        PageProgram program("pro");
        SettingsStore::setValue("AutoSaveWorkspace", false);
        program.startFully();
        WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
        const QString name = workspaces.openWorkspaceName();
        const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
        const QString usualFolder = runtime.filePath(QCoreApplication::applicationName() + " Workspace");
        QVERIFY(QDir(usualFolder).removeRecursively() && write(usualFolder, "Not a folder.\n"));
        const auto removeFile = qScopeGuard([&] { QFile::remove(usualFolder); });
        // The folder of the run's own is made once, and then refuses to be written too.
        QVERIFY(workspaces.modifyWorkspace(name, WorkspaceSubject::EditCopy));
        // Confirms that a copy could still be made with the usual folder blocked, and so that the
        // other folder exists before its write permission is taken away.
        QCOMPARE(workspaces.preprocessing(), WorkspaceSubject::EditCopy);
        workspaces.closeWorkspace();
        // The pattern needs the hyphen after "Workspace", so it matches folders such as "App
        // Workspace-x" for a program named "App", but not the usual "App Workspace", where a plain
        // file now lies.
        const auto setWritable = [&runtime](bool writable) {
            const QFile::Permissions readable = QFile::ReadOwner | QFile::ExeOwner;
            for (const QString& folder :
                 runtime.entryList({QCoreApplication::applicationName() + " Workspace-*"}, QDir::Dirs))
                QFile::setPermissions(runtime.filePath(folder), writable ? readable | QFile::WriteOwner : readable);
        };
        setWritable(false);
        // Guards run in reverse order, so the folders can be written again before the plain file
        // is removed.
        const auto restore = qScopeGuard([&setWritable] { setWritable(true); });

        const Notices notices;
        program.reconnect();
        QCOMPARE(workspaces.openWorkspaceName(), name);
        // The mode shows that the original itself is being edited, although the setting asks for a
        // copy; the notice below tells the user so.
        QCOMPARE(workspaces.preprocessing(), WorkspaceSubject::EditDirectly);
        const QList<StripBase*> strips = program.page().findChildren<StripBase*>();
        QVERIFY(std::any_of(strips.begin(), strips.end(), std::mem_fn(&QWidget::isVisible)));
        QTRY_COMPARE(notices.shown, QStringList{"Auto-save stays on \" " + name + " \""});
        QTest::qWait(100);
        QCOMPARE(notices.shown.size(), 1);
    }
};

QCC_TEST_MAIN(tst_DamagedFiles)
#include "tst_DamagedFiles.moc"
