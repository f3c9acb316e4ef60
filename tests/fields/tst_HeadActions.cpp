/*
 * Drives the head of a page, its selector and its menu, against real workspace files, and checks
 * what reaches the disk, what the user is told and what is forwarded. Tests on workspaces build a
 * Page, act through the menu or the selector, then compare files, list and open workspace.
 * Failures are made by blocking a file or its folder, and BoxWatch, started before the action,
 * answers and lists the boxes that follow. One WorkspaceSubject serves the whole run, so Page
 * closes its workspace and deletes the folder at its end, and the next test starts empty.
 */
#include "AppSettingsSubject.h"
#include "ComboBoxS1M1.h"
#include "ComboGestures.h"
#include "FieldHeadS1M1.h"
#include "FieldHeadS1M2.h"
#include "FilePermissions.h"
#include "Gestures.h"
#include "GlobalFont.h"
#include "MessageBoxUnsaved.h"
#include "MessageBoxes.h"
#include "SettingsStore.h"
#include "Simulation.h"
#include "TestMain.h"
#include "ToolButtonS1M2.h"
#include "Triples.h"
#include "USBAudioAPI.h"
#include "WorkspaceSubject.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;

// The destructor of Page deletes this folder whole, so the application data location has to be one
// that belongs to the tests.
QDir workspaceRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Workspace";
}

// The folder and the file prefix given here must match fileOf(): "Prof" gives Workspace/Q91/Prof
// and "Q91_Prof_", so "Gig" is stored as Q91_Prof_Gig.ini.
void activatePage(const QString& page) {
    workspaces.assignWorkspace("Q91", "./Workspace/Q91/" + page, "Q91_" + page + '_');
}

// An empty name still gives a path in the right folder, which is how the tests get at the folder
// itself.
QString fileOf(const QString& name) {
    return workspaceRoot().filePath("Q91/Prof/Q91_Prof_" + name + ".ini");
}

// A file that cannot be opened looks like an empty one, so a check that something is absent says
// little unless the file is known to be there.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

/// Stands for the strips: each load would send the workspace to the device.
struct Probe : WorkspaceObserver {
    Probe() : WorkspaceObserver("Probe") {}
    void loadSettings() override { ++loads; }
    int loads = 0;
};

/// Stands for the headphone equaliser, which keeps an imported curve in a file beside the workspace.
struct CurveProbe : WorkspaceObserver {
    CurveProbe() : WorkspaceObserver("CurveProbe") {}
    void loadSettings() override {}
    QStringList companionFiles() const override { return {"Curve.csv"}; }
    // This is the folder of the open workspace's working copy, not the one that fileOf() names; a
    // save has to carry the curve from here to there.
    QString curve() const { return workspaceFolder() + "/Curve.csv"; }
};

/// The Pro page with the workspaces "Gig" and "Studio". "Gig" is open, with an unsaved gain of 26.
struct Page {
    // Auto-save is turned off first, so that the gain set further down stays out of the file. The
    // page has to be active before workspaces are created, and both must exist before the head is
    // given the list and opens "Gig".
    Page() {
        SettingsStore::setValue("AutoSaveWorkspace", false);
        window.resize(1100, 645);
        head.resize(1100, 20);
        head.setName("FieldHead").setFont(GlobalFont::font());
        head.AppSettingsChanged({}, "Language", "English");
        window.show();
        AppSettingsSubject::mInstance.setMainWindow(&window);

        activatePage("Prof");
        workspaces.addObserver(&probe);
        workspaces.createWorkspace("Gig");
        workspaces.createWorkspace("Studio");
        head.modifyWorkspaceList(workspaces.getWorkspaceList(), "Gig");
        probe.setValue("GAIN", 26);
        // Opening "Gig" has loaded already; counting from zero here lets a test see whether its
        // own action loads again.
        probe.loads = 0;
    }

