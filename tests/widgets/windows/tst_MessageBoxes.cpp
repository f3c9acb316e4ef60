/*
 * Drives message box contents with simulated clicks and typing and compares what they report. One
 * table-driven test builds boxes through factories, clicks buttons by their visible text and reads
 * the reports gathered by Triples. The import tests share a fixture that owns a temporary folder
 * and finds the fields by object name. The last two tests run whole dialogs, so the reaction to an
 * open box has to be registered before runMessageBox is called.
 */
#include "AppSettingsSubject.h"
#include "Gestures.h"
#include "GlobalFont.h"
#include "MessageBoxWidget1.h"
#include "MessageBoxWidget2.h"
#include "MessageBoxWidget3.h"
#include "MessageBoxWidget4.h"
#include "MessageBoxWidget5.h"
#include "MessageBoxWidget7.h"
#include "MessageBoxes.h"
#include "RunMessageBox.h"
#include "TestMain.h"
#include "Triples.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

using Factory = MessageBoxContent* (*)();

// A lambda without captures converts to a plain function pointer, so a table row can carry it. The
// caller owns the box it returns.
template <typename Content>
constexpr Factory make = []() -> MessageBoxContent* { return new Content; };

void clickText(QWidget& content, const QString& text) {
    for (auto* button : content.findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return QTest::mouseClick(button, Qt::LeftButton);
    }
    // QFAIL marks the test as failed but returns only from this helper; the caller goes on with
    // its next line.
    QFAIL(qPrintable("No button reads " + text));
}

/// The import box with its parts at hand, and a folder for files.
struct Import {
    Import() {
        content.setFileFilter("Q91_Prof");
        content.resize(400, 260);
        content.show();
    }

    QString create(const QString& fileName) const {
        QFile file(folder.filePath(fileName));
        return file.open(QFile::WriteOnly) ? file.fileName() : QString();
    }

    // The order of the members matters: the lookups below need the finished content, and the
    // content is destroyed before the folder is removed.
    QTemporaryDir folder;
    MessageBoxWidget7 content;
    QLineEdit* path = content.findChild<QLineEdit*>("linePath");
    QLineEdit* name = content.findChild<QLineEdit*>("lineName");
    QLabel* notice = content.findChild<QLabel*>("labelNotice");
};

} // namespace

Q_DECLARE_METATYPE(Factory)

class MessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data() {
        QTest::addColumn<Factory>("factory");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("expected");
        using L = QStringList;
        // With a language it doesn't know, this box keeps its English texts.
        QTest::newRow("delete") << make<MessageBoxWidget1> << "Klingon" << L{"Cancel", "Ok"} << L{" Cancel=1", " Ok=1"};
        // The button that reads 取消 reports as Continue here, not as Cancel.
        QTest::newRow("name taken") << make<MessageBoxWidget2> << "Chinese" << L{"覆盖", "取消"}
                                    << L{" Override=1", " Continue=1"};
        // Ok at once reports the preset Item1. The first click on the device-only box selects
        // Item3 and disables it, so the second does nothing, and Cancel carries Item3. Selecting
        // the first item again makes the last Ok report Item1. Selecting alone sends nothing.
        QTest::newRow("download") << make<MessageBoxWidget3> << "English"
                                  << L{"Ok",
                                       "Download to device only",
                                       "Download to device only",
                                       "Cancel",
                                       "Save current workspace and download to device",
                                       "Ok"}
                                  << L{" Ok=Item1", " Cancel=Item3", " Ok=Item1"};
        QTest::newRow("reset") << make<MessageBoxWidget4> << "Chinese" << L{"恢复出厂设置，且清除用户配置 1/2", "确定"}
                               << L{" Ok=Item2"};
        // Each toggle of the one check box reports under a name of its own, first AutoCheckOFF,
        // then AutoCheckON, with 1 as the value both times.
        QTest::newRow("update") << make<MessageBoxWidget5> << "English"
                                << L{"Don't check for updates", "Don't check for updates", "Update", "Cancel"}
                                << L{" AutoCheckOFF=1", " AutoCheckON=1", " Update=1", " Cancel=1"};
        QTest::newRow("import without a name")
            << make<MessageBoxWidget7> << "Chinese" << L{"导入", "取消"} << L{" Cancel=1"};
    }

    void answers() {
        QFETCH(Factory, factory);
        QFETCH(QString, language);
        QFETCH(QStringList, clicks);
        const std::unique_ptr<MessageBoxContent> content(factory());
        content->setLanguage(language);
        content->resize(400, 260);
        content->show();
        Triples triples(*content);
        for (const QString& text : clicks)
            clickText(*content, text);
        QTEST(triples.take(), "expected");
    }

    void onlyTheChosenBoxIsCheckedAndDisabled() {
        MessageBoxWidget3 content;
        content.findChild<QCheckBox*>("Item2")->click();
        for (const auto* box : content.findChildren<QCheckBox*>()) {
            QCOMPARE(box->isChecked(), box->objectName() == "Item2");
            QCOMPARE(box->isEnabled(), !box->isChecked());
        }
    }

    void aLongNameIsElidedAndNeverMarkup() {
        MessageBoxWidget1 content;
        content.resize(300, 200);
        content.showItemText("<b>" + QString(200, 'W'));
        // The index relies on the order in which the box creates its labels.
        const auto* name = content.findChildren<QLabel*>().at(1);
        QVERIFY(name->text().startsWith("<b>W") && name->textFormat() == Qt::PlainText);
        QVERIFY(GlobalFont::isSuitable(name->font(), name->text(), name->width()));
    }

    void importChecksThePath_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("name");
        QTest::newRow("good") << "Mix v1.2.Q91_Prof" << true << ""
                              << "Mix v1.2";
        QTest::newRow("reserved characters") << "a*b?.Q91_Prof" << true << ""
                                             << "ab";
        QTest::newRow("missing") << "Mix.Q91_Prof" << false << "File not found"
                                 << "";
        QTest::newRow("other page") << "Mix.Q91_Live" << true << "Incompatible file"
                                    << "";
    }

    void importChecksThePath() {
        QFETCH(QString, file);
        QFETCH(bool, exists);
        Import box;
        // Old values go in first, so an empty expectation shows that entering a path clears the
        // notice and the name.
        box.content.setNotice("Earlier");
        box.name->setText("Earlier");
        Gestures::enter(box.path, exists ? box.create(file) : box.folder.filePath(file));
        QTEST(box.notice->text(), "notice");
        QTEST(box.content.name(), "name");
    }

    void importHoldsTheNameToPatternAndWidth() {
        Import box;
        const QFont font = GlobalFont::font();
        // The limit is a pixel width, not a count of characters: ten wide W are cut to fewer than
        // the seven characters of "me@home".
        box.content.setNameLenthLimit(font, QFontMetrics(font).horizontalAdvance("me@home"));
        const QString path = box.create("WWWWWWWWWW@.Q91_Prof");
        Gestures::enter(box.path, path);
        QVERIFY(box.content.name().startsWith("WW") && box.content.name().size() < 7);

        Triples triples(box.content);
        // The slash, the backslash and the quote are dropped, which leaves "me@home and away"; the
        // width limit then cuts it to "me@home".
        Gestures::enter(box.name, "me/@\\ho\"me and away");
        QTest::keyClick(box.path, Qt::Key_Return); // the same path again proposes nothing
        clickText(box.content, "Import");
        // Path and name are joined by '@'. Both contain one themselves, so the expected text also
        // shows that neither loses it.
        QCOMPARE(triples.takeChanges(), QStringList(2, "Import=" + path + "@me@home"));
        QCOMPARE(box.content.path(), path);
        QCOMPARE(box.content.name(), "me@home");
    }

    void importTakesTheFileFromTheDialog() {
        Import box;
        const QString path = box.create("Podcast.Q91_Prof");
        box.content.findChild<QAbstractButton*>("buttonFile")->click();
        auto* dialog = box.content.findChild<QFileDialog*>();
        QCOMPARE(dialog->windowTitle(), "Select Workspace File");
        QCOMPARE(dialog->nameFilters(), {"Workspace Files (*.Q91_Prof)"});
        // fileNameEdit is the name Qt's own dialog gives its input field, so a native dialog would
        // not do here.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
        QCOMPARE(box.content.path(), path);
        QCOMPARE(box.content.name(), "Podcast");
    }

    void runsCentredOnTheMainWindow() {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 50, 601, 501);
        AppSettingsSubject::mInstance.setMainWindow(&mainWindow);
        QWidget parent;

        QRect geometry;
        MessageBoxes::whenOpen([&](QDialog& box) {
            Gestures::drag(&box, {2, 2}, {40, 40});
            Gestures::drag(&box, {60, 25}, {90, 60});
            geometry = box.geometry();
            clickText(box, "Reset device, clear configs 1/2");
            clickText(box, "Cancel"); // not in the table
            clickText(box, "Ok");
        });
        auto result = runMessageBox(new MessageBoxWidget4, &parent, {{"Ok", 3}});
        // Centred on the main window, not on the parent: 100 + (601 - 265) / 2 = 268 and 50 + (501
        // - 200) / 2 = 200, rounded down. The two drags before have neither moved nor resized it.
        QCOMPARE(geometry, QRect(268, 200, 265, 200));
        QCOMPARE(result->code, 3);
        QCOMPARE(result->value, "Item2");
        QVERIFY(parent.children().isEmpty());

        // The title bar's button isn't in the table, yet it ends the box, with code 1.
        MessageBoxes::answer({"titleBarClose"});
        result = runMessageBox(new MessageBoxWidget1, &parent, {{"Ok", 3}}, MessageBoxSize::compact);
        QCOMPARE(result->code, 1);
    }

    void givesNoResultOnceTheParentIsGone() {
        auto parent = std::make_unique<QWidget>();
        MessageBoxes::whenOpen([&](QDialog& box) {
            box.findChild<QAbstractButton*>("buttonFile")->click();
            parent.reset();
        });
        QVERIFY(!runMessageBox(new MessageBoxWidget7, parent.get(), {{"Cancel", 1}}));

        parent = std::make_unique<QWidget>();
        MessageBoxes::whenOpen([](QDialog& box) { box.findChild<QAbstractButton*>("buttonOk")->click(); });
        // A function may take the place of the table. Its 3 doesn't count here, because the parent
        // is gone by the time it returns.
        const auto destroying = [&](const QString&, const QString&) {
            parent.reset();
            return std::optional(3);
        };
        QVERIFY(!runMessageBox(new MessageBoxWidget1, parent.get(), destroying));
    }
};

QCC_TEST_MAIN(MessageBoxesTest)
#include "tst_MessageBoxes.moc"
