// On a screen of 640 by 480 with a window manager, the main window is wider than the screen even at the smallest scale,
// and keeps its right end on it. The windows that open on its middle open within the screen.

#include "AudioRefusals.h"
#include "Q91Program.h"
#include "Sandbox.h"
#include "ScreenOfItsOwn.h"

class tst_ScaleOnTinyScreen : public QObject {
    Q_OBJECT

private slots:
    void theSettingsAndTheScaleNoticeOpenWithinTheScreen() {
        Q91Program program("live", {{"ScaleFactor", 1.5}});
        program.start();
        ConsoleWindow& window = program.window();
        const QRect area = ScreenOfItsOwn::freeArea(window);
        QTRY_COMPARE_WITH_TIMEOUT(window.frameGeometry().right(), area.right(), ScreenOfItsOwn::patienceMs);
        QVERIFY(window.frameGeometry().left() < area.left());

        QWidget& settings = program.openSettings();
        QVERIFY2(area.contains(settings.frameGeometry()), qPrintable(QDebug::toString(settings.frameGeometry())));
        const NoticeWatch user;
        program.chooseSetting("SettingsSystem", "100%");
        QTRY_COMPARE(user.seen.size(), 1);
        QVERIFY2(area.contains(user.places.first()), qPrintable(QDebug::toString(user.places.first())));

        // Opened again, after the main window moved further off.
        settings.close();
        window.move(window.pos() - QPoint(100, 0));
        QWidget& again = program.openSettings();
        QVERIFY2(area.contains(again.frameGeometry()), qPrintable(QDebug::toString(again.frameGeometry())));
    }
};

int main(int argc, char* argv[]) {
    const ScreenOfItsOwn screen("640x480");
    const Sandbox sandbox(argc, argv);
    tst_ScaleOnTinyScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ScaleOnTinyScreen.moc"
