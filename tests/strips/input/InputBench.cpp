/*
 * Creates the input strip for a digit, names it, gives it the gain scale of a line or a
 * microphone, and shows it.
 */
#include "InputBench.h"

#include "InputS1M1.h"
#include "InputS1M2.h"
#include "InputS1M3.h"
#include "InputS1M4.h"
#include "InputS1M5.h"
#include "InputS1M6.h"
#include "InputS1M7.h"
#include "InputS1M8.h"

namespace {

template <typename Strip>
InputStrip* make() {
    return new Strip;
}

// Ordered by digit, since the constructor takes entry member - 1: 1 gives InputS1M1, and the
// member must be 1 to 8.
constexpr InputStrip* (*makers[])() = {make<InputS1M1>, make<InputS1M2>, make<InputS1M3>, make<InputS1M4>,
                                       make<InputS1M5>, make<InputS1M6>, make<InputS1M7>, make<InputS1M8>};

} // namespace

InputBench::InputBench(int member) : SoloRig(makers[member - 1]()) {
    input().setGainAffectMute(true).setName("Input").setChannelName("IN 1");
    if (qobject_cast<LineStrip*>(&strip()))
        line().setGainRange(9, -10, -52, -90).setGainDefault(-6);
    else
        microphone().setGainRange(0, 88).setGainDefault(26);
    show();
}
