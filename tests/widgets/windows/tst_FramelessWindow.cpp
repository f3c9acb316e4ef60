/*
 * Checks frameless windows, their tabs and the busy indicator through geometry, visibility and
 * simulated input. Dialogs run with `exec()` block the test, so the gesture that closes them is
 * arranged beforehand. Several expected rectangles rest on the default margin of 20 pixels around
 * the body.
 */
#include "FramelessWindow.h"
#include "GIFViewer.h"
#include "Gestures.h"
#include "MessageBoxes.h"
#include "TabWidgetS1M1.h"
#include "TestMain.h"

#include <QAbstractEventDispatcher>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <climits>

class FramelessWindowTest : public QObject {
    Q_OBJECT
private slots:
    void contentFillsWhatShadowAndTitleBarLeave() {
        FramelessWindow window;
        const QPointer<QWidget> first = new QWidget;
        auto* content = new QWidget;
        window.setCentralWidget(first);
        window.setCentralWidget(content);
        // Null is ignored and the content stays, whereas replacing a widget deletes the old one,
        // possibly only after a moment.
        window.setCentralWidget(nullptr);
        window.resize(340, 260);
        window.show();
        QTRY_VERIFY(!first);
        // 340 by 260 less 20 on every side leaves 300 by 220, of which the title bar takes the top
        // 20.
        QCOMPARE(content->geometry(), QRect(20, 40, 300, 200));
        QVERIFY(content->isVisible());

        const auto* close = window.findChild<QPushButton*>("titleBarClose");
        const auto* minimize = window.findChild<QPushButton*>("titleBarMinimize");
        QVERIFY(close->isVisible() && !minimize->isVisible());
        window.setWindowButtons(FramelessWindow::MinimizeButton);
        QVERIFY(!close->isVisible() && minimize->isVisible());

        window.setWindowMode(FramelessWindow::Bare);
        window.setShadowRadius(5);
        QCOMPARE(content->geometry(), QRect(5, 5, 330, 250));
        QVERIFY(!minimize->isVisible());
        // A bare window paints no background of its own, so its centre is fully transparent.
        QCOMPARE(window.grab().toImage().pixelColor(170, 130).alpha(), 0);
    }

