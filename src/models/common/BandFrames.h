#pragma once

class EqualizerWindow;
class FrameRouter;

/// Routes the frames of an equaliser's bands, whatever the page. Band n is channel n, and `firstId` is the switch of
/// band 1, which type, gain, frequency and Q follow.
void routeBands(FrameRouter& frames, int firstId, EqualizerWindow& equalizer);
