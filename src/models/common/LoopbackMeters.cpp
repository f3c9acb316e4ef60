/*
 * Level frames reach strips by matching indices: each handler carries the index of its source,
 * each strip caches the index of the source it records.
 */
#include "LoopbackMeters.h"

void LoopbackMeters::watch(LoopbackStrip& strip) {
    // The index stays valid when the vector grows and moves its elements, as a reference would
    // not.
    const size_t index = mLoopbacks.size();
    mLoopbacks.push_back({&strip, std::nullopt});
    // After any triple, since the strip's source may have changed with it.
    connect(&strip, &StripBase::attributeChanged, this, [this, index] { mLoopbacks[index].source.reset(); });
}

void LoopbackMeters::route(FrameRouter& frames, const Page& page, int leftId, int rightId, const QString& source) {
    // The size before the append is this source's index, so both handlers must be made first.
    frames.on(page, leftId, feeder(mSources.size(), &StereoChannel::setVolumeMeterLeft));
    frames.on(page, rightId, feeder(mSources.size(), &StereoChannel::setVolumeMeterRight));
    mSources.append(source);
}

void LoopbackMeters::routeMicrophones(FrameRouter& frames, const Page& page, int firstId, int secondId) {
    route(frames, page, firstId, firstId, "IN 1");
    route(frames, page, secondId, secondId, "IN 2");
    route(frames, page, firstId, secondId, "IN 1+2");
}

FrameRouter::Handler LoopbackMeters::feeder(qsizetype source, StereoChannel& (StereoChannel::*setLevel)(int)) {
    return [this, source, setLevel](int level) {
        for (Loopback& loopback : mLoopbacks) {
            // A source not routed caches -1, which matches no handler.
            if (!loopback.source)
                loopback.source = mSources.indexOf(loopback.strip->meteredSource());
            if (*loopback.source == source)
                (loopback.strip->*setLevel)(level);
        }
    };
}