    void staysAWindowUnderAParent() {
        QWidget parent;
        FramelessWindow window;
        // A plain `QWidget::setParent` clears the window flags and would turn the window into a
        // child, shown inside the parent.
        window.setParent(&parent);
        parent.show();
        QCOMPARE(window.parentWidget(), &parent);
        QCOMPARE(window.windowType(), Qt::Tool);
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!window.isVisible());
    }

    void resizingKeepsToTheLimits_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QRect>("expected");
        // At x = 29 the left edge is dragged: it moves from 100 to 91, the width grows by 9 and
        // the 7 downwards is ignored. One pixel further in, the whole window moves instead.
        QTest::newRow("last pixel of the grip") << QPoint(29, 150) << QPoint(-9, 7) << QRect(91, 100, 309, 300);
        QTest::newRow("first pixel inside") << QPoint(30, 150) << QPoint(-9, 7) << QRect(91, 107, 300, 300);
        // The lower right corner stays at 400, 400, so the minimum of 200 by 150 puts the upper
        // left one at 200, 250.
        QTest::newRow("minimum holds the far corner") << QPoint(5, 5) << QPoint(500, 500) << QRect(200, 250, 200, 150);
        // Each direction is limited by itself: 800 is cut to 400, while 320 is allowed.
        QTest::newRow("maximum") << QPoint(295, 295) << QPoint(500, 20) << QRect(100, 100, 400, 320);
    }

    void resizingKeepsToTheLimits() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, by);
        FramelessWindow window;
        window.setMinimumSize(200, 150);
        window.setMaximumSize(400, 400);
        window.setGeometry(100, 100, 300, 300);
        Gestures::drag(&window, from, from + by);
        QTEST(window.geometry(), "expected");
    }

    // The automatic gain dialog's owners would take a plain rejection's 0 for a measured level.
    void everyWayOfClosingGivesTheCode() {
        FramelessWindow window;
        window.setCloseButtonReturnCode(INT_MIN);
        const QSignalSpy clicks(&window, &FramelessWindow::buttonClicked);

        MessageBoxes::answer({"titleBarClose"});
        QCOMPARE(window.exec(), INT_MIN);
        MessageBoxes::whenOpen([](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); });
        QCOMPARE(window.exec(), INT_MIN);
        MessageBoxes::whenOpen([](QDialog& box) { box.close(); });
        QCOMPARE(window.exec(), INT_MIN);

        // Escape and `close()` give the same code but do not count as a click on a button.
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks[0][0].toInt(), 2);
    }

    void theMinimiseButtonMinimises() {
        FramelessWindow window;
        window.setWindowButtons(FramelessWindow::MinimizeButton);
        const QSignalSpy clicks(&window, &FramelessWindow::buttonClicked);
        window.show();
        QTest::mouseClick(window.findChild<QPushButton*>("titleBarMinimize"), Qt::LeftButton);
        QVERIFY(window.isMinimized());
        // `value` gives an empty default if no signal came, so the comparison fails instead of
        // reading past the end.
        QCOMPARE(clicks.value(0).value(0).toInt(), 1);
    }

    void returnInAnEditorClicksNoButton() {
        FramelessWindow window;
        window.setCentralWidget(new QWidget);
        // Push buttons in a QDialog are auto-default, so Return in a line edit would normally
        // click one.
        const QSignalSpy clicks(new QPushButton(window.centralWidget()), &QPushButton::clicked);
        auto* editor = new QLineEdit(window.centralWidget());
        window.show();
        Gestures::enter(editor, "-12");
        QCOMPARE(clicks.count(), 0);
    }

    void isRestoredOnceAndOnlyWhenMarked() {
        FramelessWindow window;
        window.restoreWindow();
        QVERIFY(!window.isVisible());
        window.setRestoreFlag(true);
        window.restoreWindow();
        QVERIFY(window.isVisible());
        window.hide();
        // The first restoring used up the mark, so this call does nothing.
        window.restoreWindow();
        QVERIFY(!window.isVisible());
    }

    void busyIndicatorTurnsOnlyWhileVisible() {
        GIFViewer viewer;
        viewer.modifyResource({":/Icon/Loading.png"});
        viewer.resize(60, 40);
        // Counts the timers started on the viewer itself; one run by a separate QTimer object
        // would not appear here.
        const auto timers = [&] { return QAbstractEventDispatcher::instance()->registeredTimers(&viewer).size(); };
        viewer.start();
        // Starting a hidden viewer only notes the wish to turn; the timer waits for `show()`.
        QCOMPARE(timers(), 0);

        const QImage atRest = viewer.grab().toImage();
        viewer.show();
        QTRY_VERIFY(viewer.grab().toImage() != atRest);
        viewer.hide();
        QCOMPARE(timers(), 0);
    }

    void tabsShowTheirPageAndFollowTheLanguage() {
        TabWidgetS1M1 window;
        auto* system = new QWidget;
        auto* audio = new QWidget;
        window.registerLangage({{"Chinese", {{0, "系统设置"}, {1, "采样率设置"}, {2, "关于"}, {-1, "无"}}}});
        window.addTab(system, "System");
        window.addTab(audio, "ASIO");
        window.show();
        QVERIFY(system->isVisible() && !audio->isVisible());

        // Searching below the central widget leaves out the title bar's buttons, so `tabs[1]` is
        // the second tab.
        const auto tabs = window.centralWidget()->findChildren<QPushButton*>();
        QTest::mouseClick(tabs[1], Qt::LeftButton);
        QVERIFY(!system->isVisible() && audio->isVisible());

        // Neither a different setting with a language as its value nor a language that was not
        // registered may change the texts.
        window.AppSettingsChanged({}, "ScaleFactor", "Chinese");
        window.AppSettingsChanged({}, "Language", "Klingon");
        QCOMPARE(tabs[1]->text(), "ASIO");
        window.AppSettingsChanged({}, "Language", "Chinese");
        QCOMPARE(tabs[1]->text(), "采样率设置");

        const QSize atScaleOne = window.size();
        window.setScaleFactor(2);
        QCOMPARE(window.size(), 2 * atScaleOne);
        // The factor applies to the original size, not to the current one, so going back to 1
        // restores it exactly.
        window.setScaleFactor(1);
        QCOMPARE(window.size(), atScaleOne);
    }
};

QCC_TEST_MAIN(FramelessWindowTest)
#include "tst_FramelessWindow.moc"