    // The workspace is closed while its folder still exists. Objects declared after the Page in a
    // test are gone by now, a ReadOnlyFolder included, so the folder can be removed.
    ~Page() {
        workspaces.closeWorkspace();
        workspaceRoot().removeRecursively();
    }

    // Triggers by object name, without opening the menu. As the tests use them, Action1 saves,
    // Action2 downloads, Action3 asks for a name to save as, Action6 imports and Action7 exports.
    void trigger(const char* action) const {
        head.findChild<ToolButtonS1M2*>()->menu()->findChild<QAction*>(action)->trigger();
    }

    // The selector must be asking for a name already, through Action3, setSaveAsClicked() or
    // setNewClicked(). It stops being editable once the name is dealt with, which is waited for; a
    // box that the name brings up needs its answer arranged beforehand.
    void enterName(const QString& name) const {
        QTest::keyClicks(selector, name);
        QTest::keyClick(selector, Qt::Key_Return);
        QTRY_VERIFY(!selector->isEditable());
    }

    void clickDustbin(const QString& name) const {
        auto* row = selector->view()->indexWidget(selector->model()->index(selector->findText(name), 0));
        row->findChild<QAbstractButton*>()->click();
    }

    // Null when no modal window is open or when the topmost one is not a file dialog.
    static QFileDialog* fileDialog() { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }

    // The trigger returns with the dialog still open, so it can be filled in afterwards. A failed
    // check in here leaves the helper but not the calling test.
    void exportInto(const QDir& folder, const QString& typedName = {}) const {
        trigger("Action7");
        QFileDialog* dialog = fileDialog();
        QVERIFY(dialog);
        dialog->setDirectory(folder);
        if (!typedName.isEmpty())
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(typedName);
        // QFileDialog declares accept() as protected while QDialog has it public. The call is
        // virtual, so the file dialog's own checks of the name still run.
        static_cast<QDialog*>(dialog)->accept();
    }

    /// The notice with which the box stayed open, or "closed".
    QString importAs(const QString& path, const QString& name) const {
        QString outcome;
        // The answer is arranged before the trigger, as the box holds the trigger up until it
        // closes. That is also why the local outcome can be captured by reference and returned
        // right after.
        MessageBoxes::whenOpen([&](QDialog& box) {
            box.findChild<QLineEdit*>("linePath")->setText(path);
            box.findChild<QLineEdit*>("lineName")->setText(name);
            box.findChild<QAbstractButton*>("buttonImport")->click();
            outcome = box.isVisible() ? box.findChild<QLabel*>("labelNotice")->text() : "closed";
            box.reject();
        });
        trigger("Action6");
        return outcome;
    }

    // Compares with the state that Page() sets up, so it fits tests that have not changed the
    // gain, loaded or opened another workspace themselves.
    void verifyUntouched() const {
        QCOMPARE(workspaces.openWorkspaceName(), "Gig");
        QCOMPARE(selector->currentText(), "Gig");
        QCOMPARE(probe.storedInt("GAIN"), 26);
        QCOMPARE(probe.loads, 0);
    }

    // The order of these members matters: the selector and the recorder are taken from the head,
    // which needs the window as its parent. In destruction the head goes before the window, which
    // would otherwise delete it as its child.
    QWidget window;
    FieldHeadS1M1 head{&window};
    ComboBoxS1M1* selector = head.findChild<ComboBoxS1M1*>();
    Probe probe;
    Triples triples{head};
};

/// Puts a folder in the place of a workspace's file, which not even the administrator can read, write or remove as one.
void obstruct(const QString& name) {
    // The file has to go first, as a folder cannot take the name of an existing file. The folder
    // "inside" keeps the new one from being empty, so it cannot be removed in one step either.
    QFile::remove(fileOf(name));
    QVERIFY(QDir().mkpath(fileOf(name) + "/inside"));
}

/// The folder of the Pro page's workspaces, read-only for as long as this lives.
struct ReadOnlyFolder {
    // Declare it after the Page: locals are destroyed in reverse, so the folder is writable again
    // when the Page deletes it.
    ReadOnlyFolder() { setWritable(false); }
    ~ReadOnlyFolder() { setWritable(true); }

