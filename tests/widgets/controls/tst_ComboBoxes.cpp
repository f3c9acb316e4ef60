/*
 * Tests three kinds of combo box as a user meets them: choosing an item, turning the wheel,
 * clicking the text and moving the focus. Choices by the user are reported only once a default has
 * been accepted, and changes made by code are silent. Page is the parent widget that counts the
 * events its boxes did not keep for themselves.
 */
#include "ComboBoxS1M1.h"
#include "ComboBoxS1M2.h"
#include "ComboBoxS1M3.h"
#include "ComboGestures.h"
#include "TestMain.h"
#include "Triples.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>

namespace {

/// Counts what its children let through.
struct Page : QWidget {
    int wheelTurns = 0;
    int clicks = 0;

    void wheelEvent(QWheelEvent*) override { ++wheelTurns; }
    void mousePressEvent(QMouseEvent*) override { ++clicks; }
    // Press and release count separately, so one whole click that gets through adds 2.
    void mouseReleaseEvent(QMouseEvent*) override { ++clicks; }
};

} // namespace

class tst_ComboBoxes : public QObject {
    Q_OBJECT

private slots:
    void reportsOnlyAfterItsDefault() {
        ComboBoxS1M2 box;
        Triples triples(box);
        box.setName("SampleRate");
        box.modifyItemList({"44100", "48000"}, "48000").show();
        QCOMPARE(box.currentText(), "48000");
        Gestures::choose(&box, 0);
        QCOMPARE(triples.take(), QStringList{"SampleRate ItemChanged=44100"});

        // "B" matches no item, as case matters, so there is no default yet and the choice of "c"
        // that follows goes unreported.
        box.modifyItemList({"a", "b", "c"}, "B");
        Gestures::choose(&box, 2);
        // The first default that matches an item wins: "b" is taken and "a" is then ignored.
        box.setDefaultItem("b").setDefaultItem("a");
        QCOMPARE(box.currentText(), "b");
        QCOMPARE(triples.count(), 0);
        Gestures::choose(&box, 0);
        QCOMPARE(triples.takeChanges(), QStringList{"ItemChanged=a"});

        // With no default named, selectNone() opens the way for reports instead, so the next
        // choice is sent although the box started out empty.
        box.modifyItemList({"44100", "48000"}).selectNone();
        QCOMPARE(box.currentText(), "");
        QCOMPARE(triples.count(), 0);
        Gestures::choose(&box, 0);
        QCOMPARE(triples.takeChanges(), QStringList{"ItemChanged=44100"});
    }

    void leavesTheApplicationsStyleAlone() {
        // A QPointer turns null when its object is deleted. A QProxyStyle takes over the style it
        // is given and deletes it in the end, so a box that wrapped the application's own style
        // would fail here.
        const QPointer<QStyle> style = QApplication::style();
        {
            ComboBoxS1M2 box;
            box.modifyItemList({"48000"}).show();
            box.showPopup();
        }
        QVERIFY(style);
        QCOMPARE(style->proxy(), style);
    }

    void wheelGoesToThePage() {
        Page page;
        ComboBoxS1M1 workspaces(&page);
        ComboBoxS1M2 rates(&page);
        ComboBoxS1M3 choice(&page);
        workspaces.modifyItemList({"A", "B"}, "A").setGeometry(0, 0, 120, 20);
        rates.modifyItemList({"A", "B"}, "A").setGeometry(0, 30, 120, 20);
        choice.addItems({"A", "B"});
        choice.setGeometry(0, 60, 120, 20);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        for (QComboBox* box : std::initializer_list<QComboBox*>{&workspaces, &rates, &choice}) {
            const QPoint centre = box->rect().center();
            // One notch down, which would move an ordinary combo box from "A" to "B".
            QWheelEvent turn(centre, box->mapToGlobal(centre), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
            // Only what comes from the window system travels up to the parents.
            QSpontaneKeyEvent::setSpontaneous(&turn);
            qApp->notify(box, &turn);
            QCOMPARE(box->currentText(), "A");
        }
        QCOMPARE(page.wheelTurns, 3);
    }

    void compactBoxOpensFromItsTextAndKeepsTheClick() {
        Page page;
        ComboBoxS1M3 box(&page);
        box.addItems({"A", "B"});
        page.show();
        QTest::mouseClick(box.lineEdit(), Qt::LeftButton);
        QVERIFY(box.view()->isVisible());
        // The release that ends the opening click may land on the pop-up and must not close it.
        QTest::mouseRelease(box.view()->parentWidget(), Qt::LeftButton);
        QVERIFY(box.view()->isVisible());
        QCOMPARE(page.clicks, 0);

        box.hidePopup();
        // The editor is a child of the box and is disabled with it, so a click on the text must
        // not open the list either.
        box.setEnabled(false);
        QTest::mouseClick(box.lineEdit(), Qt::LeftButton);
        QVERIFY(!box.view()->isVisible());
    }

    /// A dialog that shows again gives its focus back as if by the Tab key, which would select an editor's text.
    void compactBoxSelectsNoTextWhenFocused() {
        QDialog dialog;
        ComboBoxS1M3 box(&dialog);
        box.addItems({"75%", "100%"});
        dialog.show();
        box.setFocus(Qt::TabFocusReason);
        dialog.hide();
        dialog.show();
        QVERIFY(!box.lineEdit()->hasSelectedText());
    }
};

QCC_TEST_MAIN(tst_ComboBoxes)
#include "tst_ComboBoxes.moc"
