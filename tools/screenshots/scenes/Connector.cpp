/*
 * Photographs the pages of the device connector at every UI scale, and the application icon at
 * four sizes. shootPages stores the scale before it builds the connector, feeds it sample versions
 * and update figures, and then turns the pages.
 */
#include "DeviceConnector.h"
#include "Scene.h"
#include "SettingsStore.h"
#include "Sheet.h"
#include "USBAudioAPI.h"

#include <QLabel>
#include <QScopeGuard>

namespace {

using View = DeviceConnectorViewBase;

void shootPages(const Camera& camera, const UiScale& scale, const QList<int>& pages) {
    // The old value is read when the guard is created, so this has to stand before the new one is
    // stored. It is written back when the function returns, which keeps the scale from reaching
    // later scenes.
    const auto restoreScale =
        qScopeGuard([before = SettingsStore::value("ScaleFactor")] { SettingsStore::setValue("ScaleFactor", before); });
    SettingsStore::setValue("ScaleFactor", scale.factor);

    USBAudioAPI::mInstance.init();
    DeviceConnector connector;
    connector.showSeries("SeriesQ", {});
    connector.view()->modifyVersion("1.8.0", "1.9.2");
    connector.in_Updater_UpdatingFirmware("UpdateFileSize", "512KB");
    connector.in_Updater_UpdatingFirmware("UpdateSpeed", "38.4KB/s");
    connector.in_Updater_UpdatingFirmware("UpdateProgress", "42");
    connector.in_Updater_UpdatingFirmware("UpdateCompleted", "215KB");
    for (const int page : pages) {
        connector.view()->showPage(page);
        // Page 3 at 75 percent becomes "connector-03-75"; the padding keeps the files in page
        // order.
        camera.shoot(QString("connector-%1").arg(page, 2, 10, QChar('0')) + scale.suffix(), connector);
    }
}

const Scene connector("connector", [](const Camera& camera) {
    QList<int> allPages;
    // Counts through the enumerators, so the pages have to be numbered without gaps.
    for (int page = View::NoDevice; page <= View::lastPage; ++page)
        allPages.append(page);
    for (const UiScale& scale : uiScales)
        shootPages(camera, scale, allPages);
});

const Scene icon("icon", [](const Camera& camera) {
    Sheet sheet;
    for (const int side : {256, 64, 32, 16}) {
        auto* label = sheet.add(QString::number(side), new QLabel, {side, side});
        label->setPixmap(QIcon(":/Icon/SeriesQ.ico").pixmap(side));
    }
    camera.shoot("icon", sheet);
});

} // namespace
