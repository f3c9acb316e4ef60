/*
 * Drives the system, audio and about settings pages by clicks and choices on their named child
 * widgets, then checks the texts shown, the changes reported and what reached the settings store,
 * the workspace or the audio service. Shown puts a page on screen at a fixed size and records its
 * reports; reading them also empties the record, so a later check sees just what came after. The
 * store, the update data and the firmware version are shared by the whole process, which is why
 * init() resets them. The last tests turn to ScrollArea and use a bare page whose row count can be
 * set.
 */
#include "AppSettingsSubject.h"
#include "AudioRefusals.h"
#include "BuildSettings.h"
#include "Children.h"
#include "ComboGestures.h"
#include "FieldHeadS1M1.h"
#include "FilePermissions.h"
#include "MessageBoxUnsaved.h"
#include "MessageBoxes.h"
#include "ScrollArea.h"
#include "SettingsStore.h"
#include "TestMain.h"
#include "TestWorkspace.h"
#include "Triples.h"
#include "USBAudioAPI.h"
#include "UpdaterFirmwareQ1.h"
#include "WidgetAbout1.h"
#include "WidgetAudio1.h"
#include "WidgetSytem1.h"

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardPaths>

using namespace Children;

namespace {

constexpr QSize pageSize{663, 366};

template <typename Page>
struct Shown {
    explicit Shown(const QString& name) {
        page.setName(name);
        page.resize(pageSize);
        page.show();
    }

    // The row counts from 0 and refers to the list as filled, after duplicates are dropped.
    void choose(const QString& list, int row) const { Gestures::choose(named<QComboBox>(page, list), row); }
    // Takes the reports since the last call as "attribute=value" joined by blanks, so a second
    // call in a row gives an empty text. triples.take() keeps the page's name in front, as in
    // "SettingsSystem InterfaceScale=1.25".
    QString changes() { return triples.takeChanges().join(' '); }

    Page page;
    // Must stay below page: members are built in the order of their declaration, and the recorder
    // is given the page as it is built.
    Triples triples{page};
};

/// Fills the sample-rate and buffer-size boxes of a settings page or a head bar as the window does.
template <typename View>
void showAudioInForce(View& view) {
    const USBAudioAPI& audio = USBAudioAPI::mInstance;
    view.modifySampleRateList(audio.getSampleRateOfActiveDeviceSupported(), audio.getSampleRateOfActiveDevice());
    view.modifyBufferSizeList(audio.getBufferSizeOfActiveDeviceSupported(), audio.getBufferSizeOfActiveDevice());
}

// The least that ScrollArea needs of a page: a widget that tells its number of rows.
struct RowsPage : QWidget {
    int itemCount() const { return rows; }
    int rows = 0;
};

// Gives one entry of the update data: offer("Q91", "74.23") is {"Q91": {"Version": "74.23"}}. The
// caller files it under "Device" or "Software".
QJsonObject offer(const QString& name, const QString& version) {
    return {{name, QJsonObject{{"Version", version}}}};
}

/// A version row of the About page as "tip|button", or the tip alone while the button is hidden.
QString versionRow(const WidgetAbout1& page, const QString& tip, const QString& button) {
    // isHidden() asks for the button's own state, so the answer does not depend on whether the
    // page is on screen, as isVisible() would.
    return texts(page, named(page, button)->isHidden() ? QStringList{tip} : QStringList{tip, button});
}

QString firmwareRow(const WidgetAbout1& page) {
    return versionRow(page, "labelFirmwareTip", "button3");
}

QString softwareRow(const WidgetAbout1& page) {
    return versionRow(page, "labelSoftwareTip", "button4");
}

} // namespace

class SettingsPagesTest : public QObject {
    Q_OBJECT

public slots:
    // Called by name through QDesktopServices. It stands among the public slots because Qt Test
    // runs the private ones as tests.
    void openUrl(const QUrl& url) { mOpened = url; }

private slots:
    // Qt Test calls this before each test function and each data row, so that no row sees what an
    // earlier one stored.
    void init() {
        SettingsStore::clear();
        UpdaterBase::mUpdateData = {};
        // One step below the 74.02.33.36.23 that retryFetchesAgainAndUpdateIsReported() offers, so
        // that the page has an update to show there.
        UpdaterFirmwareQ1::instance().setCurrentVersion("74.02.33.36.22");
    }

