// On a screen of 1024 by 768 with a window manager, not even the smallest scale lets the main window fit.

#include "AudioRefusals.h"
#include "Q91Program.h"
#include "Sandbox.h"
#include "ScreenOfItsOwn.h"

class tst_ScaleOnSmallScreen : public QObject {
    Q_OBJECT

private slots:
    /// The settings and the window's buttons stay within reach.
    void theRightEndOfTheHeadBarStaysOnTheScreen() {
        // The stored factor 2.25 is what the scale list calls 200%. It has to give way to 1, at
        // which the window measures 1100 by 645 and is still wider than the 1024 px of the screen.
        Q91Program program("live", {{"ScaleFactor", 2.25}});
        program.start();
        ConsoleWindow& window = program.window();
        const QRect area = ScreenOfItsOwn::freeArea(window);
        // With 1100 px against 1024 the left end has to lie off the screen, so only the right edge
        // can match. Polled, because the frame may still be moved after the start.
        QTRY_COMPARE_WITH_TIMEOUT(window.frameGeometry().right(), area.right(), ScreenOfItsOwn::patienceMs);
        QCOMPARE(window.size(), QSize(1100, 645));
        QVERIFY(window.frameGeometry().top() >= area.top());
        const auto& gear = program.part("PageLive/buttonSettings");
        QVERIFY(area.contains(QRect(gear.mapToGlobal(QPoint()), gear.size())));

        QWidget& settings = program.openSettings();
        const NoticeWatch user;
        program.chooseSetting("SettingsSystem", "100%");
        QTRY_COMPARE(user.seen, QStringList{"Scale not changed|100%|At this scale the window would not fit on the "
                                            "screen.|Not even 75% fits. The window stays at 75%."});
        QCOMPARE(ScreenOfItsOwn::listedScale(settings), "75%");
        // Neither the fallback to 75% nor the refused choice overwrites the setting, which stays
        // at 200%.
        QCOMPARE(ScreenOfItsOwn::storedScale(), "2.25");
    }
};

int main(int argc, char* argv[]) {
    const ScreenOfItsOwn screen("1024x768");
    const Sandbox sandbox(argc, argv);
    tst_ScaleOnSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ScaleOnSmallScreen.moc"
