/*
 * Builds a fresh panel of four buttons before each test and drives it by clicks on buttons found
 * by object name. The tests compare what the panel reports through Triples and check that its
 * setters report nothing. They also cover where the drop-down opens and how the buttons share the
 * height.
 */
#include "GlobalFont.h"
#include "MenuS1M1.h"
#include "TestMain.h"
#include "Triples.h"

#include <QMenu>
#include <QToolButton>

class OptionPanelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MenuS1M1> mMenu;

    QToolButton* button(const char* name) const { return mMenu->findChild<QToolButton*>(name); }
    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }

private slots:
    void init() {
        mMenu = std::make_unique<MenuS1M1>(nullptr, "Config");
        mMenu->setObjectName("Menu");
        mMenu->addButton({"Plain", "Plain", false});
        // The first text is shown, the second is the object name, and the flag makes the button
        // checkable: Plain, without it, reports true on each click.
        mMenu->addButton({"OFF", "Duck", true});
        mMenu->addButton({"Pro", "Pro", true});
        mMenu->addButton({"Save", "Save", true}, {{"One", "User1", true}, {"Two", "User2", false}});
        mMenu->setGeometry(300, 100, 120, 400);
        mMenu->show();
    }

    void cleanup() { mMenu.reset(); }

    void clicksReportAndSettersAreSilent() {
        Triples triples(*mMenu);
        for (const char* name : {"Plain", "Plain", "Duck", "Pro", "Duck"})
            click(name);
        QCOMPARE(triples.take(), (QStringList{"Menu Plain=true", "Menu Plain=true", "Menu Duck=true", "Menu Pro=true",
                                              "Menu Duck=false"}));

        mMenu->setButtonExlusive(true);
        // In exclusive mode this clears Pro, which the clicks had left checked. The unknown names
        // further down are ignored.
        mMenu->setButtonChecked("Duck", true);
        QVERIFY(button("Duck")->isChecked() && !button("Pro")->isChecked());
        mMenu->setButtonChecked("Duck", false);
        mMenu->setButtonChecked("Unknown", true);
        mMenu->setButtonText("Unknown", "?");
        mMenu->setButtonText("Duck", "ON");
        QVERIFY(!button("Duck")->isChecked());
        QCOMPARE(button("Duck")->text(), "ON");
        QCOMPARE(triples.count(), 0);
    }

    void dropDownOpensBesideItsButton() {
        Triples triples(*mMenu);
        const QRect save(button("Save")->mapToGlobal(QPoint()), button("Save")->size());
        click("Save");
        QPointer<QMenu> dropDown = mMenu->findChild<QMenu*>();
        QCOMPARE(dropDown->pos(), save.topLeft() - QPoint(10 + dropDown->width(), 0));
        // The flag of User2 is false, so a click on it neither reports nor closes the drop-down.
        click("User2");
        QVERIFY(dropDown->isVisible() && button("Save")->isChecked());
        QTest::keyClick(dropDown, Qt::Key_Escape);
        QVERIFY(!button("Save")->isChecked());
        QCOMPARE(triples.count(), 0);
        // The closed menu is deleted later; without the wait, the next findChild could return it
        // instead of the new one.
        QTRY_VERIFY(!dropDown);

        mMenu->setDropDownSide(1);
        click("Save");
        dropDown = mMenu->findChild<QMenu*>();
        QCOMPARE(dropDown->pos(), save.topLeft() + QPoint(save.width() + 10, 0));
        click("User1");
        QVERIFY(!dropDown->isVisible() && !button("Save")->isChecked());
        QCOMPARE(triples.take(), {"Menu Save=User1"});
    }

    void buttonsShareTheirAreaAndFitTheirText() {
        // The buttons get 60 of 100 parts of 400 pixels, so they start at 160 and share 240.
        mMenu->setStretchFactor(40, 60);
        mMenu->setButtonFontSizeRatio(0.5);
        QCOMPARE(button("Plain")->geometry(), QRect(0, 160, 120, 55)); // (240 - 3 * 6) / 4
        QCOMPARE(button("Save")->geometry().bottom(), 399);
        QCOMPARE(button("Save")->font().pixelSize(), GlobalFont::getSuitablePixelSize(mMenu->font(), 55) / 2);

        mMenu->setButtonText("Pro", "Professional mode");
        QVERIFY(GlobalFont::isSuitable(button("Pro")->font(), "Professional mode", 120));
    }
};

QCC_TEST_MAIN(OptionPanelTest)
#include "tst_OptionPanel.moc"