    void theSystemPageShowsStoredValuesSilently() {
        Shown<WidgetSytem1> system("SettingsSystem");
        // A scale that is not in the list still selects an entry: 1.3 shows as 75%.
        system.page.setInterfaceScale(1.3F);
        QCOMPARE(texts(system.page, {"comboBox1", "comboBox2"}), "English|75%");
        system.page.setInterfaceScale(2.25F);
        system.page.setLanguage("Chinese");
        // Names are matched with their case, so "english" changes nothing and the box stays on
        // Chinese. label1 still reads "Language", because setLanguage() moves the box without
        // translating the page.
        system.page.setLanguage("english");
        QCOMPARE(texts(system.page, {"comboBox1", "comboBox2", "label1"}), "简体中文|200%|Language");

        system.page.setFollowSystem(true);
        system.page.setAutoStart(true);
        QVERIFY(isChecked(system.page, "button3") && isChecked(system.page, "button5"));
        QVERIFY(!system.page.isAutoSaveWorkspace() && !system.page.isAutoCheckUpdate());
        // The setters report nothing and write nothing, or showing a stored value would count as
        // the user changing it. The empty key list also proves that building the page stores no
        // defaults.
        QCOMPARE(system.changes(), "");
        QCOMPARE(SettingsStore::allKeys(), QStringList());
    }

    void languageAndScaleAreBroadcast() {
        Shown<WidgetSytem1> system("SettingsSystem");
        Triples broadcasts(AppSettingsSubject::mInstance);
        system.choose("comboBox1", 1);
        QCOMPARE(texts(system.page, {"label1", "label6"}), "语言选择|自动检查更新");
        QCOMPARE(SettingsStore::value("Language"), "Chinese");
        // Just the first broadcast is compared, since a change of language sends ChangeLanguage=1
        // and ChangeLanguage=0 after it.
        QCOMPARE(broadcasts.takeChanges().first(), "ModifyLanguage=Chinese");

        // The same row twice: choosing the entry that is already current counts as a choice, and
        // is broadcast and reported again.
        system.choose("comboBox2", 1);
        system.choose("comboBox2", 1);
        QCOMPARE(broadcasts.takeChanges().count("ModifyScaleFactor=1.25"), 2);
        // The list is compared whole, so it also shows that the choice of a language above was not
        // reported by the page itself.
        QCOMPARE(system.triples.take(), QStringList(2, "SettingsSystem InterfaceScale=1.25"));
        QCOMPARE(system.page.getInterfaceScale(), 1.25F);
    }

