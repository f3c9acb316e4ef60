#include "AppSettingsSubject.h"
#include "AudioSettingNotice.h"
#include "ComboGestures.h"
#include "FieldHeadS1M1.h"
#include "GlobalFont.h"
#include "Simulation.h"
#include "SystemRoot.h"
#include "TestMain.h"
#include "USBAudioAPI.h"
#include "host/HostPlatform.h"

#include <QLabel>
#include <QRegularExpression>

namespace {

USBAudioAPI& audio = USBAudioAPI::mInstance;

/// Where the interface's sample rate and buffer size are kept.
enum class System { Linux, Simulated };

/// The Pro page's head, filled as its window fills it.
struct Page {
    explicit Page(const QString& language) {
        window.resize(1100, 645);
        head.setGeometry(0, 0, 1100, 40);
        head.setFont(GlobalFont::font());
        head.AppSettingsChanged({}, "Language", language);
        window.show();
        AppSettingsSubject::mInstance.setMainWindow(&window);
        audio.setDeviceToActiveByName("Q91");
        head.modifySampleRateList(audio.getSampleRateOfActiveDeviceSupported(), audio.getSampleRateOfActiveDevice());
        head.modifyBufferSizeList(audio.getBufferSizeOfActiveDeviceSupported(), audio.getBufferSizeOfActiveDevice());
    }

    QWidget window;
    FieldHeadS1M1 head{&window};
};

/// Answers every audio-setting notice that opens while it lives with Ok, and keeps its lines.
struct NoticeWatch {
    NoticeWatch() {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* notice = box ? box->findChild<AudioSettingNotice*>() : nullptr;
            if (!notice)
                return;
            QStringList lines;
            for (const QLabel* label : notice->findChildren<QLabel*>())
                lines.append(label->text());
            seen.append(lines.join('|'));
            QTest::mouseClick(notice->findChild<QAbstractButton*>("buttonOk"), Qt::LeftButton);
        });
        poll.start(1);
    }

    QStringList seen;
    QTimer poll;
};

} // namespace

class HeadAudioSettingsTest : public QObject {
    Q_OBJECT

private slots:
    /// Each row is the first refusal of its setting in this run, which alone is told.
    void returnsToTheValueInForceAndTellsWhyOnce_data() {
        QTest::addColumn<System>("system");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("inForce");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QStringList>("warnings");
        // Linux tells the rate only while the interface plays or records, and sets none.
        QTest::newRow("rate on Linux, while nothing plays")
            << System::Linux << "English"
            << "SampleRate" << QStringList{"96000", "48000"} << ""
            << "Sample rate not changed|96000 Hz|This system does not let programs set it.|"
               "The interface keeps the one it has."
            << QStringList{"Linux has no device-wide sample rate", "Failed to set sample rate"};
        QTest::newRow("buffer size, refused by the simulation")
            << System::Simulated << "Chinese"
            << "BufferSize" << QStringList{"64", "1024"} << "256"
            << "缓冲区大小未更改|64|此系统不允许程序设置缓冲区大小。|音频接口保持原有设置。"
            << QStringList{"设置BufferSize失败"};
    }

    void returnsToTheValueInForceAndTellsWhyOnce() {
        QFETCH(System, system);
        QFETCH(QString, language);
        QFETCH(QString, box);
        QFETCH(QStringList, choices);
        QFETCH(QString, inForce);
        QFETCH(QString, notice);
        QFETCH(QStringList, warnings);
        const auto expectWarnings = [&warnings] {
            for (const QString& warning : warnings)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        };
        const Simulation simulation;
        SystemRoot root;
        if (system == System::Linux) {
            root.addDevice("1-1", "Quarlin", "Q91", "sound/card1");
            root.write("proc/asound/card1/stream0", "  Status: Stop\n  Interface 1\n    Rates: 44100, 48000, 96000\n");
            root.write("proc/asound/card1/pcm0p/sub0/hw_params", "closed\n");
            Platform::install(std::make_shared<HostPlatform>());
        } else {
            simulation.platform().audioDevices().setSettable(false);
        }
        const Page page(language);
        const Page otherPage(language);
        auto* selector = page.head.findChild<QComboBox*>(box);
        QCOMPARE(selector->currentText(), inForce);

        const NoticeWatch user;
        const unsigned before =
            box == u"SampleRate" ? audio.getSampleRateOfActiveDevice() : audio.getBufferSizeOfActiveDevice();
        for (const QString& choice : choices) {
            expectWarnings();
            if (selector->isVisible())
                Gestures::choose(selector, selector->findText(choice));
            else
                selector->setCurrentText(choice);
            QTRY_COMPARE(selector->currentText(), inForce);
        }
        auto* other = otherPage.head.findChild<QComboBox*>(box);
        expectWarnings();
        other->setCurrentText(choices.first());
        QTRY_COMPARE(other->currentText(), inForce);

        QCOMPARE(user.seen, QStringList{notice});
        QCOMPARE(box == u"SampleRate" ? audio.getSampleRateOfActiveDevice() : audio.getBufferSizeOfActiveDevice(),
                 before);
    }
};

QCC_TEST_MAIN(HeadAudioSettingsTest)
#include "tst_HeadAudioSettings.moc"
