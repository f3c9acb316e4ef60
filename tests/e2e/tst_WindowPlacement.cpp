// Where the main window stands on a screen of 2560 by 1600, on which a window manager once put it partly below.

#include "Q91Program.h"
#include "Sandbox.h"

#include <QScreen>

namespace {

QRect freeArea(const QWidget& window) {
    return window.screen()->availableGeometry();
}

} // namespace

class tst_WindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void startsInTheMiddleOfItsScreen_data() {
        QTest::addColumn<double>("scale");
        // The labels follow the scale list and are not in proportion to the factors: 1 is listed
        // as 75 %, and 2.25 as 200 %.
        QTest::newRow("75 %") << 1.0;
        QTest::newRow("200 %") << 2.25;
    }

    void startsInTheMiddleOfItsScreen() {
        QFETCH(double, scale);
        Q91Program program("live", {{"ScaleFactor", scale}});
        program.start();
        const QWidget& window = program.window();
        const QRect frame = window.frameGeometry();
        // A frame no taller than its window would have no title bar, and the checks below would
        // then prove nothing about one.
        QVERIFY(frame.height() > window.height());
        QVERIFY(freeArea(window).contains(frame));
        const QPoint offCentre = frame.center() - freeArea(window).center();
        // Two pixels allow for one of rounding along each axis.
        QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QString("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    void staysOnItsScreenWhenItGrows() {
        Q91Program program("live", {{"ScaleFactor", 1.0}});
        program.start();
        QWidget& window = program.window();
        // Puts the right edge of the frame at that of the free area and its top 400 px above the
        // bottom, so a window 645 px high hangs over by some 245 px even before it grows to 2475
        // by 1451.
        window.move(freeArea(window).bottomRight() - QPoint(window.frameGeometry().width(), 400));
        AppSettingsSubject::mInstance.changeScaleFactor("2.25");
        QTRY_VERIFY(freeArea(window).contains(window.frameGeometry()));
    }

    void theSettingsWindowStaysOnTheMiddleOfTheMainWindow() {
        Q91Program program("live", {{"ScaleFactor", 1.25}});
        program.start();
        QWidget& window = program.window();
        const auto openSettings = [&program]() -> QWidget& {
            Children::click(program.part("PageLive"), "buttonSettings");
            return program.part("Settings");
        };
        QWidget& settings = openSettings();
        const auto offCentre = [&] {
            return (settings.geometry().center() - window.geometry().center()).manhattanLength();
        };
        QVERIFY(offCentre() <= 1);
        for (const char* scale : {"2.25", "1"}) {
            AppSettingsSubject::mInstance.changeScaleFactor(scale);
            // Checked without waiting, so the settings window has to follow within the call that
            // changes the scale.
            QVERIFY(offCentre() <= 1);
        }

        settings.close();
        window.move(window.pos() + QPoint(200, 100));
        // The same widget is shown again, so it has to be placed at each opening and not just at
        // the first.
        QCOMPARE(&openSettings(), &settings);
        QVERIFY(settings.isVisible());
        QVERIFY(offCentre() <= 1);
    }
};

int main(int argc, char* argv[]) {
    // A platform set from outside wins. The default has to be in the environment before the
    // Sandbox is built.
    if (!qEnvironmentVariableIsSet("QCC_TEST_PLATFORM"))
        qputenv("QCC_TEST_PLATFORM", "offscreen:configfile=" QCC_SOURCE_DIR "/tests/e2e/large-screen.json");
    const Sandbox sandbox(argc, argv);
    tst_WindowPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WindowPlacement.moc"
