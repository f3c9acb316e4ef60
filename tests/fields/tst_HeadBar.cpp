/*
 * Checks the head bars: where they place their controls, which controls a reduced bar shows, how a
 * caption follows the language, and what the workspace menu and the download box report. The
 * layout tests show a bar at a fixed size and compare child geometry found by object name. The
 * report test runs once per row of its table, and drives either a menu action or the download
 * button.
 */
#include "BatteryS1M1.h"
#include "ComboBoxS1M1.h"
#include "FieldHeadBase1.h"
#include "FieldHeadBase2.h"
#include "FieldHeadBase3.h"
#include "GlobalFont.h"
#include "MessageBoxes.h"
#include "TestMain.h"
#include "ToolButtonS1M2.h"
#include "Triples.h"

#include <QLabel>

namespace {

const QString download = "WorkspaceDownload Clicked=1";
const QString save = "WorkspaceSave Clicked=1";

void showAt(HeadBar& bar, QSize size) {
    bar.setFont(GlobalFont::font());
    bar.resize(size);
    bar.show();
}

QRect placeOf(const HeadBar& bar, const char* child) {
    return bar.findChild<QWidget*>(child)->geometry();
}

} // namespace

class HeadBarTest : public QObject {
    Q_OBJECT

private slots:
    // Positions are worked out from the right edge. At 1400 by 100 the settings button ends at
    // 1360, 40 short of the edge; the battery ends at 1230, 50 before the button; the sample rate
    // box ends at 1010, 120 before the battery.
    void placesItsControlsFromTheRight() {
        FieldHeadBase1 bar;
        showAt(bar, {1400, 100});
        QCOMPARE(placeOf(bar, "labelLogo"), QRect(40, 2, 800, 100));
        QCOMPARE(placeOf(bar, "buttonSettings"), QRect(1280, 10, 80, 80));
        QCOMPARE(bar.findChild<BatteryS1M1*>()->geometry(), QRect(1130, 25, 100, 50));
        QCOMPARE(placeOf(bar, "SampleRate"), QRect(738, 16, 272, 68));
        // The caption is as wide as its text in the font in use, so the menu button is reckoned
        // from the caption's left edge: a gap of 120, then its own width of 104.
        const int menuLeft = placeOf(bar, "labelSampleRate").left() - 120 - 104;
        QCOMPARE(bar.findChild<ToolButtonS1M2*>()->geometry(), QRect(menuLeft, 10, 104, 80));
        QCOMPARE(placeOf(bar, "Workspace"), QRect(menuLeft - 20 - 612, 16, 612, 68));

        // Sizes scale with the height in whole pixels: at 95 the button is 76 square, and its top
        // is 9, from 9.5. The right margin comes to 36, not the 38 that 40 percent would give.
        bar.resize(1400, 95);
        QCOMPARE(placeOf(bar, "buttonSettings"), QRect(1288, 9, 76, 76));

        FieldHeadBase3 withoutBattery;
        showAt(withoutBattery, {1400, 100});
        // Without the battery, its 100 pixels and the gap of 50 close up: the box moves from 738
        // to 888 and ends 120 before the settings button.
        QCOMPARE(placeOf(withoutBattery, "SampleRate"), QRect(888, 16, 272, 68));
        QVERIFY(withoutBattery.findChild<BatteryS1M1*>()->isHidden());
    }

    void reducedBarShowsOnlyTheLogo() {
        FieldHeadBase2 bar;
        showAt(bar, {1100, 20});
        for (const QWidget* child : bar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QCOMPARE(child->isVisible(), child->objectName() == "labelLogo");
    }

    void captionsFollowTheLanguageAndAreNotCutOff() {
        FieldHeadBase1 bar;
        showAt(bar, {1700, 32});
        const auto* caption = bar.findChild<QLabel*>("labelSampleRate");
        // French stands for a language without a caption of its own, which gets the English text.
        const std::pair<const char*, QString> texts[]{{"Chinese", "采样率"}, {"French", "Sample Rate"}};
        for (const auto& [language, text] : texts) {
            bar.setLanguage(language);
            QCOMPARE(caption->text(), text);
            QCOMPARE(caption->width(), caption->fontMetrics().horizontalAdvance(text));
        }
    }

    void menuAndDownloadBoxReport_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<bool>("asksForName");
        // A row is named after its action and answers, as in "Action4" or "Item2 buttonOk".
        // Without answers the menu action is triggered; with them, the download button is clicked.
        const auto row = [](const char* action, const QStringList& answers, const QStringList& reports, bool asks) {
            QTest::addRow("%s%s", action, qPrintable(answers.join(' '))) << action << answers << reports << asks;
        };
        row("Action1", {}, {save}, false);
        row("Action2", {}, {download, save}, false);
        row("Action3", {}, {}, true);
        row("Action4", {}, {download}, true);
        row("Action5", {}, {download}, false);
        row("Action6", {}, {"Workspace Import=1"}, false);
        row("Action7", {}, {"Workspace Export=Gig"}, false);
        row("", {"buttonOk"}, {download, save}, false);
        row("", {"Item2", "buttonOk"}, {download}, true);
        row("", {"Item3", "buttonOk"}, {download}, false);
        row("", {"buttonCancel"}, {}, false);
        row("", {"titleBarClose"}, {}, false);
    }

    void menuAndDownloadBoxReport() {
        QFETCH(QString, action);
        QFETCH(QStringList, answers);
        FieldHeadBase1 bar;
        showAt(bar, {1100, 645});
        // The current workspace is "Gig", which is the name that the export row expects in its
        // report.
        bar.modifyWorkspaceList({"Gig"}, "Gig");
        Triples triples(bar);
        if (answers.isEmpty()) {
            bar.findChild<ToolButtonS1M2*>()->menu()->findChild<QAction*>(action)->trigger();
        } else {
            // The answers are given before the click, because the click brings up the box that
            // they are for.
            MessageBoxes::answer(answers);
            bar.findChild<QAbstractButton*>("buttonDownload")->click();
        }
        QTEST(triples.take(), "reports");
        QTEST(bar.findChild<ComboBoxS1M1*>()->isEditable(), "asksForName");
    }
};

QCC_TEST_MAIN(HeadBarTest)
#include "tst_HeadBar.moc"
