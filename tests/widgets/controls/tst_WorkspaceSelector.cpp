/*
 * Drives a workspace combo box with key presses, mouse clicks and direct calls, then compares the
 * changes it reports with one expected string. `Selector` joins the box to the recorder of its
 * reports. Building the list already reports something, so tests that care only about later
 * changes call `reports()` once beforehand to empty the recorder. A question opens as a modal
 * window that can hold up the call that led to it, so `whenAsked` prepares the reply before it
 * runs the action. Names that the box invents are compared as "DATE".
 */
#include "AppSettingsSubject.h"
#include "ComboBoxS1M1.h"
#include "ComboBoxS1M1_ItemS1M1.h"
#include "ComboGestures.h"
#include "GlobalFont.h"
#include "Styling.h"
#include "TestMain.h"
#include "Triples.h"

#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <functional>

namespace {

/// Runs an action and deals with the one question that it leads to.
void whenAsked(const std::function<void()>& action, const std::function<void(QWidget*)>& reply) {
    bool asked = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* window = QApplication::activeModalWidget()) {
            // Stopped first, since a reply that runs the event loop could otherwise be called
            // again for the same window.
            watch.stop();
            asked = true;
            reply(window);
        }
    });
    // The timer has to run before the action, which may not return until the question is answered:
    // a modal window's own event loop still fires it. With an interval of 0 it looks on every
    // pass.
    watch.start(0);
    action();
    // Covers a question that opens only after the action has returned, and fails the test if none
    // comes.
    QTRY_VERIFY(asked);
}

/// Clicks the answer with that key, or presses Escape.
std::function<void(QWidget*)> answer(const QString& key) {
    // The key is copied, because the function runs after `answer` has returned. "Ok" leads to the
    // button named "buttonOk".
    return [key](QWidget* window) {
        if (key == "Escape")
            QTest::keyClick(window, Qt::Key_Escape);
        else
            QTest::mouseClick(window->findChild<QPushButton*>("button" + key), Qt::LeftButton);
    };
}

struct Selector : ComboBoxS1M1 {
    // Ready before the constructor's body runs, so it also records what the first `modifyItemList`
    // reports.
    Triples triples{*this};

    Selector(const QStringList& names, const QString& current) {
        setName("Workspace").setFont(GlobalFont::font()).resize(270, 30);
        modifyItemList(names, current).show();
    }

    /// What was reported since the last call, with every invented name as "DATE".
    QString reports() { return triples.takeChanges().join(' ').replace(date, "DATE"); }

    QString names() const {
        QStringList texts;
        // The last two rows are the entries for a new workspace and for restoring defaults: a
        // count of 4 means two workspaces.
        for (int row = 0; row < count() - 2; ++row)
            texts.append(itemText(row));
        return texts.join(' ').replace(date, "DATE");
    }

    void type(const QString& name) {
        QTest::keyClicks(this, name);
        QTest::keyClick(this, Qt::Key_Return);
    }

    // A row's widget has the workspace's name as its object name. The name must be in the list,
    // since `findChild` gives null for any other.
    void clickDustbin(const QString& name) {
        showPopup();
        QTest::mouseClick(findChild<ComboBoxS1M1_ItemS1M1*>(name)->findChild<QPushButton*>(), Qt::LeftButton);
    }

    // Three groups of four digits, each followed by a hyphen, then two digits, as in
    // 1234-5678-9012-34.
    const QRegularExpression date{"([0-9]{4}-){3}[0-9]{2}"};
};

} // namespace

class tst_WorkspaceSelector : public QObject {
    Q_OBJECT

    QWidget mMainWindow;

private slots:
    void initTestCase() {
        mMainWindow.resize(800, 600);
        AppSettingsSubject::mInstance.setMainWindow(&mMainWindow);
    }

    void listBuildAlwaysOpensAWorkspace() {
        Selector box({}, "");
        QCOMPARE(box.reports(), "NewItem=DATE ItemChanged=DATE");
        // The name to open is matched with its case, so "b" is not B: a workspace is invented and
        // added after the given ones.
        box.modifyItemList({"A", "B"}, "b");
        QCOMPARE(box.reports(), "NewItem=DATE ItemChanged=DATE");
        QCOMPARE(box.names(), "A B DATE");
        box.modifyItemList({"A", "B"}, "B").modifyItemList({"A", "B"}, "B");
        // `take()` leaves the box's name in front. The second build reports B again, although B
        // was already open.
        QCOMPARE(box.triples.take(), QStringList(2, "Workspace ItemChanged=B"));
        QCOMPARE(box.currentText(), "B");
    }

