#pragma once

#include "FrameRouter.h"
#include "LoopbackStrip.h"

#include <QObject>
#include <QStringList>

#include <optional>
#include <vector>

/// The device does not meter its loopbacks, so each loopback strip shows the levels of the source that it records.
class LoopbackMeters : public QObject {
public:
    void watch(LoopbackStrip& strip);

    /// Routes the level frames of a stereo source, named as in the strips' menus. One id may serve both sides.
    void route(FrameRouter& frames, const Page& page, int leftId, int rightId, const QString& source);

    /// Routes the level frames of the two microphones, which are recorded singly or as a pair.
    void routeMicrophones(FrameRouter& frames, const Page& page, int firstId, int secondId);

private:
    struct Loopback {
        LoopbackStrip* strip;
        /// Index into mSources, so that no text is compared for each frame; none until the first frame after the
        /// strip's last triple looks it up.
        std::optional<qsizetype> source;
    };

    FrameRouter::Handler feeder(qsizetype source, StereoChannel& (StereoChannel::*setLevel)(int));

    std::vector<Loopback> mLoopbacks;
    QStringList mSources;
};
