/*
 * Checks what a head does when the system refuses a sample rate or buffer size picked in its combo
 * boxes: the box goes back to the value in force, the device keeps its own, and one notice is
 * shown. A RefusedAudio, made before the pages, sets up the refusing system, and a Page then fills
 * a head from the active device. The test picks values on one page and once more on a second page,
 * with expectWarnings() called ahead of each pick.
 */
#include "AppSettingsSubject.h"
#include "AudioRefusals.h"
#include "ComboGestures.h"
#include "FieldHeadS1M1.h"
#include "GlobalFont.h"
#include "TestMain.h"
#include "USBAudioAPI.h"

#include <QRegularExpression>

namespace {

USBAudioAPI& audio = USBAudioAPI::mInstance;

/// The Pro page's head, filled as its window fills it.
struct Page {
    explicit Page(const QString& language) {
        window.resize(1100, 645);
        head.setGeometry(0, 0, 1100, 40);
        head.setFont(GlobalFont::font());
        head.AppSettingsChanged({}, "Language", language);
        window.show();
        AppSettingsSubject::mInstance.setMainWindow(&window);
        // The device must be active before the next two lines, which ask the active device for its
        // lists and current values.
        audio.setDeviceToActiveByName("Q91");
        head.modifySampleRateList(audio.getSampleRateOfActiveDeviceSupported(), audio.getSampleRateOfActiveDevice());
        head.modifyBufferSizeList(audio.getBufferSizeOfActiveDeviceSupported(), audio.getBufferSizeOfActiveDevice());
    }

    // The head takes the window's address as its parent, so the window is declared first; it is
    // also destroyed last, after the head.
    QWidget window;
    FieldHeadS1M1 head{&window};
};

} // namespace

class HeadAudioSettingsTest : public QObject {
    Q_OBJECT

private slots:
    /// Each row is the first refusal of its setting in this run, which alone is told.
    void returnsToTheValueInForceAndTellsWhyOnce_data() {
        QTest::addColumn<RefusingSystem>("system");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("inForce");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QStringList>("warnings");
        // Linux tells the rate only while the interface plays or records, and sets none.
        QTest::newRow("rate on Linux, while nothing plays")
            << RefusingSystem::Linux << "English"
            << "SampleRate" << QStringList{"96000", "48000"} << ""
            << "Sample rate not changed|96000 Hz|This system does not let programs set it.|"
               "The interface keeps the one it has."
            << QStringList{"Linux has no device-wide sample rate", "Failed to set sample rate"};
        QTest::newRow("buffer size, refused by the simulation")
            << RefusingSystem::Simulated << "Chinese"
            << "BufferSize" << QStringList{"64", "1024"} << "256"
            << "缓冲区大小未更改|64|此系统不允许程序设置缓冲区大小。|音频接口保持原有设置。"
            << QStringList{"设置BufferSize失败"};
    }

    void returnsToTheValueInForceAndTellsWhyOnce() {
        QFETCH(RefusingSystem, system);
        QFETCH(QString, language);
        QFETCH(QString, box);
        QFETCH(QStringList, choices);
        QFETCH(QString, inForce);
        QFETCH(QString, notice);
        QFETCH(QStringList, warnings);
        const RefusedAudio refusing(system, warnings);
        const Page page(language);
        const Page otherPage(language);
        auto* selector = page.head.findChild<QComboBox*>(box);
        QCOMPARE(selector->currentText(), inForce);

        const NoticeWatch user;
        const unsigned before =
            box == u"SampleRate" ? audio.getSampleRateOfActiveDevice() : audio.getBufferSizeOfActiveDevice();
        for (const QString& choice : choices) {
            refusing.expectWarnings();
            // The gesture is for a box on show; a hidden one has its text set directly.
            if (selector->isVisible())
                Gestures::choose(selector, selector->findText(choice));
            else
                selector->setCurrentText(choice);
            // The box may go back some time after the pick, so the comparison is retried until it
            // holds or times out.
            QTRY_COMPARE(selector->currentText(), inForce);
        }
        auto* other = otherPage.head.findChild<QComboBox*>(box);
        refusing.expectWarnings();
        other->setCurrentText(choices.first());
        QTRY_COMPARE(other->currentText(), inForce);

        // In the Linux row the picks are 96000, 48000 and, on the other page, 96000 again: three
        // refusals, but a single notice, which names the first pick.
        QCOMPARE(user.seen, QStringList{notice});
        // The box could show the old text while the device had changed, so the device is asked as
        // well.
        QCOMPARE(box == u"SampleRate" ? audio.getSampleRateOfActiveDevice() : audio.getBufferSizeOfActiveDevice(),
                 before);
    }
};

QCC_TEST_MAIN(HeadAudioSettingsTest)
#include "tst_HeadAudioSettings.moc"
