/*
 * Opens the ducking pop-up on the live page of the Q91 window and turns the pages under it: it
 * must stay visible on PageMble and be hidden on PageProf.
 */
#include "Children.h"
#include "MainWindow_Q91.h"
#include "Simulation.h"
#include "TestMain.h"

class Q91PopupsTest : public QObject {
    Q_OBJECT

private slots:
    void duckingStaysOnlyOnPagesThatKeepItsValues() {
        const Simulation simulation("live");
        MainWindow_Q91 window;
        window.setPageToActive(MainWindow_Q91::PageLive);
        QWidget* ducking = Children::named<Q91_PrivateWidget1>(window, "Ducking");
        ducking->show();
        window.setPageToActive(MainWindow_Q91::PageMble);
        QVERIFY(ducking->isVisible());
        window.setPageToActive(MainWindow_Q91::PageProf);
        QVERIFY(!ducking->isVisible());
    }
};

QCC_TEST_MAIN(Q91PopupsTest)
#include "tst_Q91Popups.moc"
