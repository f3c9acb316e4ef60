/*
 * Tests the Q91 settings page in a scroll area: what the user's choices send, how reports from the
 * device are shown, and how the texts fit at several sizes. A Shown fixture puts the page on
 * screen in English and records what it emits. Two tests also connect it to a simulated device and
 * compare the writes. Reports must change the page without being sent back, and a reset must be
 * confirmed in a message box before anything goes out.
 */
#include "AppSettingsSubject.h"
#include "Children.h"
#include "ComboGestures.h"
#include "Link.h"
#include "MessageBoxes.h"
#include "Q91_PrivateWidget7.h"
#include "ScrollArea.h"
#include "TestMain.h"
#include "Triples.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace Children;

namespace {

// The shown texts are compared as one line in this order, so a change here changes the expected
// lines too.
const QStringList choices{"comboBox2", "comboBox3", "comboBox4", "comboBox5", "comboBox8", "comboBox9"};

struct Shown {
    Shown() {
        page.setName("SettingsDevice");
        page.AppSettingsChanged({}, "Language", "English");
        area.resize(663, 366);
        area.show();
        // The settings object is shared by the whole process, so each fixture registers its own
        // area.
        AppSettingsSubject::mInstance.setMainWindow(&area);
    }

    void choose(const QString& list, int row) const { Gestures::choose(named<QComboBox>(page, list), row); }
    QString changes() { return triples.takeChanges().join(','); }

    // The page comes first because the area and the recorder are built from it.
    Q91_PrivateWidget7 page;
    ScrollArea<Q91_PrivateWidget7> area{&page};
    Triples triples{page};
};

} // namespace

class Q91DevicePageTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlReachesTheDevice() {
        Link<DeviceQ91> link;
        Shown list;
        connect(&list.page, &SettingsPage::attributeChanged, &link.device, &DeviceQ91::in_Others_attributeChanged);
        list.choose("comboBox4", 2);
        QCOMPARE(texts(list.page, {"comboBox4"}), "Off");
        // The value sent is a fixed word that differs from the text shown, here Disabled for Off.
        // This is how the writes stay the same after the change of language below.
        QCOMPARE(list.triples.take(), QStringList{"SettingsDevice UsbCCharging=Disabled"});

