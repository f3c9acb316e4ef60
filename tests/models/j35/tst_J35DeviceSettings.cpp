/*
 * Shows the device settings tree on its own and checks its texts, sizes, controls and the lookup
 * of a control by row. Page flattens the tree into a list once, and the tests address that list
 * through RowNumber. Gestures go to the real widgets, and what they change is read back from the
 * view.
 */
#include "ComboGestures.h"
#include "GlobalFont.h"
#include "J35_PrivateWidget4.h"
#include "TestMain.h"
#include "Triples.h"

#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidgetItemIterator>

namespace {

struct Page : J35_PrivateWidget4 {
    Page() {
        setName("SettingsDevice").setFont(GlobalFont::font());
        resize(440, 244);
        show();
        // The iterator goes depth first and visits collapsed rows too, so a row's number stays the
        // same when a branch opens or closes.
        for (QTreeWidgetItemIterator row(this); *row; ++row)
            rows.append(*row);
    }

    template <typename Control = QPushButton>
    Control* control(int row) const {
        // Null if the cell holds no control of the requested type, which the last test relies on.
        return controlOf<Control>(rows[row], 0);
    }

    QString texts() const {
        QStringList all;
        for (const QTreeWidgetItem* row : rows)
            all.append(row->text(0));
        return all.join('|');
    }

    // A row under a collapsed parent has an empty rectangle, so this counts the rows that are laid
    // out, scrolled out of view or not.
    int openRows() const {
        return int(std::count_if(rows.begin(), rows.end(),
                                 [this](const QTreeWidgetItem* row) { return visualItemRect(row).height() > 0; }));
    }

    QList<QTreeWidgetItem*> rows;
};

// Indexes into Page::rows, counted from 0: Advance is 6, Power 7 and Reset 14. A row added to the
// tree shifts those after it.
enum RowNumber { Luminance = 1, OutputSetting = 3, OutputOption = 5, Advance, Power, DeviceLanguage = 13, Reset };

} // namespace

class tst_J35DeviceSettings : public QObject {
    Q_OBJECT

private slots:
    void isBlankUntilItIsToldALanguage() {
        Page page;
        const QAction* line = page.findChild<QAction*>("actionLine");
        // Fourteen separators with nothing between them stand for fifteen blank rows.
        QCOMPARE(page.texts(), QString(14, '|'));
        QCOMPARE(page.control<QComboBox>(Luminance)->currentText() + line->text(), "");

        page.AppSettingsChanged({}, "Language", "Chinese");
        // Neither an unknown language nor a language name under another attribute may replace the
        // Chinese texts.
        page.AppSettingsChanged({}, "Language", "French");
        page.AppSettingsChanged({}, "ScaleFactor", "English");
        QVERIFY(page.texts().startsWith("显示|亮度|"));
        QVERIFY(page.texts().endsWith("|恢复出厂"));
        QCOMPARE(line->text(), "线路");
        QCOMPARE(page.control<QComboBox>(Luminance)->currentText(), "111");
    }

    void takesItsSizesFromItsOwn() {
        Page page;
        // A row in a closed branch has no height to measure.
        page.expandAll();
        QCOMPARE(page.visualItemRect(page.rows[Advance]).height(), 32);
        QCOMPARE(page.visualItemRect(page.rows[Power]).height(), 26);
        QCOMPARE(page.control(Power)->size(), QSize(38, 19));
        QCOMPARE(page.control(Advance)->size(), QSize(14, 14));
        QCOMPARE(page.indentation(), 40);

        // Both sides are doubled, so the box becomes 52 high, twice the 26 of the Power row above.
        // The new layout may come later, hence the wait.
        page.resize(880, 488);
        QTRY_COMPARE(page.control<QComboBox>(Luminance)->height(), 52);
        QCOMPARE(page.rows[Power]->font(0).pixelSize(), 18);
    }

    void itsControlsWorkAndSendNothing() {
        Page page;
        // Listens from here to the end, so the final count of 0 covers every gesture in between.
        const Triples triples(page);
        page.AppSettingsChanged({}, "Language", "English");
        QCOMPARE(page.openRows(), 5);
        QTest::mouseClick(page.control(Advance), Qt::LeftButton);
        // Advance opens six more rows, and closing it brings back the five.
        QCOMPARE(page.openRows(), 11);
        QTest::mouseClick(page.control(Power), Qt::LeftButton);
        QVERIFY(page.control(Power)->isChecked());
        QTest::mouseClick(page.control(Advance), Qt::LeftButton);
        QCOMPARE(page.openRows(), 5);

        Gestures::choose(page.control<QComboBox>(DeviceLanguage), 2);
        QCOMPARE(page.control<QComboBox>(DeviceLanguage)->currentText(), "3333333");

        const QSignalSpy clicks(&page, &QTreeWidget::itemClicked);
        QTest::mouseClick(page.viewport(), Qt::LeftButton, {}, page.visualItemRect(page.rows[Reset]).center());
        QCOMPARE(clicks.count(), 1);
        QVERIFY(page.selectedItems().isEmpty());
        QVERIFY(page.control(Reset)->isHidden());

        QTest::mouseClick(page.control(OutputSetting), Qt::LeftButton);
        QTest::mouseClick(page.control(OutputOption), Qt::LeftButton);
        auto* menu = page.findChild<QMenu*>();
        // The click has already returned, so the menu is open without blocking its caller.
        QVERIFY(menu->isVisible());
        QAction* all = menu->actions().first();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(all).center());
        QVERIFY(all->isChecked());
        QCOMPARE(triples.count(), 0);
    }

    void aRowThatLosesItsWidgetHasNoControl() {
        Page page;
        page.removeItemWidget(page.rows[Power], 0);
        // The other way to lose a control: the cell has a widget, but not a button.
        page.setItemWidget(page.rows[Reset], 0, new QWidget);
        // The view deletes a cell's old widget later.
        QTRY_COMPARE(page.control(Power), nullptr);
        QTRY_COMPARE(page.control(Reset), nullptr);
        QVERIFY(page.control(Advance));
    }
};

QCC_TEST_MAIN(tst_J35DeviceSettings)
#include "tst_J35DeviceSettings.moc"
