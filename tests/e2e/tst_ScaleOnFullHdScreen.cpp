// On a screen of 1920 by 1080 with a window manager, the scales of 150 % and more would put the right end of the head
// bar, with the settings, off the screen.

#include "AudioRefusals.h"
#include "J35Program.h"
#include "Q91Program.h"
#include "Sandbox.h"
#include "ScreenOfItsOwn.h"

// Runs whole programs on a screen of 1920 by 1080 and checks the window size, the scale that the
// settings page lists and the scale kept in the settings, which may differ from one another. Each
// test seeds a stored factor, starts the program and waits until the window is wholly on the
// screen before it compares sizes. The stored factor is 0.25 above the listed percentage: "1.25"
// is listed as 100%, "1.5" as 125%.
class tst_ScaleOnFullHdScreen : public QObject {
    Q_OBJECT

private slots:
    // The Q91 window measures 1100 by 645 at factor 1, so 1.75 would make it 1925 wide, over the
    // screen's 1920. At 1.5 it is 1650 by 967, which both of its rows expect.
    void aStartTakesTheLargestScaleThatFits_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Q91 at 200 %") << "Q91"
                                      << "2.25" << QSize(1650, 967);
        QTest::newRow("Q91 at 150 %") << "Q91"
                                      << "1.75" << QSize(1650, 967);
        QTest::newRow("J35 at 200 %") << "J35"
                                      << "2.25" << QSize(1665, 967);
    }

    /// The choice itself is kept for a larger screen.
    void aStartTakesTheLargestScaleThatFits() {
        QFETCH(QString, model);
        QFETCH(QString, choice);
        QFETCH(QSize, size);
        std::unique_ptr<ConsoleProgram> program;
        if (model == u"J35")
            program = std::make_unique<J35Program>(QVariantMap{{"ScaleFactor", choice}});
        else
            program = std::make_unique<Q91Program>("live", QVariantMap{{"ScaleFactor", choice}});
        program->start();
        ConsoleWindow& window = program->window();
        QTRY_VERIFY_WITH_TIMEOUT(ScreenOfItsOwn::isWhollyOnItsScreen(window), ScreenOfItsOwn::patienceMs);
        QCOMPARE(window.size(), size);
        QCOMPARE(ScreenOfItsOwn::storedScale(), choice);

        Children::click(*program->part<QStackedWidget>("stackedWidget").currentWidget(), "buttonSettings");
        QCOMPARE(ScreenOfItsOwn::listedScale(program->part("Settings")), "125%");
        // The pop-ups follow the scale in use too.
        const QWidget& popup = program->part("EQ_IN1");
        const QSize popupSize = popup.minimumSize();
        // The stored choice is still 2.25 or 1.75 here, while the window runs at 1.5. Setting 1.5
        // outright must leave the pop-up's minimum size alone, which shows that it was already
        // laid out for 1.5 and not for the stored choice.
        AppSettingsSubject::mInstance.changeScaleFactor("1.5");
        QCOMPARE(popup.minimumSize(), popupSize);
    }

    void aStoredScaleBelowTheListReadsAsItsSmallest_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("0.25") << "0.25";
        // A zero with a sign, which would scale the window to nothing.
        QTest::newRow("-0.0") << "-0.0";
        QTest::newRow("0.9") << "0.9";
    }

    /// It opened a window of 275 by 161 with its strips drawn over each other.
    void aStoredScaleBelowTheListReadsAsItsSmallest() {
        QFETCH(QString, stored);
        Q91Program program("pro", {{"ScaleFactor", stored}});
        program.start();
        ConsoleWindow& window = program.window();
        QTRY_VERIFY_WITH_TIMEOUT(ScreenOfItsOwn::isWhollyOnItsScreen(window), ScreenOfItsOwn::patienceMs);
        // The size at factor 1, the smallest entry of the list: even 0.9 is raised to it.
        QCOMPARE(window.size(), QSize(1100, 645));
        QCOMPARE(ScreenOfItsOwn::listedScale(program.openSettings()), "75%");
    }

    void aChoiceThatDoesNotFitIsNotApplied_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("notice");
        // The parts of the notice are joined by bars. Its percentages are those of the list, so
        // the 125% named here is the factor 1.5.
        QTest::newRow("English") << "English"
                                 << "Scale not changed|200%|At this scale the window would not fit on the screen.|"
                                    "The largest scale that fits is 125%.";
        QTest::newRow("Chinese")
            << "Chinese"
            << "界面比例未更改|200%|在此比例下，窗口无法完整显示在屏幕上。|能完整显示的最大比例为 125%。";
    }

    void aChoiceThatDoesNotFitIsNotApplied() {
        QFETCH(QString, language);
        QFETCH(QString, notice);
        Q91Program program("pro", {{"ScaleFactor", 1.25}, {"Language", language}});
        program.start();
        ConsoleWindow& window = program.window();
        QTRY_VERIFY_WITH_TIMEOUT(ScreenOfItsOwn::isWhollyOnItsScreen(window), ScreenOfItsOwn::patienceMs);
        QWidget& settings = program.openSettings();
        {
            // The watch has to exist before the choice that raises the notice, and its block ends
            // before the next choice, which fits.
            const NoticeWatch user;
            program.chooseSetting("SettingsSystem", "200%");
            QTRY_COMPARE(user.seen, QStringList{notice});
        }
        // The list has to fall back from the refused 200% to the entry for 1.25, which is still
        // stored and in use.
        QCOMPARE(ScreenOfItsOwn::listedScale(settings), "100%");
        QCOMPARE(ScreenOfItsOwn::storedScale(), "1.25");
        QCOMPARE(window.size(), QSize(1375, 806));

        // The largest scale that the notice named has to be accepted, stored and applied while the
        // program runs.
        program.chooseSetting("SettingsSystem", "125%");
        QCOMPARE(ScreenOfItsOwn::storedScale(), "1.5");
        QCOMPARE(window.size(), QSize(1650, 967));
        QTRY_VERIFY_WITH_TIMEOUT(ScreenOfItsOwn::isWhollyOnItsScreen(window), ScreenOfItsOwn::patienceMs);
    }
};

int main(int argc, char* argv[]) {
    // Declared first and so destroyed last: the sandbox and the test live wholly within the
    // screen's lifetime.
    const ScreenOfItsOwn screen("1920x1080");
    const Sandbox sandbox(argc, argv);
    tst_ScaleOnFullHdScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ScaleOnFullHdScreen.moc"
