/*
 * Tests the two menus for modes and presets: what a click sends, and how they lay themselves out.
 * Clicks are followed twice, as the triples a panel announces and as the commands its device
 * sends. The layout test resizes the panels and reads the geometry that results.
 */
#include "Children.h"
#include "Link.h"
#include "MenuS1M1.h"
#include "Q91_PrivateWidget2.h"
#include "Q91_PrivateWidget5.h"
#include "TestMain.h"
#include "Triples.h"

using namespace Children;

class ConfigMenusTest : public QObject {
    Q_OBJECT

private slots:
    void everyClickSendsItsCommandInAnyLanguage() {
        Link<DeviceQ91> link;
        Q91_PrivateWidget2 live;
        Q91_PrivateWidget5 pro;
        live.setName("ConfigMenuLive");
        pro.setName("ConfigMenuProf");
        Triples triples(live);
        for (ConfigMenuPanel* panel : std::initializer_list<ConfigMenuPanel*>{&live, &pro}) {
            connect(panel, &ConfigMenuPanel::attributeChanged, &link.device, &DeviceQ91::in_Others_attributeChanged);
            panel->resize(200, 600);
            panel->show();
            panel->AppSettingsChanged({}, "Language", "Chinese");
            // A language without texts of its own must leave the Chinese ones standing, as must a
            // setting other than the language on the next line.
            panel->AppSettingsChanged({}, "Language", "French");
            panel->AppSettingsChanged({}, "ScaleFactor", "English");
        }
        QCOMPARE(texts(live, {"Chat", "Vocal"}), "聊天|唱歌");
        QCOMPARE(texts(pro, {"Save preset2"}), "保存配置2");

        // Vocal is clicked twice because a click on the mode already chosen must be sent again,
        // hence 4502=1 twice below.
        for (const char* button : {"Vocal", "Vocal", "Chat"})
            click(live, button);
        QCOMPARE(triples.take().join(','),
                 "ConfigMenuLive Vocal=true,ConfigMenuLive Vocal=true,ConfigMenuLive Chat=true");
        for (const char* button : {"Save preset1", "Save preset2", "Load preset1", "Load preset2"})
            click(pro, button);
        QCOMPARE(link.sent().join(' '), "4502=1 4502=1 4501=1 1108=1 110B=1 110E=1 1112=1");
    }

    void theHeightDecidesTheLayout() {
        QWidget page;
        Q91_PrivateWidget2 both(&page);
        Q91_PrivateWidget5 presets(&page);
        both.resize(250, 300);
        presets.resize(50, 300);
        page.show();
        // The panel was asked for 250 but holds itself to 100.
        QCOMPARE(both.width(), 100);
        QCOMPARE(named(both, "frame")->geometry(), QRect(0, 0, 99, 300));
        QCOMPARE(both.findChildren<MenuS1M1*>().first()->geometry(), QRect(9, 18, 79, 73));
        QCOMPARE(both.findChildren<MenuS1M1*>().last()->geometry(), QRect(9, 103, 79, 125));
        QCOMPARE(presets.findChild<MenuS1M1*>()->geometry(), QRect(9, 162, 79, 125));

        both.resize(100, 600);
        // The frame keeps 99 to 300, so at height 600 it is 99 * 2 = 198 wide.
        QCOMPARE(named(both, "frame")->geometry(), QRect(1, 0, 198, 600));
        both.resize(100, 90);
        // The frame does not shrink below a height of 160, where its width is 160 * 99 / 300 =
        // 52.8, rounded to 53.
        QCOMPARE(named(both, "frame")->size(), QSize(53, 160));
    }
};

QCC_TEST_MAIN(ConfigMenusTest)
#include "tst_ConfigMenus.moc"
