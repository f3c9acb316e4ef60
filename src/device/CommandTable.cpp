#include "CommandTable.h"

#include "USBAudioAPI.h"

using namespace Encoding;

namespace {

constexpr int equalizerBands = 10;

/// A matrix term is at most the gain of a fader at its top, +12 dB, on one side. The strips work it out in single
/// precision, which may land a few of its steps above.
constexpr double loudestTermDb = 12;
constexpr qint32 singlePrecisionSlack = 16;

Encoder matrixTerm() {
    const auto loudest = qint32(USBAudioAPI::LogToGain(loudestTermDb, -90) + singlePrecisionSlack);
    return integer(-loudest, loudest);
}

constexpr quint16 shifted(quint16 id, int channels, int parameters) {
    return id + commandId(0, channels, parameters);
}

} // namespace

std::span<const Command> CommandTable::find(Section section, const QString& object, const QString& attribute) const {
    const auto found = mRows.find({section, object, attribute});
    return found == mRows.end() ? std::span<const Command>() : found->second;
}

void CommandTable::add(Section section, const QString& object, std::initializer_list<Command> commands) {
    for (const Command& command : commands)
        mRows[{section, object, command.attribute}].push_back(command);
}

void CommandTable::addMixer(int group, const QStringList& sources, std::initializer_list<int> leftBuses) {
    const Encoder term = matrixTerm();
    char letter = 'A';
    for (const int leftBus : leftBuses) {
        const QString mix = QString("Mix") + letter++;
        for (int source = 0; source < sources.size(); ++source) {
            // In "GainMxCy", x is the side of the mix's bus and y the side of the source.
            const quint16 first = commandId(group, leftBus, 2 * source + 1);
            add(Mixer, "Mixer_" + sources[source],
                {
                    {mix + "_GainMLCL", shifted(first, 0, 0), term, Command::Assumed},
                    {mix + "_GainMLCR", shifted(first, 0, 1), term, Command::Assumed},
                    {mix + "_GainMRCL", shifted(first, 1, 0), term, Command::Assumed},
                    {mix + "_GainMRCR", shifted(first, 1, 1), term, Command::Assumed},
                });
        }
    }
}

void CommandTable::addEqualizerBands(const QString& window, quint16 firstId) {
    // As far as the band editor's dials go.
    const Encoder gain = scaled(10, -12, 12);
    const Encoder frequency = rounded(20, 22000);
    const Encoder q = scaled(10000, 0.1, 15);
    for (int band = 0; band < equalizerBands; ++band) {
        add(Equalizer, window + '@' + QString::number(band + 1),
            {
                {"Switch", shifted(firstId, band, 0), flag, Command::Mirrored},
                {"Type", shifted(firstId, band, 1), filterType, Command::Mirrored},
                {"Gain", shifted(firstId, band, 2), gain, Command::Mirrored},
                {"Freq", shifted(firstId, band, 3), frequency, Command::Mirrored},
                {"Q", shifted(firstId, band, 4), q, Command::Mirrored},
            });
    }
}

void CommandTable::addDynamics(Section section, const QString& window, quint16 firstId) {
    // As far as the dials of the compressor and expander windows go. The ratio's top stands for an infinite one.
    constexpr double infiniteRatio = 1'000'000;
    add(section, window,
        {
            {"Switch", shifted(firstId, 0, 0), inverseFlag, Command::Mirrored}, // The device knows it as bypass.
            {"Threshold", shifted(firstId, 0, 1), whole(-36, 0), Command::Mirrored},
            {"Ratio", shifted(firstId, 0, 2), scaled(10, 1, infiniteRatio), Command::Mirrored},
            {"Attack", shifted(firstId, 0, 3), whole(1, 500), Command::Mirrored},
            {"Release", shifted(firstId, 0, 4), whole(1, 2000), Command::Mirrored},
            {"Gain", shifted(firstId, 0, 5), whole(0, 36), Command::Mirrored},
            {"GainAuto", shifted(firstId, 0, 6), flag, Command::Mirrored},
            {"Mix", shifted(firstId, 0, 7), whole(0, 100), Command::Mirrored},
        });
}

void CommandTable::addDucking(Section section, quint16 firstId, int sources) {
    // As far as the pop-up's dials go. A map has a bit for each source that may duck an input.
    const Encoder map = choice(0, (1 << sources) - 1);
    add(section, "Ducking",
        {
            {"Threshold", shifted(firstId, 0, 0), whole(-60, -1), Command::Stated},
            {"Attack", shifted(firstId, 0, 1), whole(0, 1000), Command::Stated},
            {"Reduction", shifted(firstId, 0, 2), whole(1, 30), Command::Stated},
            {"Release", shifted(firstId, 0, 3), whole(10, 2000), Command::Stated},
            {"MapIN1", shifted(firstId, 0, 4), map, Command::Stated},
            {"MapIN2", shifted(firstId, 0, 5), map, Command::Stated},
        });
}
