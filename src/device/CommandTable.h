#pragma once

#include "Encoding.h"

#include <QStringList>

#include <map>
#include <span>
#include <tuple>
#include <vector>

/// One row of a command table: the frame that an attribute turns into, and the range of its value.
struct Command {
    /// How well the id is known. None of them has been tried on hardware.
    enum Basis {
        Stated,   ///< Known as the id for sending.
        Mirrored, ///< The device reports the value under this id, and it is sent the same way.
        Assumed,  ///< Chosen by us, in a free part of the id space.
    };

    QString attribute;
    quint16 id;
    Encoding::Encoder encode;
    Basis basis;
};

/// The id 0xGCPP of a group, a channel and a parameter.
constexpr quint16 commandId(int group, int channel, int parameter) {
    return static_cast<quint16>(group << 12 | channel << 8 | parameter);
}

/// A model's whole mapping from attribute triples to commands. Names are matched exactly, so the "Save_" attributes
/// and everything else without a row find nothing. An attribute with several rows sends them all, in their order.
class CommandTable {
public:
    /// One for each slot of the device object. Some senders are connected to two slots and must be heard only once.
    enum Section {
        System,
        Head,
        Input,
        Mixer,
        Effect,
        Loopback,
        Output,
        Equalizer,
        Compressor,
        Expander,
        Denoise,
        Ducking,
        Others
    };

    /// Section, object name and attribute.
    using Key = std::tuple<Section, QString, QString>;

    std::span<const Command> find(Section section, const QString& object, const QString& attribute) const;
    const std::map<Key, std::vector<Command>>& rows() const { return mRows; }

    void add(Section section, const QString& object, std::initializer_list<Command> commands);

    // The blocks that both models lay out alike.

    /// The gain matrix. `leftBuses` has the left channel of mix A, mix B and so on; the right one follows it.
    void addMixer(int group, const QStringList& sources, std::initializer_list<int> leftBuses);
    /// Ten bands, one channel each, with five parameters in a row from `firstId` on.
    void addEqualizerBands(const QString& window, quint16 firstId);
    /// A compressor or expander: eight parameters in a row from `firstId` on.
    void addDynamics(Section section, const QString& window, quint16 firstId);
    /// The ducking pop-up's four dials and its two maps of `sources` bits, in a row from `firstId` on.
    void addDucking(Section section, quint16 firstId, int sources);

private:
    std::map<Key, std::vector<Command>> mRows;
};
