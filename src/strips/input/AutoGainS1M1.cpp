/*
 * Runs a modal dialog that measures an input level and returns it in tenths of a dB. The pages
 * report their buttons to handleAttributeChanged(), which moves from the start page to detecting
 * and starts the countdown. While that runs, sampleLevel() gathers levels from outside; when it
 * ends, a short second timer leads to showVerdict(), which picks the completed or the failed page.
 * Apply stores the level in mOutcome, which exec() returns, and other endings leave it at
 * `cancelled`. Retry clears the samples and measures again.
 */
#include "AutoGainS1M1.h"

#include "AppSettingsSubject.h"
#include "AutoGainS1M1_WidgetS1M1.h"
#include "AutoGainS1M1_WidgetS1M2.h"
#include "AutoGainS1M1_WidgetS1M3.h"
#include "AutoGainS1M1_WidgetS1M4.h"
#include "Language.h"

#include <QPointer>
#include <QScreen>
#include <QStackedWidget>

#include <chrono>
#include <iterator>
#include <numeric>

using namespace std::chrono_literals;

namespace {

constexpr QSize bodySize{226, 220};
constexpr auto verdictDelay = 50ms;

constexpr size_t skippedPeaks = 5;
constexpr size_t averagedSamples = 5;
constexpr size_t neededSamples = skippedPeaks + averagedSamples;
constexpr float rangeMargin = 0.000001F;

constexpr Bilingual startMain{"Click Start\nto begin autogain match", "点击\"开始\"进行自动增益匹配"};
constexpr Bilingual startSub{"(input gain will reset to 0)", "(输入增益将重置为0)"};
constexpr Bilingual startButton{"Start", "开始"};
// The %1 takes the channel's word in the same language.
constexpr Bilingual detectingMain{"Detecting %1 level......\nPlease perform into \nthe microphone.",
                                  "检测%1电平中......\n请对麦克风演奏"};
constexpr Bilingual cancelButton{"Cancel", "取消"};
constexpr Bilingual completedMain{"Autogain match\nhas been completed", "自动增益匹配已完成"};
constexpr Bilingual applyButton{"Apply", "应用"};
constexpr Bilingual abandonButton{"Back", "返回"};
constexpr Bilingual failedMain{"Autogain detection failed.\nPlease check your device\nconnection and try again",
                               "自动增益检测失败,\n请检查设备连接并重试"};
constexpr Bilingual retryButton{"Retry", "重试"};

} // namespace

AutoGainS1M1::AutoGainS1M1(QWidget* parent, const QString& /*name*/)
    : FramelessWindow(parent), mStackedWidget(new QStackedWidget(this)) {
    setRightBottomDraggable(true);
    // Closing must not yield 0, which is a valid level.
    setCloseButtonReturnCode(cancelled);
    setMinimumSize(150, 150);
    resize(260, 260);

    // All four pages must be in place before changeLanguage() below, which writes texts to each of
    // them.
    addPage(Start, new AutoGainS1M1_WidgetS1M1(this));
    addPage(Detecting, new AutoGainS1M1_WidgetS1M2(this));
    addPage(Completed, new AutoGainS1M1_WidgetS1M3(this));
    addPage(Failed, new AutoGainS1M1_WidgetS1M4(this));
    setCentralWidget(mStackedWidget);
    changeLanguage(languageName(Language::English));

    mCountdownTimer.setInterval(1s);
    mCountdownTimer.callOnTimeout(this, &AutoGainS1M1::onTimerTimeout);
    mVerdictTimer.setSingleShot(true);
    mVerdictTimer.setInterval(verdictDelay);
    mVerdictTimer.callOnTimeout(this, &AutoGainS1M1::showVerdict);
}

void AutoGainS1M1::setFont(const QFont& font) {
    FramelessWindow::setFont(font);
    setAllChildFont(this, font);
}

