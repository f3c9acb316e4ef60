#include "LoopbackMeters.h"

void LoopbackMeters::watch(LoopbackStrip& strip) {
    const size_t index = mLoopbacks.size();
    mLoopbacks.push_back({&strip, -1});
    // After any triple, because a load that finds no source announces none.
    connect(&strip, &StripBase::attributeChanged, this, [this, index] {
        Loopback& loopback = mLoopbacks[index];
        loopback.source = mSources.indexOf(loopback.strip->getAudioSource());
    });
}

void LoopbackMeters::route(FrameRouter& frames, const Page& page, int leftId, int rightId, const QString& source) {
    frames.on(page, leftId, feeder(mSources.size(), &StereoChannel::setVolumeMeterLeft));
    frames.on(page, rightId, feeder(mSources.size(), &StereoChannel::setVolumeMeterRight));
    mSources.append(source);
}

void LoopbackMeters::routeMicrophones(FrameRouter& frames, const Page& page, int firstId, int secondId) {
    route(frames, page, firstId, firstId, "IN 1");
    route(frames, page, secondId, secondId, "IN 2");
    route(frames, page, firstId, secondId, "IN 1+2");
}

FrameRouter::Handler LoopbackMeters::feeder(qsizetype source, StereoChannel& (StereoChannel::*setLevel)(int)) const {
    return [this, source, setLevel](int level) {
        for (const Loopback& loopback : mLoopbacks) {
            if (loopback.source == source)
                (loopback.strip->*setLevel)(level);
        }
    };
}
