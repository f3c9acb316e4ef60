/*
 * Pictures four output panels on one sheet, each at its own scale and in its own device
 * configuration, and then the menu of the last one. A timer keeps feeding the meters while the
 * picture is taken. The panel pointer outlives the loop on purpose, because the menu is opened on
 * the panel made last.
 */
#include "J35_PrivateWidget3.h"
#include "PageStrips.h"
#include "Scene.h"
#include "Sheet.h"
#include "TestWorkspace.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

const Scene outputPanel("j35-output", [](const Camera& camera) {
    TestWorkspace workspace;
    Sheet sheet;
    QTimer signal;
    signal.start(5);

    J35_PrivateWidget3* panel = nullptr;
    int configuration = 2;
    // Scales and configurations run in step: 1.0 has configuration 2, 1.3 has 3, 2.0 has 4 and 1.6
    // has 5. The number is also part of the name, which gives each panel its own.
    for (const double scale : {1.0, 1.3, 2.0, 1.6}) {
        const QString name = "Output_HP" + QString::number(configuration);
        panel = PageStrips::withSources(PageStrips::stepped<J35_PrivateWidget3>(name, "HP", {0, 0, -99, -99, -30}));
        sheet.add(QString::number(scale), panel, panel->minimumSize() * scale);
        workspace.add(panel);
        panel->setWidgetEnable(true).loadSettings();
        panel->AppSettingsChanged({}, "Language", languageName(camera.language()));
        panel->setValueEQ(configuration > 2).setValueGainDevice(configuration == 4).setValueMUTE(configuration == 4);
        // The increment takes effect after the call, so the panel gets its own number and the next
        // round the following one.
        panel->setDeviceState_byConfig(configuration++);
        signal.callOnTimeout(panel, [panel] { panel->setVolumeMeterLeft(-85).setVolumeMeterRight(-130); });
    }
    camera.shoot("j35-output", sheet);

    // The click has to return with the menu still open, since the next line asks for the active
    // popup and uses it without a check.
    QTest::mouseClick(panel->findChild<QWidget*>("pushButtonType")->findChild<QToolButton*>(), Qt::RightButton);
    camera.shoot("j35-output-menu", *QApplication::activePopupWidget());
});

} // namespace