// An unknown language name leaves the texts as they are. The countdown's present number is passed
// along, so a change of language during a measurement does not disturb the circle. The channel's
// word is looked up at this moment, which is why AutoGainFlow sets the words before it calls this.
void AutoGainS1M1::changeLanguage(const QString& language) {
    const std::optional<Language> known = languageNamed(language);
    if (!known)
        return;
    const Language in = *known;
    setStartText({}, startMain.in(in), startSub.in(in), startButton.in(in));
    setDetectText(QString::number(mCountdown), detectingMain.in(in).arg(mChannelString.value(language)),
                  cancelButton.in(in));
    setCompleteText({}, completedMain.in(in), applyButton.in(in), abandonButton.in(in));
    setErrorText({}, failedMain.in(in), retryButton.in(in));
}

void AutoGainS1M1::setStartText(const QString& circle, const QString& main, const QString& sub, const QString& button) {
    auto* start = page<AutoGainS1M1_WidgetS1M1>(Start);
    start->setCircleText(circle);
    start->setMainText(main);
    start->setSubText(sub);
    start->setStartButtonText(button);
}

void AutoGainS1M1::setDetectText(const QString& circle, const QString& main, const QString& cancel) {
    auto* detecting = page<AutoGainS1M1_WidgetS1M2>(Detecting);
    detecting->setCircleText(circle);
    detecting->setMainText(main);
    detecting->setCancelButtonText(cancel);
}

void AutoGainS1M1::setCompleteText(const QString& circle, const QString& main, const QString& apply,
                                   const QString& abandon) {
    auto* completed = page<AutoGainS1M1_WidgetS1M3>(Completed);
    completed->setCircleText(circle);
    completed->setMainText(main);
    completed->setApplyButtonText(apply);
    completed->setAbandonButtonText(abandon);
}

void AutoGainS1M1::setErrorText(const QString& circle, const QString& main, const QString& retry) {
    auto* failed = page<AutoGainS1M1_WidgetS1M4>(Failed);
    failed->setCircleText(circle);
    failed->setMainText(main);
    failed->setRetryButtonText(retry);
}

void AutoGainS1M1::setDbRange(float minimum, float maximum) {
    mDbMin = minimum;
    mDbMax = maximum;
}

// Counts only while the countdown runs. Levels that arrive before Start, or in the short delay
// before the verdict, are dropped. Once an eleventh sample is in, the last in the container's
// order goes, so at most ten are held.
void AutoGainS1M1::sampleLevel(float levelDb) {
    if (!mCountdownTimer.isActive())
        return;
    mSamples.insert(levelDb);
    if (mSamples.size() > neededSamples)
        mSamples.erase(std::prev(mSamples.end()));
}

// Leaves out the first five of ten samples and averages the rest: -20, -21, -22, -23 and -24 give
// -110 / 5 = -22. The result is kept, so that Apply returns the very level that the verdict
// judged. With fewer than ten samples it returns 0 and keeps nothing.
float AutoGainS1M1::getFinalSampleLevel() {
    if (!mFinalLevel && mSamples.size() == neededSamples)
        mFinalLevel = std::accumulate(std::next(mSamples.begin(), skippedPeaks), mSamples.end(), 0.F) / averagedSamples;
    return mFinalLevel.value_or(0);
}

int AutoGainS1M1::exec() {
    placeOverMainWindow();
    switchToState(Start);
    // Reset for each run, since the dialog is used again and would otherwise return the level of
    // the run before.
    mOutcome = cancelled;

    // The base's result will not do: it is 0, a valid level, when the dialog is hidden or ended from outside.
    const QPointer<AutoGainS1M1> alive(this);
    FramelessWindow::exec();
    if (!alive)
        return cancelled;
    // A dialog that was hidden without going through done() still has its timers running.
    stopTimer();
    return mOutcome;
}

// Stops the timers first, so that no verdict changes the page of a dialog that has ended.
void AutoGainS1M1::done(int result) {
    stopTimer();
    FramelessWindow::done(result);
}