    // The stored key and the reported attribute are separate names and may differ: button3 writes
    // FollowSystemScale but reports FollowSystem.
    void aSwitchWritesItsSetting_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("attribute");
        QTest::newRow("follow") << "button3"
                                << "FollowSystemScale"
                                << "FollowSystem";
        QTest::newRow("save") << "button4"
                              << "AutoSaveWorkspace"
                              << "AutoSaveWorkspace";
        QTest::newRow("start") << "button5"
                               << "AutoStartOnBoot"
                               << "AutoStart";
        QTest::newRow("check") << "button6"
                               << "AutoCheckForUpdates"
                               << "AutoCheckUpdate";
    }

    void aSwitchWritesItsSetting() {
        QFETCH(QString, button);
        QFETCH(QString, key);
        QFETCH(QString, attribute);
        // Needed for the "save" row, whose button moves the edits of the open workspace between
        // its file and a copy.
        const TestWorkspace workspace;
        Shown<WidgetSytem1> system("SettingsSystem");
        // With an empty store the switches start off, so the first click must give true and the
        // second false.
        for (const bool on : {true, false}) {
            click(system.page, button);
            QCOMPARE(SettingsStore::value(key), QVariant(on));
            QCOMPARE(system.changes(), attribute + (on ? "=1" : "=0"));
        }
    }

    void autoSaveMovesTheEditsToACopyAndBack() {
        const TestWorkspace workspace;
        Shown<WidgetSytem1> system("SettingsSystem");
        // Tells where edits go now: into the workspace's own folder, or to a copy somewhere else.
        const auto editsStoredFile = [&workspace] {
            return WorkspaceSubject::mInstance.store()->fileName().startsWith(workspace.folder());
        };
        // Sets the switch without acting on it, so that the first click turns auto-save off and
        // sends the edits to a copy. The second click turns it on and brings them back to the
        // file.
        system.page.setAutoSaveWorkspace(true);
        click(system.page, "button4");
        QVERIFY(!editsStoredFile());
        click(system.page, "button4");
        QVERIFY(editsStoredFile());
    }

    /// A copies' folder that cannot be written makes way for one of the run's own; when neither can be written, the
    /// switch stays on, the user is told, and the edits go on reaching the file, as the switch says.
    void autoSaveStaysOnWhenNoCopyCanBeMade() {
        // Permission bits do not hold back root, so the refusals below depend on the process being
        // bound by them.
        bindFilePermissionsForEveryone();
        const TestWorkspace workspace;
        Shown<WidgetSytem1> system("SettingsSystem");
        const auto editsStoredFile = [&workspace] {
            return WorkspaceSubject::mInstance.store()->fileName().startsWith(workspace.folder());
        };
        const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
        const QString copies = QCoreApplication::applicationName() + " Workspace";
        // Changes the existing folders whose names match. An empty pattern matches the shared
        // copies' folder alone, while "*" also takes in names that go on after it. Without the
        // write bit a folder can still be entered and listed, but nothing can be created in it.
        const auto setWritable = [&runtime, &copies](const QString& pattern, bool writable) {
            for (const QString& folder : runtime.entryList({copies + pattern}, QDir::Dirs))
                QFile::setPermissions(runtime.filePath(folder),
                                      QFile::ReadOwner | QFile::ExeOwner |
                                          (writable ? QFile::WriteOwner : QFile::Permissions()));
        };
        // A failed check returns from the test at once. The guard makes the folders writable again
        // on that way out too, or later tests could make no copies.
        const auto restore = qScopeGuard([&] { setWritable("*", true); });
        // The folder has to exist first, as setWritable() passes over what is not there.
        QVERIFY(runtime.mkpath(copies));
        system.page.setAutoSaveWorkspace(true);
        setWritable("", false);
        click(system.page, "button4");
        QVERIFY(!editsStoredFile());
        click(system.page, "button4");
        QVERIFY(editsStoredFile());
        // Also empties the record, so that the last check of this test sees the refused click
        // alone.
        QCOMPARE(system.changes(), "AutoSaveWorkspace=0 AutoSaveWorkspace=1");

        // By now the run's own folder exists too, and "*" closes both, which leaves no place for a
        // copy.
        setWritable("*", false);
        QStringList lines;
        // Set up before the click that opens the box: the handler collects the texts and presses
        // OK, and the lines are compared once the click is over.
        MessageBoxes::whenOpen([&lines](QDialog& box) {
            for (const QLabel* line : box.findChild<MessageBoxUnsaved*>()->findChildren<QLabel*>())
                lines.append(line->text());
            box.findChild<QAbstractButton*>("buttonOk")->click();
        });
        // An announced message that does not come fails the test, so this also checks that the
        // copy was tried.
        QTest::ignoreMessage(QtWarningMsg,
                             "WorkspaceSubject::modifyFilePreprocessing //failed to copy file to temp folder");
        click(system.page, "button4");
        // The box may hold further labels; the first four carry the message.
        QCOMPARE(lines.mid(0, 4),
                 (QStringList{"Auto-save stays on", "\" " + WorkspaceSubject::mInstance.openWorkspaceName() + " \"",
                              "No temporary copy of it can be made.", "Each change is still saved to its file."}));
        QVERIFY(system.page.isAutoSaveWorkspace() && editsStoredFile());
        // The value is still the one written by the second click: the refused one stores nothing
        // and reports nothing.
        QCOMPARE(SettingsStore::value("AutoSaveWorkspace"), true);
        QCOMPARE(system.changes(), "");
    }

    void launchAtStartupMakesAndRemovesTheEntry() {
        const QFile entry(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/quarlin-consolair.desktop");
        Shown<WidgetSytem1> system("SettingsSystem");
        click(system.page, "button5");
        QVERIFY(entry.exists());
        click(system.page, "button5");
        // setAutoStart() moves the switch alone, so the entry stays away. setAutoStartByRegedit()
        // is the call that makes the desktop entry, as a click does.
        system.page.setAutoStart(true);
        QVERIFY(!entry.exists());
        system.page.setAutoStartByRegedit(true);
        QVERIFY(entry.exists());
    }

    void theAudioPageSetsTheDevice() {
        const Simulation simulation;
        // The choices below act on the active device, so one must be active before the page is
        // used.
        QVERIFY(USBAudioAPI::mInstance.setDeviceToActiveByName("Q91"));
        Shown<WidgetAudio1> audio("SettingsAudio");
        // The doubled 48000 is listed once, which leaves three rows. A buffer size of 100 is not
        // among 64 and 128, so that box shows nothing and getBufferSize() gives 0.
        audio.page.modifySampleRateList({44100, 48000, 48000, 96000}, 48000);
        audio.page.modifyBufferSizeList({64, 128}, 100);
        QCOMPARE(named<QComboBox>(audio.page, "comboBox1")->count(), 3);
        QCOMPARE(texts(audio.page, {"comboBox1", "comboBox2"}), "48000 Hz|");
        QCOMPARE(audio.page.getBufferSize(), 0);

        // Rows after the duplicate is dropped: 0 is 44100, 1 is 48000 and 2 is 96000. Row 1 of the
        // other list is 128.
        audio.choose("comboBox1", 2);
        audio.choose("comboBox2", 1);
        named<QAbstractButton>(audio.page, "button3")->click();
        QCOMPARE(audio.changes(), "SampleRate=96000 BufferSize=128 SafeMode=1");
        QCOMPARE(USBAudioAPI::mInstance.getSampleRateOfActiveDevice(), 96000U);
        QCOMPARE(USBAudioAPI::mInstance.getBufferSizeOfActiveDevice(), 128U);

        // With nothing to choose from, the page gives 0 even though 48000 is named as the current
        // rate.
        audio.page.modifySampleRateList({}, 48000);
        QCOMPARE(audio.page.getSampleRate(), 0);
    }

    /// Each row is the first refusal of its setting in this run. It alone is told, whether the Audio page or a head
    /// bar meets it.
    void theAudioPageReturnsToTheValueInForce_data() {
        QTest::addColumn<RefusingSystem>("system");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("headBarFirst");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("inForce");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QStringList>("warnings");
        // No rate is known to be in force here, so the boxes return to an empty text. Two rates
        // are refused, but the notice names just the first, 96000.
        QTest::newRow("rate on Linux, while nothing plays")
            << RefusingSystem::Linux << "English"
            << "comboBox1" << false << QStringList{"96000", "48000"} << ""
            << "Sample rate not changed|96000 Hz|This system does not let programs set it.|"
               "The interface keeps the one it has."
            << QStringList{"Linux has no device-wide sample rate", "Failed to set sample rate"};
        // The head bar asks for 64 first and gets the notice; the page's own refusals of 64 and
        // 1024 then pass without one. A further row for a setting already used would see no notice
        // at all.
        QTest::newRow("buffer size, after a head bar's refusal")
            << RefusingSystem::Simulated << "Chinese"
            << "comboBox2" << true << QStringList{"64", "1024"} << "256"
            << "缓冲区大小未更改|64|此系统不允许程序设置缓冲区大小。|音频接口保持原有设置。"
            << QStringList{"设置BufferSize失败"};
    }

    void theAudioPageReturnsToTheValueInForce() {
        QFETCH(RefusingSystem, system);
        QFETCH(QString, language);
        QFETCH(QString, list);
        QFETCH(bool, headBarFirst);
        QFETCH(QStringList, choices);
        QFETCH(QString, inForce);
        QFETCH(QString, notice);
        QFETCH(QStringList, warnings);
        const RefusedAudio refusing(system, warnings);
        USBAudioAPI& service = USBAudioAPI::mInstance;
        QVERIFY(service.setDeviceToActiveByName("Q91"));
        // Asks the service and not the page, so that a box that merely looks right does not pass.
        const auto valueInForce = [&list] {
            const USBAudioAPI& audio = USBAudioAPI::mInstance;
            return list == u"comboBox1" ? audio.getSampleRateOfActiveDevice() : audio.getBufferSizeOfActiveDevice();
        };
        const unsigned before = valueInForce();
        Shown<WidgetAudio1> audio("SettingsAudio");
        audio.page.changeLanguage(language);
        showAudioInForce(audio.page);
        FieldHeadS1M1 head;
        head.AppSettingsChanged({}, "Language", language);
        showAudioInForce(head);
        auto* choice = named<QComboBox>(audio.page, list);
        QCOMPARE(choice->currentText(), inForce);

        // Has to be there before the first refusal, as the notice comes once.
        const NoticeWatch user;
        // A check that fails inside this lambda leaves the lambda only; the test is marked as
        // failed but runs on.
        const auto refuseInHeadBar = [&] {
            auto* box = named<QComboBox>(head, list == u"comboBox1" ? "SampleRate" : "BufferSize");
            refusing.expectWarnings();
            // The head bar's entry is found by its text, the page's below by its data, because the
            // page adds a unit, as in "48000 Hz".
            box->setCurrentText(choices.first());
            QTRY_COMPARE(box->currentText(), inForce);
        };
        if (headBarFirst)
            refuseInHeadBar();
        for (const QString& value : choices) {
            // Each refusal writes its warnings to the log again, unlike the notice, so they are
            // announced anew for every attempt.
            refusing.expectWarnings();
            audio.choose(list, choice->findData(value));
            QTRY_COMPARE(choice->currentText(), inForce);
        }
        if (!headBarFirst)
            refuseInHeadBar();

        QCOMPARE(user.seen, QStringList{notice});
        QCOMPARE(audio.changes(), "");
        QCOMPARE(valueInForce(), before);
    }

    void theAudioPagesOneRowIsAsTallAsTheSystemPages() {
        const Shown<WidgetSytem1> system("SettingsSystem");
        const Shown<WidgetAudio1> audio("SettingsAudio");
        // One pixel of difference is allowed for rounding in the layouts. The heights can be
        // compared because Shown gives both pages the same size.
        QVERIFY(qAbs(named(audio.page, "widget1")->height() - named(system.page, "widget1")->height()) <= 1);
        QVERIFY(named(audio.page, "widget2")->isHidden() && named(audio.page, "widget3")->isHidden());
        // itemCount() stays at 3 although widget2 and widget3 are hidden.
        QCOMPARE(audio.page.itemCount(), 3);
    }

    void theAboutPageComparesVersions_data() {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("software");
        QTest::addColumn<QString>("firmwareShown");
        QTest::addColumn<QString>("softwareShown");
        QTest::newRow("newer") << "74.22"
                               << "74.23"
                               << "1.9.1"
                               << "V74.22  =>  V74.23|Update"
                               << "V1.8.0  =>  V1.9.1 Beta|Update";
        // A missing part counts as zero: 1.8 equals the program's 1.8.0, so no update is offered.
        QTest::newRow("same") << "74.22"
                              << "74.22"
                              << "1.8"
                              << "V74.22"
                              << "V1.8.0";
        // 2a is 42 and 23 is 35, so the installed firmware is the newer one. The older software
        // 1.7.9 is not offered either.
        QTest::newRow("firmware is hexadecimal") << "74.2a"
                                                 << "74.23"
                                                 << "1.7.9"
                                                 << "V74.2a"
                                                 << "V1.8.0";
        // An unknown installed version is taken as older than the listed one. 1.10.0 is newer than
        // 1.8.0 because the parts are compared as numbers; as text, "1.10" would come before
        // "1.8".
        QTest::newRow("not reported yet") << ""
                                          << "74.23"
                                          << "1.10.0"
                                          << "V  =>  V74.23|Update"
                                          << "V1.8.0  =>  V1.10.0|Update";
        // An empty version in the list is treated like a failed fetch, and the button offers a
        // retry.
        QTest::newRow("not listed") << "74.22"
                                    << ""
                                    << ""
                                    << "V74.22  =>  Fetch failed|Retry"
                                    << "V1.8.0  =>  Fetch failed|Retry";
    }

    void theAboutPageComparesVersions() {
        QFETCH(QString, installed);
        QFETCH(QString, firmware);
        QFETCH(QString, software);
        Shown<WidgetAbout1> about("SettingsAbout");
        // Hidden while the versions are exchanged, so that the page is shown anew with them in
        // place.
        about.page.hide();
        about.page.setDeviceName("Q91");
        UpdaterFirmwareQ1::instance().setCurrentVersion(installed);
        UpdaterBase::mUpdateData = {{"Device", offer("Q91", firmware)}, {"Software", offer("Mac", software)}};
        about.page.show();
        QTEST(firmwareRow(about.page), "firmwareShown");
        QTEST(softwareRow(about.page), "softwareShown");

        const QWidget* button = named(about.page, "button4");
        // The row must end at the right edge of its parent with or without the button, so the tip
        // takes the button's place when that is hidden.
        const QWidget* rightmost = button->isHidden() ? named(about.page, "labelSoftwareTip") : button;
        QCOMPARE(rightmost->geometry().right(), button->parentWidget()->rect().right());
    }

    void retryFetchesAgainAndUpdateIsReported() {
        const Simulation simulation;
        SimulatedUpdateServer& server = simulation.platform().updateServer();
        Shown<WidgetAbout1> about("SettingsAbout");
        about.page.setDeviceName("Q91");
        about.page.changeLanguage("Chinese");
        QCOMPARE(softwareRow(about.page), "V1.8.0  =>  获取失败|重试");

        server.setConduct(SimulatedUpdateServer::Conduct::NotFound);
        QString meanwhile;
        // Queued, so it runs from the event loop while the click is still waiting for the answer,
        // and catches the text shown during the fetch.
        QMetaObject::invokeMethod(
            this, [&] { meanwhile = softwareRow(about.page); }, Qt::QueuedConnection);
        click(about.page, "button4");
        QCOMPARE(meanwhile, "V1.8.0  =>  获取中...|重试");
        QCOMPARE(softwareRow(about.page), "V1.8.0  =>  获取失败|重试");

        server.setConduct(SimulatedUpdateServer::Conduct::Normal);
        server.offerSoftware("1.9.0");
        server.offerFirmware("74.02.33.36.23");
        // The firmware's button is clicked, yet the software row is up to date as well: one fetch
        // serves both rows. A retry is not reported as a change.
        click(about.page, "button3");
        QCOMPARE(softwareRow(about.page), "V1.8.0  =>  V1.9.0|更新");
        QCOMPARE(about.changes(), "");
        // The same buttons now stand for an update, and a click is reported for the window to act
        // on.
        click(about.page, "button3");
        click(about.page, "button4");
        QCOMPARE(about.triples.take().join(','), "SettingsAbout UpdateFirmware=1,SettingsAbout UpdateSoftware=1");
    }

    void theAboutPageMayGoDuringARetry() {
        const Simulation simulation;
        // Held by pointer and not in Shown, because the page must be deleted while its own
        // button's click is still running. QPointer turns null when that happens.
        const QPointer page = new WidgetAbout1;
        page->show();
        QMetaObject::invokeMethod(
            this, [page] { delete page; }, Qt::QueuedConnection);
        named<QAbstractButton>(*page, "button4")->click();
        QVERIFY(!page);
    }

    void theLinkOpensTheHomePage() {
        // Catches the link in openUrl() instead of starting a browser. The handler is bound to the
        // scheme, so it works for an https address only.
        QDesktopServices::setUrlHandler("https", this, "openUrl");
        const Shown<WidgetAbout1> about("SettingsAbout");
        click(about.page, "button5");
        // Removed before the checks, since a failed one returns and would leave the handler in
        // place for later tests.
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(mOpened, QUrl(BuildSettings::homePage));
        QCOMPARE(texts(about.page, {"button5"}), mOpened.host());
    }

    void rowsBeyondSixMakeThePageScroll() {
        // Up to six rows the page fills the area's 600 pixels; each row beyond adds 90, so 7 give
        // 690 and 10 give 600 + 4 * 90 = 960.
        for (const auto& [rows, height] : {std::pair{3, 600}, {6, 600}, {7, 690}, {10, 960}}) {
            RowsPage page;
            page.rows = rows;
            ScrollArea area(&page);
            area.resize(700, 600);
            area.show();
            QCOMPARE(page.height(), height);
            QTRY_COMPARE(area.verticalScrollBar()->isVisible(), rows > 6);
            // The page must follow the viewport, which is narrower than the area while the scroll
            // bar takes its share. The layout may settle later, hence the repeated tries.
            QTRY_COMPARE(page.width(), area.viewport()->width());
        }
    }

    void theAreaOutlivesItsPage() {
        auto page = std::make_unique<RowsPage>();
        ScrollArea area(page.get());
        area.show();
        // The page goes first, and the resize then makes the area lay itself out without it. The
        // area must have let go of the pointer by then.
        page.reset();
        area.resize(700, 600);
        QVERIFY(!area.widget());
    }

private:
    QUrl mOpened;
};

QCC_TEST_MAIN(SettingsPagesTest)
#include "tst_SettingsPages.moc"
