// On a screen of 3840 by 2160 with a window manager, every scale fits.

#include "PageProgram.h"
#include "Q91Program.h"
#include "Sandbox.h"
#include "ScreenOfItsOwn.h"

#include <QStatusBar>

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

    void aStartIntoAPageWithoutASizeTakesTheScale_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Q91 Easy page") << "easy" << QSize(2475, 1451);
        QTest::newRow("J35 HiFi page") << "j35 hifi" << QSize(2475, 1451);
    }

    /// Such a page keeps the size of the page before it. At a start there is none, and it opened at 1100 by 645 with
    /// its strips shrunk, without a settings button to mend it.
    void aStartIntoAPageWithoutASizeTakesTheScale() {
        QFETCH(QString, page);
        PageProgram program(page);
        SettingsStore::setValue("ScaleFactor", 2.25);
        program.start();
        ConsoleWindow& window = program.window();
        QVERIFY(program.page().objectName() == u"PageTyro" || program.page().objectName() == u"PageHiFi");
        QTRY_VERIFY_WITH_TIMEOUT(ScreenOfItsOwn::isWhollyOnItsScreen(window), ScreenOfItsOwn::patienceMs);
        QTEST(window.size(), "size");
        QCOMPARE(window.minimumWidth(), 2475);
        QVERIFY(window.statusBar()->isVisible());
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