// Clears the samples and the kept level, without which a retry would return the old result. The
// number is shown at once because the first tick comes only after a second.
void AutoGainS1M1::startTimer() {
    mCountdown = measuredSeconds;
    mSamples.clear();
    mFinalLevel.reset();
    showCountdown();
    mCountdownTimer.start();
}

void AutoGainS1M1::stopTimer() {
    mCountdownTimer.stop();
    mVerdictTimer.stop();
}

// Counts down to a visible 0: from 3, the ticks show 2, 1 and 0, and the third stops the
// countdown. The verdict waits for its own timer, which leaves the 0 on screen for a moment.
void AutoGainS1M1::onTimerTimeout() {
    --mCountdown;
    showCountdown();
    if (mCountdown > 0)
        return;
    mCountdownTimer.stop();
    mVerdictTimer.start();
}

void AutoGainS1M1::switchToState(State state) {
    if (state == mCurrentState || !mPageMap.contains(state))
        return;
    mCurrentState = state;
    mStackedWidget->setCurrentWidget(mPageMap.value(state));
}

void AutoGainS1M1::handleAttributeChanged(const QString& /*objectName*/, const QString& attribute,
                                          const QString& value) {
    const bool starts = attribute.startsWith(u"Start");
    // Sent before the countdown starts: AutoGainFlow answers by turning the gain to 0, so the
    // samples are taken at that gain. Retry sends nothing, as the gain has been turned down by
    // then.
    if (starts && value != u"0")
        emit attributeChanged(QStringLiteral("Start"), QStringLiteral("1"));

    if (starts || attribute.startsWith(u"Retry")) {
        switchToState(Detecting);
        startTimer();
    } else if (attribute.startsWith(u"Apply")) {
        // The cast cuts toward zero: -22.37 dB becomes -223. It is stored before done(), because
        // exec() returns mOutcome and not the base's result.
        mOutcome = int(getFinalSampleLevel() * 10);
        done(mOutcome);
    } else if (attribute.startsWith(u"Cancel") || attribute.startsWith(u"Abandon")) {
        done(cancelled);
    }
}

void AutoGainS1M1::setAllChildFont(QWidget* widget, const QFont& font) {
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        child->setFont(font);
        // QWidget::setFont() is not virtual, so the call above does not reach the circle's own
        // version; this one does.
        if (auto* circle = qobject_cast<CircleS1M1*>(child))
            circle->setFont(font);
        // The sizes that a page had fitted are gone with the old font.
        child->setAttribute(Qt::WA_PendingResizeEvent);
    }
}

void AutoGainS1M1::addPage(State state, AutoGainS1M1_WidgetBase* page) {
    mPageMap.insert(state, page);
    mStackedWidget->addWidget(page);
    connect(page, &AutoGainS1M1_WidgetBase::attributeChanged, this, &AutoGainS1M1::handleAttributeChanged);
}

// Centres the dialog on the main window, or on the screen's free area if there is none. A scaled
// size of 300 by 280 around (960, 540) puts the corner at (810, 400). The minimum is set before
// the geometry, since a larger one left from an earlier scale would keep the dialog from
// shrinking.
void AutoGainS1M1::placeOverMainWindow() {
    const QSize scaled = scaledWithShadow(bodySize, AppSettingsSubject::scaleFactor());
    const QWidget* mainWindow = AppSettingsSubject::mInstance.mainWindow();
    const QPoint centre = (mainWindow ? mainWindow->geometry() : screen()->availableGeometry()).center();
    setMinimumSize(scaled);
    setGeometry({centre - QPoint(scaled.width() / 2, scaled.height() / 2), scaled});
}

void AutoGainS1M1::showCountdown() {
    mPageMap.value(Detecting)->setCircleText(QString::number(mCountdown));
}

void AutoGainS1M1::showVerdict() {
    const float level = getFinalSampleLevel();
    // Both limits count as inside: with limits of -60 and -5, a level of -5 completes and -4.5
    // fails.
    switchToState(mDbMin - rangeMargin <= level && level <= mDbMax + rangeMargin ? Completed : Failed);
}
