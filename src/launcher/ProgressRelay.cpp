/*
 * Splits each updater report into a phase, taken from the start of the key, and an item, taken
 * from the rest, and turns the item into changes of text, bar or page on the view. State, Progress
 * and Completed act on the view at once. FileSize and Speed are just stored until the next
 * Completed report puts them into its line, and a Start report resets both, so that one phase's
 * figures do not carry over into the next.
 */
#include "ProgressRelay.h"

#include "AppSettingsSubject.h"
#include "Language.h"

#include <QTimer>

#include <optional>

namespace {

using View = DeviceConnectorViewBase;

/// How long the full bar stays before the page that asks for a restart.
constexpr int successPauseMs = 3000;

void showMessage(View& view, const Bilingual& text, std::optional<int> percent = {}) {
    const Language language = AppSettingsSubject::language();
    view.modifyUpdateMessage(percent ? text.in(language).arg(*percent) : text.in(language));
}

} // namespace

struct ProgressRelay::Phase {
    /// What its keys begin with.
    QLatin1String name;
    Bilingual running;
    Bilingual succeeded;
    View::Page failurePage;
    std::optional<View::Page> successPage = {};
};

void ProgressRelay::relay(const QString& key, const QString& value, View& view) {
    const Phase download{.name = QLatin1String("Download"),
                         .running = {"Downloading  %1%", "下载中  %1%"},
                         .succeeded = {"Download Success", "完成下载"},
                         .failurePage = mPages.downloadFailed};
    const Phase update{.name = QLatin1String("Update"),
                       .running = {"Updating  %1%", "更新中  %1%"},
                       .succeeded = {"Complete update", "完成更新"},
                       .failurePage = mPages.updateFailed,
                       .successPage = mPages.updateDone};

    // A key "DownloadProgress" with the value "40" leaves the item "Progress" and shows
    // "Downloading  40%". A key with neither prefix is dropped.
    if (key.startsWith(download.name)) {
        relay(download, QStringView(key).sliced(download.name.size()), value, view);
    } else if (key.startsWith(update.name)) {
        const bool shown = mPages.updateDone || (key == u"UpdateState" && value == u"Failed");
        if (shown)
            relay(update, QStringView(key).sliced(update.name.size()), value, view);
    }
}

void ProgressRelay::relay(const Phase& phase, QStringView item, const QString& value, View& view) {
    if (item == u"State") {
        relayState(phase, value, view);
    } else if (item == u"Progress") {
        view.modifyUpdateProgress(value.toInt());
        showMessage(view, phase.running, value.toInt());
    } else if (item == u"FileSize") {
        mFileSize = value;
    } else if (item == u"Speed") {
        mSpeed = value;
    } else if (item == u"Completed") {
        // One call fills all three places in a single pass, so a percent sign inside a value is
        // not taken for a place marker.
        view.modifyUpdateProgress(QString("%1 / %2  ( %3 )").arg(value, mFileSize, mSpeed));
    }
}

void ProgressRelay::relayState(const Phase& phase, const QString& state, View& view) {
    if (state == u"Start") {
        showMessage(view, phase.running, 0);
        view.modifyUpdateProgress(0);
        view.modifyUpdateProgress(QString());
        mFileSize = "0B";
        mSpeed = "0B/s";
    } else if (state == u"Success") {
        showMessage(view, phase.succeeded);
        // The view is the timer's context, so the page change lapses if the view is destroyed
        // during the pause. The page is copied because `phase` is a local of the caller and gone
        // by then.
        if (phase.successPage)
            QTimer::singleShot(successPauseMs, Qt::PreciseTimer, &view,
                               [&view, page = *phase.successPage] { view.showPage(page); });
    } else if (state == u"Failed") {
        view.showPage(phase.failurePage);
    }
}