    void entriesActOnTheOpenWorkspace() {
        Selector box({"A", "B"}, "A");
        box.reports();
        QCOMPARE(box.itemText(3), "恢复默认      ");
        Gestures::choose(&box, 1);
        // With two workspaces, row 2 starts a new one and row 3 restores defaults. Row 3 only acts
        // on the open workspace and must not become the current row itself.
        Gestures::choose(&box, 3);
        QCOMPARE(box.currentText(), "B");
        // "Latin" is not a language the box has texts for, so the English ones stay.
        box.setLanguage("English").setLanguage("Latin");
        QCOMPARE(box.itemText(2), "New Workspace      ");
        box.setImportClicked();
        box.setExportClicked();
        box.setDefaultClicked();
        QCOMPARE(box.reports(), "ItemChanged=B RestoreDefault=B Import=1 Export=B RestoreDefault=B");
    }

    void keysRestoreDefaultsOnlyInTheOpenList() {
        Selector box({"A", "B"}, "A");
        box.setLanguage("English");
        box.reports();
        // A plain closed QComboBox answers End by selecting its last row, which here would reset
        // the open workspace.
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClick(&box, Qt::Key_R);
        QCOMPARE(box.reports(), "");
        QCOMPARE(box.currentText(), "A");

        box.showPopup();
        // With the list open, its view takes the keys: End moves to the restoring entry and Return
        // chooses it.
        QTest::keyClick(box.view(), Qt::Key_End);
        QTest::keyClick(box.view(), Qt::Key_Return);
        QCOMPARE(box.reports(), "RestoreDefault=A");
    }

    void freeNameBecomesARow_data() {
        QTest::addColumn<bool>("savingAs");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reports");
        QTest::newRow("new") << false << "Gig"
                             << "NewItem=Gig ItemChanged=Gig";
        QTest::newRow("copy") << true << "Gig"
                              << "ItemSaveAs=Gig ItemChanged=Gig";
        QTest::newRow("empty") << false << ""
                               << "NewItem=DATE ItemChanged=DATE";
        QTest::newRow("forbidden") << false << "G\\*?\"<>|/ig"
                                   << "NewItem=Gig ItemChanged=Gig";
        // The spaces at the end are cut, so text that reads like the entry still becomes a
        // workspace of its own.
        QTest::newRow("an entry") << false << "New Workspace      "
                                  << "NewItem=New Workspace ItemChanged=New Workspace";
    }

    void freeNameBecomesARow() {
        QFETCH(bool, savingAs);
        QFETCH(QString, typed);
        Selector box({"A"}, "A");
        box.reports();
        if (savingAs)
            box.setSaveAsClicked();
        else
            Gestures::choose(&box, 1);
        // While a name is being typed, the list must stay shut.
        box.showPopup();
        QVERIFY(!box.view()->isVisible());
        box.type(typed);
        // A second confirmation straight after the Return in `type` must not add or report the
        // name twice.
        QTest::keyClick(&box, Qt::Key_Enter);
        QTRY_VERIFY(!box.isEditable());
        // Lets anything still queued arrive, so that a late second report would show up in the
        // next check.
        QCoreApplication::processEvents();
        QTEST(box.reports(), "reports");
        QCOMPARE(box.currentIndex(), 1);
        QCOMPARE(box.count(), 4);
    }

