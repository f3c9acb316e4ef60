#include "TestSignal.h"

#include <numbers>

namespace {

constexpr double beatsPerSecond = 104 / 60.0;

struct Performance {
    double peakDb;
    double notesPerBeat;
    double fallDb;      ///< How far a note has died away when the next one comes.
    double accentDb;    ///< How much the notes differ from one another.
    double phraseBeats; ///< The length of a phrase,
    double breathDb;    ///< and the dip between two of them.
    double widthDb;     ///< How far the two sides drift apart.
};

constexpr Performance performances[] = {
    {-34, 2, 7, 6, 8, 22, 0},     // Singer
    {-38, 1, 15, 5, 16, 6, 0},    // Guitar
    {-13, 1, 10, 5, 16, 5, 4},    // Keyboard
    {-7, 2, 5, 3, 32, 4, 2},      // Radio
    {-14, 3, 9, 8, 6, 26, 1},     // Caller
    {-10, 2, 6, 4, 32, 5, 2.5},   // Song
    {-9, 2, 20, 8, 16, 2, 3},     // Drums
    {-16, 1, 8, 3, 8, 3, 0.5},    // Bass
    {-19, 0.25, 3, 3, 16, 12, 5}, // Strings
    {-20, 4, 16, 9, 12, 5, 7},    // Percussion
};

/// Smoothly between 0 and 1, once a period.
double wave(double periods) {
    return 0.5 + 0.5 * std::sin(2 * std::numbers::pi * periods);
}

/// Between 0 and 1 without a visible pattern, and always the same for one seed.
double scatter(double seed) {
    const double number = std::sin(seed * 12.9898) * 43758.5453;
    return number - std::floor(number);
}

} // namespace

StereoLevel TestSignal::level(Player player, double seconds) {
    const Performance& played = performances[player];
    const double offset = static_cast<int>(player) * 0.37;
    const double beat = seconds * beatsPerSecond;
    const double note = std::floor(beat * played.notesPerBeat);
    const double age = beat * played.notesPerBeat - note;

    const double breath = std::pow(wave(beat / played.phraseBeats + offset + 0.75), 6);
    const double flutter = wave(seconds * (6.1 + offset));
    const Level level = Level::fromDb(played.peakDb - played.fallDb * age - played.accentDb * scatter(note + offset) -
                                      played.breathDb * breath - flutter);

    const double pan = (wave(beat / 7 + offset) + scatter(note - offset - 0.5)) / 2;
    return {level.louder(-played.widthDb * pan), level.louder(-played.widthDb * (1 - pan))};
}
