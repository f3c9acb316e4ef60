// On a screen of 3840 by 2160 with a window manager, every scale fits.

#include "Q91Program.h"
#include "Sandbox.h"
#include "ScreenOfItsOwn.h"

class tst_ScaleOnUltraHdScreen : public QObject {
    Q_OBJECT

private slots:
    void aStartAt200PerCentKeepsItsSize() {
        Q91Program program("live", {{"ScaleFactor", 2.25}});
        program.start();
        ConsoleWindow& window = program.window();
        QTRY_VERIFY_WITH_TIMEOUT(ScreenOfItsOwn::isWhollyOnItsScreen(window), ScreenOfItsOwn::patienceMs);
        QCOMPARE(window.size(), QSize(2475, 1451));
        QCOMPARE(ScreenOfItsOwn::listedScale(program.openSettings()), "200%");
        QCOMPARE(ScreenOfItsOwn::storedScale(), "2.25");
    }
};

int main(int argc, char* argv[]) {
    const ScreenOfItsOwn screen("3840x2160");
    const Sandbox sandbox(argc, argv);
    tst_ScaleOnUltraHdScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ScaleOnUltraHdScreen.moc"
