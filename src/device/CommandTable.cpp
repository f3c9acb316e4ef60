#include "CommandTable.h"

using namespace Encoding;

namespace {

constexpr int equalizerBands = 10;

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
    char letter = 'A';
    for (const int leftBus : leftBuses) {
        const QString mix = QString("Mix") + letter++;
        for (int source = 0; source < sources.size(); ++source) {
            // In "GainMxCy", x is the side of the mix's bus and y the side of the source.
            const quint16 first = commandId(group, leftBus, 2 * source + 1);
            add(Mixer, "Mixer_" + sources[source],
                {
                    {mix + "_GainMLCL", shifted(first, 0, 0), integer, Command::Assumed},
                    {mix + "_GainMLCR", shifted(first, 0, 1), integer, Command::Assumed},
                    {mix + "_GainMRCL", shifted(first, 1, 0), integer, Command::Assumed},
                    {mix + "_GainMRCR", shifted(first, 1, 1), integer, Command::Assumed},
                });
        }
    }
}

void CommandTable::addEqualizerBands(const QString& window, quint16 firstId) {
    for (int band = 0; band < equalizerBands; ++band) {
        add(Equalizer, window + '@' + QString::number(band + 1),
            {
                {"Switch", shifted(firstId, band, 0), flag, Command::Mirrored},
                {"Type", shifted(firstId, band, 1), filterType, Command::Mirrored},
                {"Gain", shifted(firstId, band, 2), scaled(10), Command::Mirrored},
                {"Freq", shifted(firstId, band, 3), rounded, Command::Mirrored},
                {"Q", shifted(firstId, band, 4), scaled(10000), Command::Mirrored},
            });
    }
}

void CommandTable::addDynamics(Section section, const QString& window, quint16 firstId) {
    add(section, window,
        {
            {"Switch", shifted(firstId, 0, 0), inverseFlag, Command::Mirrored}, // The device knows it as bypass.
            {"Threshold", shifted(firstId, 0, 1), rounded, Command::Mirrored},
            {"Ratio", shifted(firstId, 0, 2), scaled(10), Command::Mirrored},
            {"Attack", shifted(firstId, 0, 3), rounded, Command::Mirrored},
            {"Release", shifted(firstId, 0, 4), rounded, Command::Mirrored},
            {"Gain", shifted(firstId, 0, 5), rounded, Command::Mirrored},
            {"GainAuto", shifted(firstId, 0, 6), flag, Command::Mirrored},
            {"Mix", shifted(firstId, 0, 7), rounded, Command::Mirrored},
        });
}
