/*
 * Exercises the menu buttons and the box that offers hidden strips, using real clicks on menu
 * entries and child widgets. The common rule is that calls from code change what is shown without
 * a signal, while a user's choice is reported. Menus are opened with popup(), which returns at
 * once, so the test can go on to click inside them. Expected rectangles follow from the sizes set
 * in each test.
 */
#include "ButtonBoxS1M1.h"
#include "TestMain.h"
#include "ToolButtonS1M1.h"
#include "ToolButtonS1M2.h"
#include "ToolButtonS1M3.h"
#include "Triples.h"

#include <QCheckBox>
#include <QSignalSpy>

namespace {

// Separators count as positions too. The menu must be open, since the click goes to the place
// where the entry is laid out.
void clickEntry(QMenu* menu, int position) {
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(position)).center());
}

// The "+" button is left out, so the list holds the offered names that are on show, as places
// within the box.
QList<QRect> shownNames(const ButtonBoxS1M1& box) {
    QList<QRect> places;
    for (const auto* button : box.findChildren<QPushButton*>()) {
        if (button->isVisible() && button->text() != "+")
            places.append(button->geometry());
    }
    return places;
}

} // namespace

class tst_MenuButtons : public QObject {
    Q_OBJECT

private slots:
    void sourceChooserReportsOnlyTheUsersChoice() {
        ToolButtonS1M1 chooser;
        chooser.resize(120, 32);
        // Adding the same menu twice keeps one, and an action for an unknown menu is dropped,
        // which is why "Lost" can't be chosen later.
        chooser.addMenu("Mixer").addMenu("Mixer").addAction("Mixer", "Mix A").addAction("Mixer", "Mix B");
        chooser.addAction("Nowhere", "Lost").show();
        QSignalSpy chosen(&chooser, &ToolButtonS1M1::actionChanged);

        // "Lost" and the menu name "Mixer" aren't actions, so the text stays at "Mix A".
        chooser.setActionTriggered("Mix A").setActionTriggered("Lost").setActionTriggered("Mixer");
        QCOMPARE(chooser.text(), "Mix A");
        QVERIFY(chosen.isEmpty());

        auto* button = chooser.findChild<QToolButton*>();
        QMenu* menu = button->menu();
        QCOMPARE(menu->actions().size(), 1);
        menu->popup({300, 300});
        // The button has to look hovered for as long as its menu is open, and to lose that look
        // once a choice closes it.
        QTRY_VERIFY(button->underMouse());
        QCOMPARE(menu->actionGeometry(menu->actions().first()).size(), QSize(94 + 2 * 12, 32));
        // The keys open the submenu, whose entries must be on screen before one can be clicked.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Right);
        clickEntry(menu->actions().first()->menu(), 1);
        QCOMPARE(chosen, QList<QVariantList>{{"Mix B"}});
        QCOMPARE(chooser.text(), "Mix B");
        QVERIFY(!button->underMouse());
    }

