#pragma once

#include "MessageBoxContent.h"
#include "Simulation.h"
#include "SystemRoot.h"
#include "host/HostPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <utility>

/// Where the interface's sample rate and buffer size are kept, when the system does not set them.
enum class RefusingSystem { Linux, Simulated };

/// Has the system refuse every sample rate and buffer size of the Q91. Linux sets none, and tells the rate only while
/// the interface plays or records, which it does not here; the simulation refuses them when told to.
inline void refuseAudioSettings(RefusingSystem system, SystemRoot& root, const Simulation& simulation) {
    if (system == RefusingSystem::Simulated) {
        simulation.platform().audioDevices().setSettable(false);
        return;
    }
    root.addDevice("1-1", "Quarlin", "Q91", "sound/card1");
    root.write("proc/asound/card1/stream0", "  Status: Stop\n  Interface 1\n    Rates: 44100, 48000, 96000\n");
    root.write("proc/asound/card1/pcm0p/sub0/hw_params", "closed\n");
    Platform::install(std::make_shared<HostPlatform>());
}

/// A system that refuses every sample rate and buffer size, and the warnings that each refusal logs.
class RefusedAudio {
public:
    RefusedAudio(RefusingSystem system, QStringList warnings) : mWarnings(std::move(warnings)) {
        refuseAudioSettings(system, mRoot, mSimulation);
    }

    /// Lets the warnings of one more refusal pass.
    void expectWarnings() const {
        for (const QString& warning : mWarnings)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    }

private:
    const Simulation mSimulation;
    SystemRoot mRoot;
    const QStringList mWarnings;
};

/// Answers every notice that opens while it lives with Ok, and keeps its lines, joined by "|".
struct NoticeWatch {
    NoticeWatch() {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* notice = box ? box->findChild<MessageBoxContent*>() : nullptr;
            if (!notice)
                return;
            QStringList lines;
            for (const QLabel* label : notice->findChildren<QLabel*>())
                lines.append(label->text());
            seen.append(lines.join('|'));
            places.append(box->frameGeometry());
            QTest::mouseClick(notice->findChild<QAbstractButton*>("buttonOk"), Qt::LeftButton);
        });
        poll.start(1);
    }

    QStringList seen;
    /// Where each box stood.
    QList<QRect> places;
    QTimer poll;
};
