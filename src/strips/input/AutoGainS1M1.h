#pragma once

#include "FramelessWindow.h"

#include <QHash>
#include <QTimer>

#include <functional>
#include <limits>
#include <optional>
#include <set>

class AutoGainS1M1_WidgetBase;
class QStackedWidget;

/// The dialog behind an AUTO button: it listens to an input's meter for 15 seconds and offers the level it heard.
class AutoGainS1M1 : public FramelessWindow {
    Q_OBJECT

public:
    enum State : int { Start, Detecting, Completed, Failed };
    Q_ENUM(State)

    /// What exec() returns for every ending but Apply.
    static constexpr int cancelled = std::numeric_limits<int>::min();

    explicit AutoGainS1M1(QWidget* parent = nullptr, const QString& name = {});

    void setName(const QString& name) { setObjectName(name); }
    void setFont(const QFont& font);

    /// The channel's word for each language name. It shows from the next changeLanguage() on.
    void setChannelString(QHash<QString, QString> words) { mChannelString = std::move(words); }
    void changeLanguage(const QString& language);

    void setStartText(const QString& circle, const QString& main, const QString& sub, const QString& button);
    void setDetectText(const QString& circle, const QString& main, const QString& cancel);
    void setCompleteText(const QString& circle, const QString& main, const QString& apply, const QString& abandon);
    void setErrorText(const QString& circle, const QString& main, const QString& retry);

    /// The levels, in dB, at which a measurement counts as successful.
    void setDbRange(float minimum, float maximum);

    /// Dropped unless the countdown runs.
    void sampleLevel(float levelDb);

    /// The mean of the sixth to the tenth loudest sample, which passes over stray peaks; 0 with fewer than ten.
    float getFinalSampleLevel();

    /// Runs the dialog over the main window. Returns the level in tenths of a dB, or `cancelled`.
    int exec() override;
    void done(int result) override;

    /// Begins a measurement.
    void startTimer();
    /// Ends a measurement without turning the page.
    void stopTimer();
    /// One second of the countdown.
    void onTimerTimeout();

    void switchToState(State state);
    State state() const { return mCurrentState; }

    /// Acts on a page's button.
    void handleAttributeChanged(const QString& objectName, const QString& attribute, const QString& value);

signals:
    /// ("Start", "1") before the first measurement of a run, for the owner to put its gain at 0.
    void attributeChanged(const QString& attribute, const QString& value);

private:
    static constexpr int measuredSeconds = 15;

    static void setAllChildFont(QWidget* widget, const QFont& font);

    template <typename Page>
    Page* page(State state) const {
        return static_cast<Page*>(mPageMap.value(state));
    }

    void addPage(State state, AutoGainS1M1_WidgetBase* page);
    void placeOverMainWindow();
    void showCountdown();
    void showVerdict();

    QStackedWidget* mStackedWidget;
    QHash<State, AutoGainS1M1_WidgetBase*> mPageMap;
    State mCurrentState = Start;
    QHash<QString, QString> mChannelString;

    QTimer mCountdownTimer;
    QTimer mVerdictTimer; ///< Leaves the 0 on show for a moment.
    int mCountdown = measuredSeconds;

    std::multiset<float, std::greater<>> mSamples; ///< Only the loudest, as the others do not count.
    std::optional<float> mFinalLevel;
    float mDbMin = -70;
    float mDbMax = -6;
    int mOutcome = cancelled;
};