    void workspaceMenuReportsKeys_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << "English"
                                 << "Save";
        QTest::newRow("Chinese") << "Chinese"
                                 << "保存";
        QTest::newRow("unknown") << "Latin"
                                 << "";
    }

    void workspaceMenuReportsKeys() {
        QFETCH(QString, language);
        ToolButtonS1M2 button;
        // The language is set after the action was added, so existing entries have to be
        // relabelled. A language without a text leaves the entry blank.
        button.addSeparator().addAction("Action1", {{"English", "Save"}, {"Chinese", "保存"}}).setLanguage(language);
        QSignalSpy chosen(&button, &ToolButtonS1M2::actionChanged);
        button.menu()->popup({300, 300});
        clickEntry(button.menu(), 1);
        QTEST(button.menu()->actions().last()->text(), "text");
        // The key is reported, not the translated text, so the result is the same in each
        // language.
        QCOMPARE(chosen, QList<QVariantList>{{"Action1"}});
    }

    void arrowNeedsAnEntry() {
        ToolButtonS1M2 button;
        button.setArrowIcon(":/Icon/CheckBox_Checked.png").resize(40, 40);
        const QImage bare = button.grab().toImage();
        QCOMPARE(button.iconSize(), QSize(30, 30));
        // A lone separator is enough for the arrow to appear. It stays in the lower right corner:
        // the rows above y = 29 don't change.
        const QImage marked = button.addSeparator().grab().toImage();
        QVERIFY(marked.copy(29, 29, 10, 10) != bare.copy(29, 29, 10, 10));
        QCOMPARE(marked.copy(0, 0, 40, 29), bare.copy(0, 0, 40, 29));
    }

    void checkBoxMenuOpensUnderTheButtonAndIsSilent() {
        ToolButtonS1M3 button;
        button.setIcon(":/Icon/down.svg").setGeometry(400, 100, 24, 24);
        // There is no English text, so switching to English keeps the Chinese one.
        button.addAction("Phones", TextsByLanguage{{"Chinese", "耳机"}})
            .setLanguage("Chinese")
            .setLanguage("English")
            .show();
        QSignalSpy chosen(&button, &ToolButtonS1M3::actionChanged);
        QMenu* menu = button.findChild<QToolButton*>()->menu();
        menu->popup({});
        // The position passed to popup() is overruled: the menu's right edge lines up with the
        // button's, directly below it.
        QCOMPARE(menu->pos() + QPoint(menu->width(), 0), button.mapToGlobal(QPoint(24, 24)));

        auto* checkBox = menu->findChild<QCheckBox*>();
        // Clicks the box itself near the left edge, not the middle of a wide entry.
        QTest::mouseClick(checkBox, Qt::LeftButton, {}, {12, checkBox->height() / 2});
        QVERIFY(checkBox->isChecked());
        QCOMPARE(checkBox->text(), "耳机");
        QVERIFY(chosen.isEmpty());
    }

    void checkBoxMenuStaysOnTheScreen() {
        const QRect screen(0, 0, 800, 600);
        // Aligned right, x would be 10 + 20 - 100 = -70 and is raised to 0. Below the button there
        // is no room for 200, so the menu goes above it: 550 - 200 = 350.
        QCOMPARE(ToolButtonS1M3::menuPosition({10, 550, 20, 20}, {100, 200}, screen), QPoint(0, 350));
        // This menu fits neither below nor above and is pushed up from the bottom: 599 - 400 =
        // 199. QRect::right() is 799 for a width of 800, hence 699.
        QCOMPARE(ToolButtonS1M3::menuPosition({790, 300, 20, 20}, {100, 400}, screen), QPoint(699, 199));
    }

    void hiddenStripsAreOfferedCentred() {
        ButtonBoxS1M1 box;
        Triples triples(box);
        box.modifyButtonList({"A", "B", "C", "D"}).show();
        auto* plus = box.findChild<QPushButton*>("buttonAddition");
        // With no name to offer, the click leaves the plus button in place.
        QTest::mouseClick(plus, Qt::LeftButton);
        QVERIFY(plus->isVisible());

        // Names must match exactly, so "b" and "E" are ignored, and D counts once although it is
        // added twice. That leaves A, C and D.
        box.setVisibleList({"A", "b", "C"}).setButtonVisible("D").setButtonVisible("D").setButtonVisible("E");
        QCOMPARE(box.offeredCount(), 3);
        QVERIFY(shownNames(box).isEmpty());
        QTest::mouseClick(plus, Qt::LeftButton);
        // Three names of height 10 with gaps of 1 take up 32 and are centred around y = 110.
        QCOMPARE(shownNames(box), (QList<QRect>{{3, 94, 54, 10}, {3, 105, 54, 10}, {3, 116, 54, 10}}));

        // A chosen name is reported and no longer offered, so the two that remain are centred
        // anew.
        QTest::mouseClick(box.findChild<QPushButton*>("C"), Qt::LeftButton);
        QCOMPARE(triples.take(), QStringList{"C ="});
        box.setButtonWeight(90, 25);
        QCOMPARE(shownNames(box), (QList<QRect>{{3, 96, 54, 13}, {3, 110, 54, 13}}));
        box.setVisibleList({});
        QVERIFY(shownNames(box).isEmpty());
    }

    void hiddenStripsFoldASecondAfterThePointerLeft() {
        ButtonBoxS1M1 box;
        // Keeps the box away from the real pointer, whose own enter and leave events would disturb
        // the ones sent below.
        box.move(QCursor::pos() + QPoint(100, 100));
        box.modifyButtonList({"A"}).setVisibleList({"A"}).show();
        auto* plus = box.findChild<QPushButton*>("buttonAddition");
        const auto* timer = box.findChild<QTimer*>();
        QTest::mouseClick(plus, Qt::LeftButton);

        QEvent leave(QEvent::Leave);
        QEnterEvent enter({}, {}, {});
        QApplication::sendEvent(&box, &leave);
        // Coming back within the second cancels the folding, and leaving again starts it afresh.
        QApplication::sendEvent(&box, &enter);
        QVERIFY(!timer->isActive());
        QApplication::sendEvent(&box, &leave);
        QCOMPARE(timer->interval(), 1000);
        // The plus button is hidden while the names are out, so its return shows that they have
        // folded. QTRY_VERIFY waits up to five seconds, well beyond the interval.
        QVERIFY(!plus->isVisible());
        QTRY_VERIFY(plus->isVisible());
        QVERIFY(shownNames(box).isEmpty());
    }
};

QCC_TEST_MAIN(tst_MenuButtons)
#include "tst_MenuButtons.moc"