    void longNameIsCutAndOnlyTheMouseFinishesByLeaving() {
        Selector box({"A"}, "A");
        box.setNewClicked();
        box.lineEdit()->insert(QString(300, 'W'));
        const QString name = box.currentText();
        const QFont font = Styling::withPointSize(GlobalFont::font(), 9);
        // Tests the cut from both sides: the kept name fits, and one more W would not.
        QVERIFY(GlobalFont::isSuitable(font, name, 127) && !GlobalFont::isSuitable(font, name + 'W', 127));

        // The order matters. Each pass first checks that the loss before it left the editor open,
        // so the mouse, the only reason that may close it, comes last.
        for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::ActiveWindowFocusReason, Qt::MouseFocusReason}) {
            QCoreApplication::processEvents();
            QVERIFY(box.isEditable());
            QFocusEvent loss(QEvent::FocusOut, reason);
            QApplication::sendEvent(&box, &loss);
        }
        QTRY_COMPARE(box.names(), "A " + name);
    }

    void takenNameAsksFirst_data() {
        QTest::addColumn<bool>("savingAs");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("reports");
        QTest::addColumn<QString>("shown");
        QTest::newRow("new") << false << "B"
                             << "Override"
                             << "RestoreDefault=B ItemChanged=B"
                             << "B";
        QTest::newRow("copy") << true << "B"
                              << "Override"
                              << "ItemSaveAs=B ItemChanged=B"
                              << "B";
        // Unlike the name given to `modifyItemList`, a typed name is matched without regard to
        // case, and the reports use the listed spelling, B.
        QTest::newRow("other case") << false << "b"
                                    << "Override"
                                    << "RestoreDefault=B ItemChanged=B"
                                    << "B";
        // A is open before and after, so saving over it reports no `ItemChanged`.
        QTest::newRow("the open one") << true << "A"
                                      << "Override"
                                      << "ItemSaveAs=A"
                                      << "A";
        // "Continue" goes back to the editor with the typed text kept, while Escape gives up the
        // name and shows A again.
        QTest::newRow("cancel") << false << "b"
                                << "Continue"
                                << ""
                                << "b";
        QTest::newRow("escape") << false << "B"
                                << "Escape"
                                << ""
                                << "A";
    }

    void takenNameAsksFirst() {
        QFETCH(bool, savingAs);
        QFETCH(QString, typed);
        QFETCH(QString, key);
        Selector box({"A", "B"}, "A");
        box.reports();
        savingAs ? box.setSaveAsClicked() : box.setNewClicked();
        whenAsked([&] { box.type(typed); }, answer(key));
        QTEST(box.reports(), "reports");
        QTEST(box.currentText(), "shown");
        QCOMPARE(box.isEditable(), key == "Continue");
        QCOMPARE(box.names(), "A B");

        // The box must accept another name after every answer. "Continue" left "b" in the editor,
        // so without clearing it the new name would not be plain "C".
        box.setNewClicked();
        box.clearEditText();
        box.type("C");
        QTRY_COMPARE(box.names(), "A B C");
    }

    void deletingNeverLeavesTheOpenWorkspaceWithoutAFile_data() {
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("reports");
        QTest::addColumn<QString>("left");
        // The next row takes over from an open workspace that is deleted, or the first row if it
        // was the last. The change is reported before the removal, so the file to be removed no
        // longer belongs to the open workspace.
        QTest::newRow("open") << "A B C"
                              << "B"
                              << "Ok"
                              << "ItemChanged=C RemoveItem=B"
                              << "A C";
        QTest::newRow("open and last") << "A C B"
                                       << "B"
                                       << "Ok"
                                       << "ItemChanged=A RemoveItem=B"
                                       << "A C";
        // C moves from row 1 to row 0 but stays open, so there is no `ItemChanged`.
        QTest::newRow("above the open") << "B C"
                                        << "C"
                                        << "Ok"
                                        << "RemoveItem=B"
                                        << "C";
        QTest::newRow("only") << "B"
                              << "B"
                              << "Ok"
                              << "NewItem=DATE ItemChanged=DATE RemoveItem=B"
                              << "DATE";
        QTest::newRow("cancel") << "A B"
                                << "B"
                                << "Cancel"
                                << ""
                                << "A B";
        QTest::newRow("escape") << "A B"
                                << "B"
                                << "Escape"
                                << ""
                                << "A B";
    }

    void deletingNeverLeavesTheOpenWorkspaceWithoutAFile() {
        QFETCH(QString, names);
        QFETCH(QString, open);
        QFETCH(QString, key);
        Selector box(names.split(' '), open);
        box.reports();
        whenAsked([&] { box.clickDustbin("B"); }, answer(key));
        QTEST(box.reports(), "reports");
        QTEST(box.names(), "left");
    }

    void overwrittenWorkspaceCanBeDeleted() {
        Selector box({"A", "B"}, "A");
        box.setNewClicked();
        whenAsked([&] { box.type("B"); }, answer("Override"));
        box.reports();
        const QPointer<QWidget> row = box.findChild<ComboBoxS1M1_ItemS1M1*>("B");
        bool rowOutlivedItsClick = false;
        whenAsked(
            [&] {
                box.clickDustbin("B");
                // Read as soon as the click returns: the row owns the clicked button and must not
                // be destroyed while that click is still being handled.
                rowOutlivedItsClick = row;
            },
            answer("Ok"));
        QCOMPARE(box.reports(), "ItemChanged=A RemoveItem=B");
        QVERIFY(rowOutlivedItsClick);
        // The pointer turns null once the event loop has deleted the row.
        QTRY_VERIFY(!row);
    }

    void replacementNeverTakesTheDeletedName() {
        Selector box({}, "");
        const QString first = box.currentText();
        whenAsked([&] { box.clickDustbin(first); }, answer("Ok"));
        QCOMPARE(box.names(), "DATE");
        // `names()` shows both invented names as "DATE", so only the raw texts can tell them
        // apart.
        QVERIFY(box.currentText() != first);
    }

    void mayBeDestroyedWhileItAsks() {
        auto box = std::make_unique<Selector>(QStringList{"A"}, "A");
        box->setNewClicked();
        // The reply destroys the box instead of answering. `type` touches no member after its last
        // key press, so the box may vanish during that press.
        whenAsked([&] { box->type("A"); }, [&](QWidget*) { box.reset(); });
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QCC_TEST_MAIN(tst_WorkspaceSelector)
#include "tst_WorkspaceSelector.moc"