        list.page.changeLanguage("Chinese");
        click(list.page, "button1");
        list.choose("comboBox2", 2);
        // Row 0 of this list writes 1 and row 1 writes 0, the reverse of the row numbers.
        list.choose("comboBox3", 0);
        list.choose("comboBox3", 1);
        click(list.page, "button6");
        list.choose("comboBox8", 13);
        list.choose("comboBox9", 4);
        QCOMPARE(link.sent().join(' '), "111C=3 111A=1 1104=2 111B=1 111B=0 111E=0 1122=13 1123=4");
    }

    void theDevicesReportsAreShownSilently() {
        Shown list;
        list.page.setBluetooth(true);
        // Both buttons end up checked, although the Bluetooth setter was given true and this one
        // false.
        list.page.setAutoPowerOff(false);
        list.page.setBrightness("Bright");
        list.page.setOtgDirection(false);
        list.page.setUsbCCharging("Discharge");
        list.page.setDisplayMode("Pro audio mode");
        list.page.setMainButtonSingleClick(13);
        list.page.setMainButtonDoubleClick(1);

        // None of these four is a known value: the case is wrong, "Off" is a shown text and not a
        // value, and 14 and -1 lie outside the list. The earlier choices stay.
        list.page.setBrightness("bright");
        list.page.setUsbCCharging("Off");
        list.page.setMainButtonSingleClick(14);
        list.page.setMainButtonDoubleClick(-1);
        QCOMPARE(texts(list.page, choices), "Bright|Off|Discharge|Pro audio mode|No function|Mute IN1&2");
        QVERIFY(isChecked(list.page, "button1") && isChecked(list.page, "button6"));

        list.page.AppSettingsChanged({}, "Language", "Chinese");
        // A language without texts leaves the page in the last one, Chinese.
        list.page.AppSettingsChanged({}, "Language", "French");
        QCOMPARE(texts(list.page, choices), "高|关闭|放电|专业录音模式|无功能|输入1和2 静音");
        QCOMPARE(list.changes(), "");
    }

    void onlyAnotherModeIsReported() {
        Shown list;
        list.choose("comboBox5", 0);
        // Choosing the current mode again reports nothing, so two choices give one change.
        list.choose("comboBox5", 0);
        QCOMPARE(list.changes(), "DisplayMode=Mobile mode");

        list.page.setDisplayMode("Live streaming mode");
        list.choose("comboBox5", 1);
        QCOMPARE(list.changes(), "");
        // An unknown mode leaves the list as it stands, but the page no longer counts the shown
        // mode as the device's. Choosing the same row is therefore reported this time.
        list.page.setDisplayMode("Easy mode");
        QCOMPARE(texts(list.page, {"comboBox5"}), "Live streaming mode");
        list.choose("comboBox5", 1);
        QCOMPARE(list.changes(), "DisplayMode=Live streaming mode");
    }

    // The answers are the names of the controls to click in the box, in order. Confirming at once
    // sends 1, and selecting Item2 first sends 2. Cancelling or closing sends nothing, even with
    // Item2 selected.
    void aResetIsAskedForFirst_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("sent");
        QTest::newRow("keep the presets") << QStringList{"buttonOk"} << "1121=1";
        QTest::newRow("clear them") << QStringList{"Item2", "buttonOk"} << "1121=2";
        QTest::newRow("cancel") << QStringList{"Item2", "buttonCancel"} << "";
        QTest::newRow("close") << QStringList{"titleBarClose"} << "";
    }

    void aResetIsAskedForFirst() {
        QFETCH(QStringList, answers);
        Link<DeviceQ91> link;
        Shown list;
        connect(&list.page, &SettingsPage::attributeChanged, &link.device, &DeviceQ91::in_Others_attributeChanged);
        // The answers are set up before the click, because the question opens while the click is
        // being handled.
        MessageBoxes::answer(answers);
        click(list.page, "button7");
        QTEST(link.sent().join(' '), "sent");
    }

    void thePageMayGoDuringTheQuestion() {
        const QPointer page = new Q91_PrivateWidget7;
        const Triples triples(*page);
        // The page is deleted while its own click is still waiting for the answer, so the code
        // after the question must not touch it. The pointer turns null with the deletion, and no
        // further delete is needed.
        MessageBoxes::whenOpen([page](QDialog&) { delete page; });
        named<QAbstractButton>(*page, "button7")->click();
        QCOMPARE(triples.count(), 0);
    }

    void noCaptionIsCutOffAtAnyScale() {
        Shown list;
        for (const double scale : {1.0, 1.25, 1.75, 2.25}) {
            list.area.resize(QSize(442, 244) * scale);
            // The page is 145 percent as high as the area, rounded down: 244 gives 353. Widths are
            // measured after this has settled.
            QTRY_COMPARE(list.page.height(), list.area.height() * 145 / 100);
            for (const char* language : {"Chinese", "English"}) {
                list.page.changeLanguage(language);
                for (const QLabel* label : list.page.findChildren<QLabel*>())
                    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
                // A button's text keeps some room at both ends.
                const auto* reset = named<QPushButton>(list.page, "button7");
                QTRY_VERIFY(reset->width() - reset->fontMetrics().horizontalAdvance(reset->text()) >=
                            reset->height() / 2);
            }
        }
    }

    void theResetButtonEndsTheRow() {
        Shown list;
        for (const double scale : {1.0, 1.25, 1.75, 2.25}) {
            list.area.resize(QSize(442, 244) * scale);
            QTRY_COMPARE(list.page.height(), list.area.height() * 145 / 100);
            const auto* reset = named<QPushButton>(list.page, "button7");
            const QWidget* row = reset->parentWidget();
            // The button is 2.45 times as wide as the row is high and ends at the right edge.
            // Position and width are cut to whole pixels separately: in a row of 300 by 21 the
            // width 51.45 gives x 248 and width 51, one pixel short of the edge.
            const double width = 2.45 * row->height();
            QCOMPARE(reset->geometry(), QRect(int(row->width() - width), 0, int(width), row->height()));
        }
    }
};

QCC_TEST_MAIN(Q91DevicePageTest)
#include "tst_Q91DevicePage.moc"
