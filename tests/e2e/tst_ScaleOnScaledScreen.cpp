// On a screen of 1366 by 768 that Qt scales by 1.5, and so 910 by 512 of Qt's pixels, with a window manager: no step
// of the scale list lets the main window fit, and the connector takes the same scale before a main window opens.

#include "Q91Program.h"
#include "Sandbox.h"
#include "ScreenOfItsOwn.h"

class tst_ScaleOnScaledScreen : public QObject {
    Q_OBJECT

private slots:
    /// It ran 110 px below the screen at a stored 200 %, for as long as no interface answered.
    void theConnectorTakesTheScaleInUse() {
        Q91Program program("live", {{"ScaleFactor", 2.25}});
        program.simulation->unplug();
        program.launch();
        QWidget& connector = program.connector();
        QTRY_VERIFY_WITH_TIMEOUT(connector.isVisible(), ScreenOfItsOwn::patienceMs);
        QCOMPARE(connector.size(), QSize(340, 260));
        QTRY_VERIFY_WITH_TIMEOUT(ScreenOfItsOwn::freeArea(connector).contains(connector.frameGeometry()),
                                 ScreenOfItsOwn::patienceMs);
        QCOMPARE(ScreenOfItsOwn::storedScale(), "2.25");

        program.simulation->plugIn();
        program.awaitWindow();
        QCOMPARE(program.window().size(), QSize(1100, 645));
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "1.5");
    const ScreenOfItsOwn screen("1366x768");
    const Sandbox sandbox(argc, argv);
    tst_ScaleOnScaledScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ScaleOnScaledScreen.moc"
