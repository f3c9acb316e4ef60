#include "SimulatedPlatform.h"

SimulatedPlatform::SimulatedPlatform(const SimulationSetup& setup)
    : mDevice(std::make_shared<SimulatedInterface>(setup)), mHid(mDevice, setup.livePage), mAudioDevices(*mDevice) {}
