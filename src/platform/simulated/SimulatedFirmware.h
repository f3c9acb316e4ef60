#pragma once

#include "Level.h"
#include "SimulationSetup.h"

#include <QJsonObject>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

struct SimulatedFrame {
    quint16 id;
    qint32 value;

    bool operator==(const SimulatedFrame&) const = default;
};

using SimulatedFrames = std::vector<SimulatedFrame>;

/// The program inside the simulated interface: it keeps every value that it is sent, answers the system commands,
/// and works out its meters from what it holds. A model adds its ids, its factory settings and its signal flow.
class SimulatedFirmware {
public:
    static constexpr quint16 authenticationId = 0x1101;

    static std::unique_ptr<SimulatedFirmware> create(const SimulationSetup& setup);
    virtual ~SimulatedFirmware() = default;

    QString version() const;
    void setVersion(const QString& version);

    /// 0 for an id that it has never heard of.
    qint32 value(quint16 id) const;

    bool isUpdateRequest(SimulatedFrame command) const { return command.id == mIds.update && command.value != 0; }

    /// What it remembers without power: its version and every value, under "version" and "values".
    virtual QJsonObject saved() const;
    /// Takes back what saved() gave, on a firmware that has just been made. False for anything that saved() never
    /// gives, and the firmware is then half restored and of no further use.
    virtual bool restore(const QJsonObject& saved);

    // Each of these returns the frames that the interface sends.
    virtual SimulatedFrames execute(SimulatedFrame command);
    virtual SimulatedFrames turnKnob(SimulatedFrame change);
    virtual SimulatedFrames meters(double seconds) const = 0;

protected:
    using Values = std::map<quint16, qint32>;

    struct SystemIds {
        quint16 heartbeat;
        quint16 synchronise;
        quint16 synchronised;
        quint16 selectMode;
        quint16 restoreDefaults;
        quint16 update;
    };

    /// What an output can listen to, by the number that selects it.
    enum Source {
        MixA = 1,
        MixB,
        MixC,
        MixD,
        MixE,
        In1,
        In2,
        In12,
        Aux,
        Bluetooth,
        OtgIn,
        Playback12,
        Playback34,
        Playback56,
        Playback78,
        Playback910,
        Fx,
        SourceCount
    };
    using Sources = std::array<StereoLevel, SourceCount>;

    /// A level after a compressor or an expander, and what that took away in tenths of a dB.
    struct Dynamics {
        Level output;
        qint32 reduction = 0;
    };

    static constexpr quint16 nextChannel = 0x100;

    SimulatedFirmware(const SystemIds& ids, int mode);

    // The factory settings. Those that are reported make up the answer to a synchronisation.
    void defineReported(const SimulatedFrames& settings);
    void defineUnreported(const SimulatedFrames& settings);
    void defineBands(quint16 firstId, std::initializer_list<int> frequencies);
    void defineDynamics(quint16 firstId);
    /// Every source but the effect return at unity, and the two microphones in the centre.
    void defineMix(quint16 leftBus, std::span<const Source> sources);

    bool isOn(quint16 id) const { return value(id) != 0; }
    /// Everything but the system group.
    Values soundSettings() const;
    /// Takes the values, and returns those of them that are reported.
    SimulatedFrames recall(const Values& values);

    /// Values by their ids in four hexadecimal digits.
    static QJsonObject toJson(const Values& values);
    /// Merges what toJson() gave into `values`; false when it is anything else.
    static bool fromJson(const QJsonValue& json, Values& values);

    // The stages of a signal flow, each under the settings that begin at the given id.
    StereoLevel mix(quint16 leftBus, std::span<const Source> inputs, const Sources& sources) const;
    StereoLevel selected(quint16 selectorId, const Sources& sources) const;
    /// By how many dB the bands change a broadband signal.
    double equalizerDb(quint16 firstId) const;
    Dynamics compress(quint16 firstId, Level input) const;
    Dynamics expand(quint16 firstId, Level input) const;
    /// Turns down what each microphone is mapped to while it is above the threshold. `mapped` has a source for each
    /// bit of the maps.
    void duck(quint16 firstId, std::array<bool, 2> enabled, std::span<const Source> mapped, Sources& sources) const;

    static void setMicrophones(Level in1, Level in2, Sources& sources);
    static void addMeters(quint16 leftId, quint16 rightId, StereoLevel level, SimulatedFrames& frames);

private:
    Dynamics process(quint16 firstId, Level input, double reductionDb) const;
    double ratio(quint16 firstId) const;
    SimulatedFrames state() const;

    const SystemIds mIds;
    Values mValues;
    Values mDefaults;
    std::set<quint16> mReported;
    std::array<quint8, 5> mVersion{0x74, 0x02, 0x33, 0x36, 0x22};
};
