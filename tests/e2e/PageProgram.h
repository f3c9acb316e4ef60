#pragma once

#include "ConsoleProgram.h"
#include "MainWindow_J35.h"
#include "MixTerms.h"
#include "PopupWindow.h"
#include "USBAudioAPI.h"

#include <QRegularExpression>

#include <algorithm>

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

    /// The strip, field or pop-up that keeps a group of the open workspace.
    WorkspaceObserver* keeperOf(const QString& group) {
        QList<QWidget*> widgets = page().findChildren<QWidget*>(group);
        widgets += window().findChildren<QWidget*>(group, Qt::FindDirectChildrenOnly);
        for (QWidget* widget : std::as_const(widgets)) {
            if (auto* observer = dynamic_cast<WorkspaceObserver*>(widget))
                return observer;
        }
        return nullptr;
    }

    /// The group as it is new and, where that makes a difference, engaged: with its effects on and its links undone.
    static QList<QVariantMap> statesOf(const QVariantMap& fresh) {
        // With their defaults, these keys keep others of their group from being read.
        static const QVariantMap engaged{
            {"ReverbType", "HALL"}, {"NoiseReductionType", "NC1"}, {"GainAuto", true}, {"Unit", "Time"}};
        QVariantMap other = fresh;
        for (const auto& [key, value] : other.asKeyValueRange())
            value = key.contains("Link") ? QVariant(!value.toBool()) : engaged.value(key, value);
        return other == fresh ? QList{fresh} : QList{fresh, other};
    }

    /// The first load of a window holds back the effects and the pop-ups but the equalisers, which a second one
    /// includes. Returns what was sent.
    QStringList startFully() {
        const QStringList first = start();
        return first + reopenWorkspace();
    }

    void showPopups() {
        for (PopupWindow* popup : window().findChildren<PopupWindow*>())
            popup->show();
    }

    /// Those of the commands that set a value to what its control cannot show, or that no row of the device's table
    /// allows.
    QString outOfRange(const QStringList& commands) {
        QStringList found = beyondTheTable(commands);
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
        QString ids;
        long long lowest;
        long long highest;
    };

    /// The frames whose id has no row, or whose value lies beyond the range of every row of its id.
    QStringList beyondTheTable(const QStringList& commands) {
        QMultiHash<quint16, Encoding::Range> ranges;
        for (const auto& [key, rows] : window().device().commands().rows()) {
            for (const Command& row : rows)
                ranges.insert(row.id, row.encode.range);
        }
        QStringList found;
        for (const QString& command : commands) {
            const quint16 id = command.section('=', 0, 0).toUShort(nullptr, 16);
            const qint32 value = command.section('=', 1).toInt();
            const QList<Encoding::Range> ofId = ranges.values(id);
            if (std::none_of(ofId.begin(), ofId.end(),
                             [value](const Encoding::Range& range) { return range.contains(value); }))
                found.append(command);
        }
        return found;
    }

    /// +12 dB, and what single precision may add to it.
    static long long fullFader() { return USBAudioAPI::LogToGain(MixTerms::highestFader, MixTerms::lowestFader) + 8; }

    // An equaliser band, whichever window it belongs to: its type counted from 1, its gain from -12 to +12 dB in
    // tenths, its frequency from 20 Hz to 22 kHz and its Q from 0.1 to 15 in ten-thousandths.
    static Range bandType(const QString& ids) { return {ids, 1, 5}; }
    static Range bandGain(const QString& ids) { return {ids, -120, 120}; }
    static Range bandFrequency(const QString& ids) { return {ids, 20, 22000}; }
    static Range bandQ(const QString& ids) { return {ids, 1000, 150000}; }

    /// A compressor or an expander, from its threshold to its mix, with an infinite ratio at 1,000,000.
    static QList<Range> dynamics(const QString& group) {
        return {{group + "02", -36, 0},  {group + "03", 10, 10'000'000}, {group + "04", 1, 500},
                {group + "05", 1, 2000}, {group + "06", 0, 36},          {group + "08", 0, 100}};
    }

    static QList<Range> rangesOfQ91() {
        return QList<Range>{{"2[12]04", 0, 88},                  // microphones
                            {"2[357]04|6.03", 0, 99},            // volume steps
                            {"3...", -fullFader(), fullFader()}, // matrix
                            {"4301", -60, -1},                   // ducking
                            {"4302", 0, 1000},
                            {"4303", 1, 30},
                            {"4304", 10, 2000},
                            {"430[56]", 0, 255},
                            {"440[1-5]", -90, 12}, // effect sends
                            {"4406", 1, 70},       // noise reduction
                            {"4408", 0, 100},      // reverb
                            {"4409", 1, 6},
                            {"440A", 0, 18},
                            {"440F", 0, 100},
                            {"5[12]03", -90, 0},      // the Mobile mode's recording
                            {"5[34]03", -90, 12},     // and its playback
                            {"5.06", 0, fullFader()}, // loopbacks
                            bandType("9[1-9A]0[27]|A[1-9A]02"),
                            bandGain("9[1-9A]0[38]|A[1-9A]03"),
                            bandFrequency("9[1-9A]0[49]|A[1-9A]04"),
                            bandQ("9[1-9A](05|0A)|A[1-9A]05"),
                            {"9B1[23]", -90, 12}, // behind the input equalisers
                            {"AB14", -60, 0}} +   // before the headphone equaliser
               dynamics("46");
    }

    static QList<Range> rangesOfJ35() {
        return QList<Range>{{"2[12]05", 0, 88},                  // microphones
                            {"2305|3.03", -99, 0},               // OTG input and outputs
                            {"4...", -fullFader(), fullFader()}, // matrix
                            bandType("5[1-9A]0[2A]|6[1-9A]02"),
                            bandGain("5[1-9A]0[3B]|6[1-9A]03"),
                            bandFrequency("5[1-9A]0[4C]|6[1-9A]04"),
                            bandQ("5[1-9A]0[5D]|6[1-9A]05"),
                            {"5B0[6E]", -90, 12}, // behind the input equalisers
                            {"6B11", -60, 0},     // before the headphone equaliser
                            {"7[12]02", 1, 70},   // noise reduction
                            {"7701", -60, -1},    // ducking
                            {"7702", 0, 1000},
                            {"7703", 1, 30},
                            {"7704", 10, 2000},
                            {"770[56]", 0, 31},
                            {"8[123]01", -90, 99}, // effect sends and return
                            {"8[12]05", 0, 100},   // the sends' pans
                            {"8502", 0, 50},       // the delay
                            {"8505", 0, 1500},
                            {"8507", 1, 6},
                            {"8601", 1, 4}, // the reverb
                            {"8602", 1, 6},
                            {"8603", 0, 100},
                            {"8604", 0, 18},
                            {"8605", 0, 100},
                            {"9.06", 0, fullFader()}} + // loopbacks
               dynamics("73") +
               dynamics("74") + dynamics("75") + dynamics("76");
    }

    static SimulationSetup setupOf(const QString& page) {
        return SimulationSetup::named(page).value_or(SimulationSetup{.model = SimulationSetup::J35});
    }
};