    static void setWritable(bool writable) {
        // Without the write permission no file in the folder can be made, renamed or removed,
        // while reading and listing still work.
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ExeOwner;
        QFile::setPermissions(QFileInfo(fileOf({})).path(), writable ? readable | QFile::WriteOwner : readable);
    }
};

/// Answers every box about a workspace's file that opens while it lives, and lists the first lines of each.
struct BoxWatch {
    explicit BoxWatch(const QString& button) : answer(button) {
        // Runs from the event loop, also from the one that a blocking box starts, so a box is
        // answered while the action that opened it still waits. The answer is read at each click,
        // so a test may change it on the way.
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Boxes without a MessageBoxUnsaved, such as the question before overwriting, are left
            // to MessageBoxes. A box already answered may still be open at the next tick and must
            // not be listed twice.
            if (!box || box == seen || !box->findChild<MessageBoxUnsaved*>())
                return;
            // Noted before the click, which may run further events. The QPointer turns null when
            // the box is deleted, so a later box at the same address counts as new.
            seen = box;
            const QList<QLabel*> lines = box->findChild<MessageBoxUnsaved*>()->findChildren<QLabel*>();
            // The first two lines give an entry like: Workspace not saved " Gig ". The third line
            // is the reason.
            headings.append(lines.value(0)->text() + ' ' + lines.value(1)->text());
            reasons.append(lines.value(2)->text());
            QTest::mouseClick(box->findChild<QAbstractButton*>("button" + answer), Qt::LeftButton);
        });
        poll.start(1);
    }

    QString answer;
    QStringList headings;
    QStringList reasons;
    QTimer poll;
    QPointer<QDialog> seen;
};

} // namespace

class HeadActionsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test; the tests below rely on file permissions to
    // make reading and writing fail.
    void initTestCase() { bindFilePermissionsForEveryone(); }

    void downloadIsForwardedBeforeTheSave() {
        Page page;
        QByteArray storedAtDownload;
        // Reads the file at the moment of the signal, which is how the order shows: no gain in it
        // yet, and GAIN=26 once the trigger has returned.
        connect(&page.head, &FieldHeadS1M1::attributeChanged, this, [&] { storedAtDownload = bytesOf(fileOf("Gig")); });
        page.trigger("Action2");
        QCOMPARE(page.triples.take(), QStringList{"WorkspaceDownload Clicked=1"});
        QVERIFY(!storedAtDownload.isEmpty() && !storedAtDownload.contains("GAIN"));
        QVERIFY(bytesOf(fileOf("Gig")).contains("GAIN=26"));
    }

    void createsCopiesResetsAndRemoves() {
        Page page;
        page.trigger("Action3");
        page.enterName("Copy");
        QCOMPARE(workspaces.lastWorkspaceName(), "Copy");
        QVERIFY(bytesOf(fileOf("Copy")).contains("GAIN=26"));

        page.selector->setNewClicked();
        page.enterName("Fresh");
        QCOMPARE(workspaces.openWorkspaceName(), "Fresh");
        QVERIFY(!page.probe.hasValue("GAIN"));

        // Overwriting resets the named workspace, not the open one.
        page.probe.setValue("GAIN", 3);
        page.trigger("Action1");
        page.selector->setNewClicked();
        MessageBoxes::answer({"buttonOverride"});
        page.enterName("Copy");
        QCOMPARE(workspaces.openWorkspaceName(), "Copy");
        QVERIFY(!bytesOf(fileOf("Copy")).contains("GAIN"));

        Gestures::choose(page.selector, page.selector->findText("Fresh"));
        QCOMPARE(page.probe.storedInt("GAIN"), 3);
        page.probe.loads = 0;
        page.selector->setDefaultClicked();
        QCOMPARE(page.probe.loads, 1);
        QVERIFY(!bytesOf(fileOf("Fresh")).contains("GAIN"));

        MessageBoxes::answer({"buttonOk"});
        page.clickDustbin("Fresh");
        QVERIFY(!QFile::exists(fileOf("Fresh")));
        // "Fresh" was the open workspace, so its deletion opens another one.
        QCOMPARE(workspaces.openWorkspaceName(), "Gig");
        QCOMPARE(page.triples.count(), 0);
    }

    void failedActionsLeaveTheOpenWorkspaceAloneAndAreToldOf() {
        Page page;
        obstruct("Copy");
        obstruct("Studio");
        BoxWatch boxes("Ok");
        // Both ways of asking for a name run through the same two cases. "Copy" is blocked but not
        // listed, so no question comes first; "Studio" is listed, so overwriting has to be
        // confirmed before it fails. That makes four notices, and choosing "Studio" below the
        // fifth.
        for (const auto askForName : {&ComboBoxS1M1::setSaveAsClicked, &ComboBoxS1M1::setNewClicked}) {
            (page.selector->*askForName)();
            page.enterName("Copy");
            QCOMPARE(page.selector->findText("Copy"), -1);
            (page.selector->*askForName)();
            MessageBoxes::answer({"buttonOverride"});
            page.enterName("Studio");
            page.verifyUntouched();
        }

        Gestures::choose(page.selector, page.selector->findText("Studio"));
        QTRY_COMPARE(boxes.headings.size(), 5);
        // Deleting "Studio" fails on its own file. Deleting "Gig", the open one, needs another
        // workspace to open in its place; that is the blocked "Studio", so "Gig" stays and the
        // last notice names "Studio".
        for (const char* name : {"Studio", "Gig"}) {
            MessageBoxes::answer({"buttonOk"});
            page.clickDustbin(name);
            QVERIFY(page.selector->findText(name) >= 0);
        }
        page.verifyUntouched();
        QTRY_COMPARE(boxes.headings.size(), 7);
        QCOMPARE(boxes.headings, QStringList({"Workspace not saved \" Copy \"", "Workspace not saved \" Studio \"",
                                              "Workspace not saved \" Copy \"", "Workspace not saved \" Studio \"",
                                              "Workspace not opened \" Studio \"", "Workspace not deleted \" Studio \"",
                                              "Workspace not opened \" Studio \""}));
    }

    /// In a folder that cannot be written, a workspace stays listed and on disk, and the user learns why; so does one
    /// who turns auto-save on and whose changes cannot reach the file.
    void aDeleteOrAutoSaveThatCannotWriteIsToldOf() {
        Page page;
        const ReadOnlyFolder folder;
        BoxWatch boxes("Ok");
        MessageBoxes::answer({"buttonOk"});
        page.clickDustbin("Studio");
        QTRY_COMPARE(boxes.headings, QStringList{"Workspace not deleted \" Studio \""});
        QVERIFY(page.selector->findText("Studio") >= 0 && QFile::exists(fileOf("Studio")));
        QCOMPARE(workspaces.getWorkspaceList(), (QStringList{"Gig", "Studio"}));

        // Has to be announced before the call that logs it. QtTest fails the test if the message
        // does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             "WorkspaceSubject::modifyFilePreprocessing //failed to copy file from temp folder");
        QVERIFY(!workspaces.modifyWorkspacePreprocessing(WorkspaceSubject::EditDirectly));
        QTRY_COMPARE(boxes.headings.size(), 2);
        QCOMPARE(boxes.headings.last(), "Workspace not saved \" Gig \"");
        page.verifyUntouched();
    }

    /// A listed workspace whose file went meanwhile, in a folder that cannot be written, is not said to be unreadable.
    void aWorkspaceThatCannotBeMadeAgainIsToldOfAsSuch() {
        Page page;
        // Removed before the folder turns read-only, as removal needs a writable folder as well.
        QVERIFY(QFile::remove(fileOf("Studio")));
        const ReadOnlyFolder folder;
        BoxWatch boxes("Ok");
        Gestures::choose(page.selector, page.selector->findText("Studio"));
        QTRY_COMPARE(boxes.headings, QStringList{"Workspace not opened \" Studio \""});
        QCOMPARE(boxes.reasons, QStringList{"Its file cannot be written."});
        page.verifyUntouched();
    }

    void aWorkspaceThatCannotBeOpenedMakesWayAndIsToldOfOnce() {
        Page page;
        // With no permissions left the file exists but cannot be read. The check of its
        // permissions further down shows that it was not replaced by a new file.
        QVERIFY(QFile::setPermissions(fileOf("Studio"), {}));
        BoxWatch boxes("Ok");
        workspaces.closeWorkspace();
        page.head.modifyWorkspaceList(workspaces.getWorkspaceList(), "Studio");
        QTRY_COMPARE(boxes.headings, QStringList{"Workspace not opened \" Studio \""});
        QVERIFY(workspaces.store());
        QCOMPARE_NE(workspaces.openWorkspaceName(), "Studio");
        QCOMPARE(page.selector->currentText(), workspaces.openWorkspaceName());
        QCOMPARE(QFileInfo(fileOf("Studio")).permissions(), QFile::Permissions());

        // Given the workspace remembered as the last one, the head must not try "Studio" again.
        // The wait leaves the timer of BoxWatch ample time to find a second box.
        page.head.modifyWorkspaceList(workspaces.getWorkspaceList(), workspaces.lastWorkspaceName());
        QTest::qWait(100);
        QCOMPARE(boxes.headings.size(), 1);
    }

    void exportAndImportThatCannotBeWrittenAreToldOf() {
        Page page;
        const QTemporaryDir folder;
        // This export succeeds and serves as the source of the import below, so it comes before
        // the folder is made read-only.
        page.exportInto(folder.path());
        const ReadOnlyFolder workspaceFolder;
        BoxWatch boxes("Ok");
        page.exportInto(QFileInfo(fileOf({})).path());
        QTRY_COMPARE(boxes.headings, QStringList{"Workspace not saved \" Gig.Q91_Prof \""});

        // The import box closes because the file and the name are accepted; the failure to write
        // comes after that, as a notice of its own.
        QCOMPARE(page.importAs(folder.filePath("Gig.Q91_Prof"), "New"), "closed");
        QTRY_COMPARE(boxes.headings.size(), 2);
        QCOMPARE(boxes.headings.last(), "Workspace not saved \" New \"");
        page.verifyUntouched();
        QCOMPARE(workspaces.getWorkspaceList(), (QStringList{"Gig", "Studio"}));
    }

    void anUnwritableWorkspaceIsToldOfAndNotLeftUnasked() {
        Page page;
        SettingsStore::setValue("AutoSaveWorkspace", true);
        // Auto-save has to take hold while the folder can still be written; under a read-only
        // folder this call returns false.
        QVERIFY(workspaces.modifyWorkspacePreprocessing(WorkspaceSubject::EditDirectly));
        const ReadOnlyFolder folder;
        BoxWatch boxes("Ok");
        page.probe.setValue("GAIN", 30);
        QTRY_COMPARE(boxes.headings, QStringList{"Workspace not saved \" Gig \""});
        // Auto-save fails for this change as well, but the user has been told: half a second later
        // there is still one notice.
        page.probe.setValue("GAIN", 31);
        QTest::qWait(500);
        QCOMPARE(boxes.headings.size(), 1);

        boxes.answer = "Cancel";
        Gestures::choose(page.selector, page.selector->findText("Studio"));
        // This question holds up the choice until it is answered, so it can be counted at once,
        // while the notices are waited for.
        QCOMPARE(boxes.headings.size(), 2);
        QCOMPARE(workspaces.openWorkspaceName(), "Gig");
        QCOMPARE(page.selector->currentText(), "Gig");
        QCOMPARE(page.probe.storedInt("GAIN"), 31);

        boxes.answer = "Ok";
        page.trigger("Action1");
        QTRY_COMPARE(boxes.headings.size(), 3);

        boxes.answer = "Discard";
        Gestures::choose(page.selector, page.selector->findText("Studio"));
        QCOMPARE(workspaces.openWorkspaceName(), "Studio");
        QCOMPARE(boxes.headings.size(), 4);
        // The count is four: the auto-save, the cancelled choice, the save by hand and the
        // discarded changes. What was discarded must not reach the file now that the folder can be
        // written.
        ReadOnlyFolder::setWritable(true);
        QVERIFY(!bytesOf(fileOf("Gig")).contains("GAIN=31"));
    }

    /// The workspace of the run asks before its changes are dropped, and "save as" takes them, curve copy included,
    /// once the folder can be written again.
    void theWorkspaceOfTheRunIsNotLeftUnaskedAndIsSavedAsWhole() {
        Page page;
        const QTemporaryDir exports;
        // Exported while "Gig" is open and the folder writable, to have a valid file for the
        // import that is cancelled below.
        page.exportInto(exports.path());
        CurveProbe curves;
        workspaces.addObserver(&curves);
        // Declared after the observer, so it takes it off the list before it is destroyed, and
        // before the Page closes the workspace.
        const auto unlist = qScopeGuard([&curves] { workspaces.removeObserver(&curves); });
        BoxWatch boxes("Ok");
        {
            const ReadOnlyFolder folder;
            workspaces.closeWorkspace();
            // No workspace named "Gone" exists and none can be made here, so the head falls back
            // on one for this run, which has no name in the selector.
            page.head.modifyWorkspaceList(workspaces.getWorkspaceList(), "Gone");
            QVERIFY(workspaces.isRunOnly());
            QTRY_COMPARE(boxes.headings.size(), 1);
            page.probe.setValue("GAIN", 40);
            QFile curve(curves.curve());
            QVERIFY(curve.open(QFile::WriteOnly) && curve.write("fre(hz),raw(db)\n") > 0);
            curve.close();

            boxes.answer = "Cancel";
            Gestures::choose(page.selector, page.selector->findText("Studio"));
            QCOMPARE(boxes.headings.size(), 2);
            QVERIFY(workspaces.isRunOnly());
            // The import box itself closes, but opening the imported workspace would drop the gain
            // of 40. Cancelling that question means that "New" is not created at all.
            QCOMPARE(page.importAs(exports.filePath("Gig.Q91_Prof"), "New"), "closed");
            QTRY_COMPARE(boxes.headings.size(), 3);
            const QString question = "Workspace not saved \" " + workspaces.shownFolder() + " \"";
            QCOMPARE(boxes.headings.mid(1), QStringList(2, question));
            QVERIFY(workspaces.isRunOnly());
            QCOMPARE(page.selector->currentText(), QString());
            QCOMPARE(page.probe.storedInt("GAIN"), 40);
            QVERIFY(!workspaces.hasWorkspace("New"));
        }

        // The folder is writable again from here on. No further box opens, and both the gain and
        // the curve file arrive beside the other workspaces.
        page.selector->setSaveAsClicked();
        page.enterName("Kept");
        QCOMPARE(workspaces.openWorkspaceName(), "Kept");
        QCOMPARE(boxes.headings.size(), 3);
        QVERIFY(bytesOf(fileOf("Kept")).contains("GAIN=40"));
        QCOMPARE(bytesOf(QFileInfo(fileOf({})).path() + "/Curve.csv"), "fre(hz),raw(db)\n");
    }

    /// A save or "save as" whose imported curve cannot join the workspace in its folder takes the workspace file back,
    /// so that the notice's "No file has been changed" holds, and the curve stays with the open workspace.
    void aSaveWhoseCurveCannotBeCarriedChangesNoFile() {
        Page page;
        CurveProbe curves;
        workspaces.addObserver(&curves);
        const auto unlist = qScopeGuard([&curves] { workspaces.removeObserver(&curves); });
        QFile curve(curves.curve());
        QVERIFY(curve.open(QFile::WriteOnly) && curve.write("fre(hz),raw(db)\n") > 0);
        curve.close();
        const QString folder = QFileInfo(fileOf({})).path();
        // A folder that is not empty takes the place of the curve in the target folder, so the
        // workspace file can be written there but the curve cannot follow.
        QVERIFY(QDir().mkpath(folder + "/Curve.csv/inside"));
        // Both files are kept as bytes to compare later; a write that was only half taken back
        // would differ.
        const QByteArray gig = bytesOf(fileOf("Gig"));
        const QByteArray studio = bytesOf(fileOf("Studio"));
        BoxWatch boxes("Ok");

        page.trigger("Action1");
        QTRY_COMPARE(boxes.headings, QStringList{"Workspace not saved \" Gig \""});
        page.selector->setSaveAsClicked();
        page.enterName("Copy");
        page.selector->setSaveAsClicked();
        MessageBoxes::answer({"buttonOverride"});
        page.enterName("Studio");
        QTRY_COMPARE(boxes.headings.size(), 3);
        QCOMPARE(boxes.headings.mid(1),
                 (QStringList{"Workspace not saved \" Copy \"", "Workspace not saved \" Studio \""}));
        page.verifyUntouched();
        QCOMPARE(bytesOf(fileOf("Gig")), gig);
        QCOMPARE(bytesOf(fileOf("Studio")), studio);
        QVERIFY(!workspaces.hasWorkspace("Copy"));
        QCOMPARE(page.selector->findText("Copy"), -1);
        QCOMPARE(bytesOf(curves.curve()), "fre(hz),raw(db)\n");
    }

    void answerAfterAPageChangeSparesTheOtherPage() {
        Page page;
        // The page changes while the question about deletion is open. The other page has a
        // "Studio" too, and a deletion that looked the name up only after the answer would hit
        // that one.
        MessageBoxes::whenOpen([](QDialog& box) {
            activatePage("Live");
            workspaces.createWorkspace("Studio");
            box.findChild<QAbstractButton*>("buttonOk")->click();
        });
        page.clickDustbin("Studio");
        QVERIFY(workspaces.hasWorkspace("Studio"));
    }

    void exportIsImportedUnderANewName() {
        Page page;
        // QTemporaryDir replaces the six X. The @ in this path and in the new name checks that the
        // character does no harm on the way through export and import.
        const QTemporaryDir folder(QDir::tempPath() + "/me@home-XXXXXX");
        page.exportInto(folder.path());
        page.verifyUntouched();

        QCOMPARE(page.importAs(folder.filePath("Gig.Q91_Prof"), "a@b"), "closed");
        QCOMPARE(workspaces.openWorkspaceName(), "a@b");
        QCOMPARE(page.selector->currentText(), "a@b");
        QCOMPARE(page.probe.storedInt("GAIN"), 26);
        // The check sum belongs to the exported file and must not stay in the workspace made from
        // it.
        QVERIFY(!bytesOf(fileOf("a@b")).contains("ExportCheckSum"));
    }

    void exportOfADottedNameHasTheExtension() {
        Page page;
        page.trigger("Action3");
        // The ".2" must not pass for a file extension: the export has to be named "Gig
        // 1.2.Q91_Prof".
        page.enterName("Gig 1.2");
        const QTemporaryDir folder;
        page.exportInto(folder.path());
        QVERIFY(workspaces.isValid(folder.filePath("Gig 1.2.Q91_Prof")));

        const QTemporaryDir other;
        const QString typed = other.filePath("a.b.Q91_Prof");
        page.exportInto(other.path(), "a.b");
        QVERIFY(workspaces.isValid(typed));

        // The second time that name is taken, and the dialog comes back with it in full.
        const QByteArray first = bytesOf(typed);
        // The gain differs from the first export, so an overwritten file would have other bytes.
        page.probe.setValue("GAIN", 3);
        page.exportInto(other.path(), "a.b");
        QCOMPARE(bytesOf(typed), first);
        QVERIFY(Page::fileDialog());
        QCOMPARE(Page::fileDialog()->selectedFiles(), QStringList{typed});
    }

    void refusedImportKeepsTheBoxOpen() {
        Page page;
        const QTemporaryDir folder;
        page.exportInto(folder.path());
        const QString exported = folder.filePath("Gig.Q91_Prof");
        QFile edited(folder.filePath("Edited.Q91_Prof"));
        QVERIFY(edited.open(QFile::WriteOnly));
        // One changed value is enough for the file to be refused, as it no longer agrees with what
        // the export recorded.
        edited.write(bytesOf(exported).replace("GAIN=26", "GAIN=88"));
        edited.close();

        QCOMPARE(page.importAs(edited.fileName(), "New"), "File verification failed");
        QCOMPARE(page.importAs(exported, "Studio"), "Workspace already exists");
        // A name that leads out of the folder is refused with the same notice as an edited file.
        QCOMPARE(page.importAs(exported, "../New"), "File verification failed");
        page.head.AppSettingsChanged({}, "Language", "Chinese");
        // The name is taken on disk without being in the list, and counts as existing all the
        // same.
        obstruct("Unlisted");
        QCOMPARE(page.importAs(exported, "Unlisted"), "工作区已存在");
        QCOMPARE(workspaces.getWorkspaceList(), (QStringList{"Gig", "Studio"}));
        page.verifyUntouched();
    }

    void survivesItsDestructionUnderTheImportBox() {
        const Page page;
        QPointer head = new FieldHeadS1M1;
        head->modifyWorkspaceList({"Gig"}, "Gig");
        // The head is deleted while its own handler waits for the box, so when trigger() goes on
        // it must not touch the head any more. The QPointer turns null with the deletion.
        MessageBoxes::whenOpen([&](QDialog&) { delete head; });
        head->findChild<ToolButtonS1M2*>()->menu()->findChild<QAction*>("Action6")->trigger();
        QVERIFY(!head);
    }

    void setsAudioAndForwardsOnlySettings() {
        const Simulation simulation;
        USBAudioAPI& audio = USBAudioAPI::mInstance;
        QVERIFY(audio.setDeviceToActiveByName("Q91"));
        FieldHeadS1M2 head;
        Triples triples(head);

        const unsigned rateBefore = audio.getSampleRateOfActiveDevice();
        // Filling the lists selects an entry, but that alone must not change the rate of the
        // device; choosing another entry does.
        head.modifySampleRateList({96000, 192000}, 192000).modifyBufferSizeList({64, 1024}, 1024);
        QCOMPARE(audio.getSampleRateOfActiveDevice(), rateBefore);
        head.findChild<QComboBox*>("SampleRate")->setCurrentIndex(0);
        head.findChild<QComboBox*>("BufferSize")->setCurrentIndex(0);
        // 4295015296 is 2 to the power of 32 plus 48000. Cut to 32 bits it would pass as a rate of
        // 48000, so the rate must stay at 96000.
        head.in_widgetBase_attributeChanged("SampleRate", "ItemChanged", "4295015296");
        QCOMPARE(audio.getSampleRateOfActiveDevice(), 96000U);
        QCOMPARE(audio.getBufferSizeOfActiveDevice(), 64U);

        // Of these three the button's click alone is passed on: hovering is not, nor is a click
        // that comes under another name.
        head.in_widgetBase_attributeChanged("SystemSettings", "Hovered", "1");
        head.in_widgetBase_attributeChanged("WorkspaceDownload", "Clicked", "1");
        head.findChild<QAbstractButton*>("buttonSettings")->click();
        QCOMPARE(triples.take(), QStringList{"SystemSettings Clicked=1"});
    }
};

QCC_TEST_MAIN(HeadActionsTest)
#include "tst_HeadActions.moc"
