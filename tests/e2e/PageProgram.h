#pragma once

#include "ConsoleProgram.h"
#include "MainWindow_J35.h"
#include "MixTerms.h"
#include "PopupWindow.h"
#include "USBAudioAPI.h"

#include <QRegularExpression>

#include <limits>

/// The program on any page of either model: one of QCC_SIMULATE's modes for a Q91, "j35" or "j35 hifi".
class PageProgram : public ConsoleProgram {
public:
    static inline const QStringList pagesWithWorkspaces{"mobile", "live", "easy", "pro", "j35"};

    /// At the smallest scale, which is the quickest to paint.
    explicit PageProgram(const QString& page) : ConsoleProgram(setupOf(page), {{"ScaleFactor", 1}}) {
        constexpr int hiFiMode = 3;
        connector().registerModel<MainWindow_J35>("J35");
        if (page == u"j35 hifi")
            simulation->turnKnob(0x1101, hiFiMode);
    }

    bool isQ91() const { return simulation->productName() == u"Q91"; }
    QWidget& page() { return *part<QStackedWidget>("stackedWidget").currentWidget(); }

    static WorkspaceStore& store() { return *WorkspaceSubject::mInstance.store(); }

    /// The first load of a window holds back the effects and the pop-ups, which a second one includes.
    void startFully() {
        start();
        reopenWorkspace();
    }

    void showPopups() {
        for (PopupWindow* popup : window().findChildren<PopupWindow*>())
            popup->show();
    }

    /// Those of the commands that set a gain, a level, a send or a matrix term to what its control cannot.
    QString outOfRange(const QStringList& commands) const {
        QStringList found;
        for (const Range& range : isQ91() ? rangesOfQ91() : rangesOfJ35()) {
            for (const QString& command : commands.filter(QRegularExpression(QString("^(%1)=").arg(range.ids)))) {
                const int value = command.section('=', 1).toInt();
                if (value < range.lowest || value > range.highest)
                    found.append(command);
            }
        }
        found.removeDuplicates();
        return found.join(", ");
    }

private:
    /// In the units of the wire.
    struct Range {
        const char* ids;
        long long lowest;
        long long highest;
    };

    /// The headphone equaliser passes on a stored gain that is quieter than its slider can go.
    static constexpr long long anyLower = std::numeric_limits<qint32>::min();

    /// +12 dB, and what single precision may add to it.
    static long long fullFader() { return USBAudioAPI::LogToGain(MixTerms::highestFader, MixTerms::lowestFader) + 8; }

    static QList<Range> rangesOfQ91() {
        return {{"2[12]04", 0, 88},                  // microphones
                {"2[357]04|6.03", 0, 99},            // volume steps
                {"3...", -fullFader(), fullFader()}, // matrix
                {"440[1-5]", -90, 12},               // effect sends
                {"4406", 0, 70},                     // noise reduction
                {"4408|4608", 0, 100},               // dry and wet
                {"4606", 0, 36},                     // make-up gain
                {"5[12]03", -90, 0},                 // the Mobile mode's recording
                {"5[34]03", -90, 12},                // and its playback
                {"5.06", 0, fullFader()},            // loopbacks
                {"9B1[23]", -90, 12},                // behind the input equalisers
                {"AB14", anyLower, 0}};              // before the headphone equaliser
    }

    static QList<Range> rangesOfJ35() {
        return {{"2[12]05", 0, 88},                     // microphones
                {"2305|3.03", anyLower, 0},             // OTG input and outputs
                {"4...", -fullFader(), fullFader()},    // matrix
                {"5B0[6E]", -90, 12},                   // behind the input equalisers
                {"6B11", anyLower, 0},                  // before the headphone equaliser
                {"7[12]02", 0, 70},                     // noise reduction
                {"7[3-6]06", 0, 36},                    // make-up gains
                {"8[123]01", -90, 99},                  // effect sends and return
                {"7[3-6]08|8[12]05|8502|8603", 0, 100}, // dry and wet, and the sends' pans
                {"8507", 0, 6},                         // the delay's feedback
                {"9.06", 0, fullFader()}};              // loopbacks
    }

    static SimulationSetup setupOf(const QString& page) {
        return SimulationSetup::named(page).value_or(SimulationSetup{.model = SimulationSetup::J35});
    }
};
