/*
 * Runs the real launcher inside the benchmark process on a simulated device, and brings it to a
 * known state. User data is cleared and the platform installed before the launcher starts.
 * Construction and reconnection both end in awaitConsole(), after which the accessors may
 * dereference the main window.
 */
#include "LiveConsole.h"

#include "Benchmark.h"
#include "Children.h"
#include "LevelMeter.h"
#include "MainWindow_Base.h"
#include "Q91LivePage.h"
#include "SettingsStore.h"
#include "WorkspaceSubject.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QWindow>

#include <algorithm>

namespace {

/// For the last layout requests, and the first writing of settings and workspace.
constexpr int settlingMs = 500;

} // namespace

LiveConsole::LiveConsole() : mPlatform(std::make_shared<TimedPlatform>(SimulationSetup::named("live").value())) {
    resetUserData();
    Platform::install(mPlatform);
    mLauncher = std::make_unique<Launcher>();
    mLauncher->start();
    awaitConsole();
    Measure::idle(settlingMs);
}

LiveConsole::~LiveConsole() {
    // The launcher goes while the platform it was started on is still installed; only then does an
    // unplugged one take its place.
    mLauncher.reset();
    Platform::install(std::make_shared<SimulatedPlatform>(SimulationSetup{.pluggedIn = false}));
}

void LiveConsole::resetUserData() {
    WorkspaceSubject::mInstance.closeWorkspace();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    SettingsStore::clear();
    AppSettingsSubject::mInstance.init();
    // Has to follow clear(), which would otherwise wipe it.
    SettingsStore::setValue("AutoCheckForUpdates", false);
}

Q91LivePage& LiveConsole::page() const {
    // The cast is unchecked: the page named "PageLive" must be a Q91LivePage.
    return *static_cast<Q91LivePage*>(Children::named<ModePage>(window(), "PageLive"));
}

int LiveConsole::visibleBarCount() const {
    int count = 0;
    for (const LevelMeter* meter : window().findChildren<LevelMeter*>()) {
        const MeterDesign& design = meter->design();
        const auto isShownBar = [&design](const MeterDesign::Column& column) {
            return column.kind == MeterDesign::Column::Bar && column.bar != design.hiddenBar;
        };
        // The region is empty for a meter that is hidden or scrolled out of sight. One that shows
        // only in part counts with all its bars, except the one its design hides.
        if (!meter->visibleRegion().isEmpty())
            count += int(std::count_if(design.columns.begin(), design.columns.end(), isShownBar));
    }
    return count;
}

void LiveConsole::reconnect() {
    DeviceConnector& connector = mLauncher->connector();
    device().unplug();
    // Without this wait, awaitConsole() could accept the old window and return before the device
    // is back.
    Measure::await([&connector] { return !connector.mainWindow(); });
    device().plugIn();
    connector.in_mTimerConnector_timeout(); // Spares the wait for the next poll.
    awaitConsole();
}

/// The loading overlay is modal, and stays until the device has reported its state.
void LiveConsole::awaitConsole() const {
    Measure::await([this] {
        const QWidget* shown = mLauncher->connector().mainWindow();
        // The order matters: the pointer is tested first, and a visible window is sure to have the
        // window handle that is used next.
        return shown && shown->isVisible() && shown->windowHandle()->isExposed() && !QApplication::activeModalWidget();
    });
}
