/*
 * Holds everything the firmware knows in one map from id to value, which commands, knobs, saving
 * and metering share. The define functions fill that map and the factory defaults together, and
 * execute() stores a command before it acts on it. The signal stages only read the map and work on
 * levels, so a changed setting shows in the next meters without further steps. Ids follow a fixed
 * layout: parameters lie side by side, and channels or bands are nextChannel apart.
 */
#include "SimulatedFirmware.h"

#include "SimulatedJ35.h"
#include "SimulatedQ91.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

constexpr quint16 hardwareVersionId = 0x1201;
constexpr qint32 hardwareVersion = 105;
constexpr quint16 firstSoundId = 0x2000;
// The mixer gain that leaves a level unchanged; half of it, 1 << 24, is a factor of 0.5 or about
// -6 dB.
constexpr qint32 unity = 1 << 25;
constexpr int bandCount = 10;

// The parameters of each block, counted from its first id.
enum Band { BandSwitch, BandType, BandGain, BandFrequency, BandQ };
enum Processor { Bypass, Threshold, Ratio, Attack, Release, MakeUp, AutomaticGain, Wetness };
// The map of the second microphone follows FirstMap directly, and duck() relies on that.
enum Ducking { DuckThreshold, DuckAttack, DuckReduction, DuckRelease, FirstMap };

SimulatedFrame setting(int id, qint32 value) {
    return {static_cast<quint16>(id), value};
}

} // namespace

std::unique_ptr<SimulatedFirmware> SimulatedFirmware::create(const SimulationSetup& setup) {
    if (setup.model == SimulationSetup::J35)
        return std::make_unique<SimulatedJ35>();
    return std::make_unique<SimulatedQ91>(setup.mode);
}

// The mode goes into the current values alone and not into the defaults, so restoring the defaults
// does not by itself bring it back.
SimulatedFirmware::SimulatedFirmware(const SystemIds& ids, int mode) : mIds(ids), mValues{{authenticationId, mode}} {}

QString SimulatedFirmware::version() const {
    // The five bytes as two hexadecimal digits each, such as 74.02.33.36.22.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(mVersion.data()), mVersion.size()).toHex('.'));
}

void SimulatedFirmware::setVersion(const QString& version) {
    const QStringList parts = version.split('.');
    // A part that is absent or not hexadecimal becomes 0, so restore() checks the form before it
    // calls this.
    for (size_t i = 0; i < mVersion.size(); ++i)
        mVersion[i] = static_cast<quint8>(parts.value(i).toUInt(nullptr, 16));
}

qint32 SimulatedFirmware::value(quint16 id) const {
    // A lookup with find() adds no entry, so reading an unknown id does not make it part of the
    // saved state.
    const auto found = mValues.find(id);
    return found == mValues.end() ? 0 : found->second;
}

QJsonObject SimulatedFirmware::saved() const {
    return {{"version", version()}, {"values", toJson(mValues)}};
}

bool SimulatedFirmware::restore(const QJsonObject& saved) {
    static const QRegularExpression versionForm("^[0-9a-f]{2}(\\.[0-9a-f]{2}){4}$",
                                                QRegularExpression::CaseInsensitiveOption);
    const QString kept = saved.value("version").toString();
    // The saved values are laid over the present ones, so an id that the saved state lacks keeps
    // its factory setting.
    if (!versionForm.match(kept).hasMatch() || !fromJson(saved.value("values"), mValues))
        return false;
    setVersion(kept);
    // A mode that it can never have been switched to would leave the program without a page.
    const qint32 mode = value(authenticationId);
    return mode >= SimulationSetup::Mobile && mode <= SimulationSetup::Pro;
}

QJsonObject SimulatedFirmware::toJson(const Values& values) {
    QJsonObject json;
    for (const auto& [id, value] : values)
        json.insert(QString::asprintf("%04X", id), value);
    return json;
}

bool SimulatedFirmware::fromJson(const QJsonValue& json, Values& values) {
    static const QRegularExpression idForm("^[0-9A-F]{4}$");
    if (!json.isObject())
        return false;
    const QJsonObject object = json.toObject();
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        // JSON numbers are doubles. Fractions and numbers beyond 32 bits must be refused before
        // the cast, which is undefined for a value out of range. Entries ahead of a bad one have
        // already been merged by then.
        const double value = entry.value().toDouble();
        if (!idForm.match(entry.key()).hasMatch() || !entry.value().isDouble() || value != std::trunc(value) ||
            value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
            return false;
        values[static_cast<quint16>(entry.key().toUInt(nullptr, 16))] = static_cast<qint32>(value);
    }
    return true;
}

SimulatedFrames SimulatedFirmware::execute(SimulatedFrame command) {
    // Returns before the value is stored, so an authentication command cannot overwrite the mode.
    if (command.id == authenticationId)
        return {{authenticationId, value(authenticationId)}};

    // Unknown ids are stored as well, and so are saved and read back like the others.
    mValues[command.id] = command.value;
    if (command.id == mIds.heartbeat)
        return {command};
    if (command.id == mIds.synchronise)
        return state();
    if (command.id == mIds.restoreDefaults)
        return recall(mDefaults);
    // The operating mode is what it answers authentication with, and a new one is announced in the same way.
    if (command.id == mIds.selectMode && command.value >= SimulationSetup::Mobile &&
        command.value <= SimulationSetup::Pro)
        return turnKnob({authenticationId, command.value});
    return {};
}

SimulatedFrames SimulatedFirmware::turnKnob(SimulatedFrame change) {
    mValues[change.id] = change.value;
    return {change};
}

SimulatedFrames SimulatedFirmware::state() const {
    SimulatedFrames frames;
    for (const quint16 id : mReported)
        frames.push_back({id, value(id)});

    // The hardware version has id 0x1201, and the five version bytes follow as 0x1202 to 0x1206.
    quint16 id = hardwareVersionId;
    frames.push_back({id, hardwareVersion});
    for (const quint8 part : mVersion)
        frames.push_back({++id, part});
    // Comes last, so that whoever waits for it has received all the settings.
    frames.push_back({mIds.synchronised, 1});
    return frames;
}

void SimulatedFirmware::defineReported(const SimulatedFrames& settings) {
    defineUnreported(settings);
    for (const SimulatedFrame& frame : settings)
        mReported.insert(frame.id);
}

void SimulatedFirmware::defineUnreported(const SimulatedFrames& settings) {
    // Sets the current value along with the default, so a call after start-up would overwrite what
    // the user has set.
    for (const auto& [id, value] : settings)
        mValues[id] = mDefaults[id] = value;
}

void SimulatedFirmware::defineBands(quint16 firstId, std::initializer_list<int> frequencies) {
    int band = firstId;
    for (const int frequency : frequencies) {
        defineReported({setting(band + BandSwitch, 0), setting(band + BandType, 1), setting(band + BandGain, 0),
                        setting(band + BandFrequency, frequency), setting(band + BandQ, 7070)});
        band += nextChannel;
    }
}

void SimulatedFirmware::defineDynamics(quint16 firstId) {
    defineReported({setting(firstId + Bypass, 1), setting(firstId + Threshold, -30), setting(firstId + Ratio, 40),
                    setting(firstId + Attack, 5), setting(firstId + Release, 200), setting(firstId + MakeUp, 0),
                    setting(firstId + AutomaticGain, 0), setting(firstId + Wetness, 100)});
}

// Each source takes two cells on the left bus, its left and then its right channel, and the same
// two on the right bus nextChannel higher. The cells start one past the bus id. mix() walks them
// in this order, so both need the same list of sources. In12 gets half of unity in all four cells,
// which puts both microphones in the centre.
void SimulatedFirmware::defineMix(quint16 leftBus, std::span<const Source> sources) {
    int cell = leftBus + 1;
    for (const Source source : sources) {
        const qint32 across = source == In12 ? unity / 2 : 0;
        const qint32 straight = source == Fx ? 0 : unity - across;
        defineUnreported({setting(cell, straight), setting(cell + 1, across), setting(cell + nextChannel, across),
                          setting(cell + nextChannel + 1, straight)});
        cell += 2;
    }
}

SimulatedFirmware::Values SimulatedFirmware::soundSettings() const {
    // The map is sorted by id, so everything from firstSoundId up is one range.
    return {mValues.lower_bound(firstSoundId), mValues.end()};
}

// Ids that `values` does not contain keep what they hold.
SimulatedFrames SimulatedFirmware::recall(const Values& values) {
    SimulatedFrames frames;
    for (const auto& [id, value] : values) {
        mValues[id] = value;
        if (mReported.contains(id))
            frames.push_back({id, value});
    }
    return frames;
}

StereoLevel SimulatedFirmware::mix(quint16 leftBus, std::span<const Source> inputs, const Sources& sources) const {
    const auto bus = [&](quint16 cell) {
        Level sum;
        for (const Source input : inputs) {
            // The cell advances before each read, which skips the bus id itself. A negative gain
            // counts by its size alone, since a Level has no phase.
            sum = sum + sources[input].left.scaled(value(++cell) / double{unity});
            sum = sum + sources[input].right.scaled(value(++cell) / double{unity});
        }
        return sum;
    };
    return {bus(leftBus), bus(leftBus + nextChannel)};
}

StereoLevel SimulatedFirmware::selected(quint16 selectorId, const Sources& sources) const {
    const qint32 source = value(selectorId);
    // The range check also guards the array index. Number 0 and unknown numbers select silence.
    return source >= MixA && source < SourceCount ? sources[source] : StereoLevel();
}

double SimulatedFirmware::equalizerDb(quint16 firstId) const {
    constexpr double shareOfSpectrum = 0.25;
    double dB = 0;
    for (int band = firstId; band < firstId + bandCount * nextChannel; band += nextChannel) {
        // Gains are in tenths of a dB and each band counts for a quarter: a gain of 60 is 6 dB and
        // adds 1.5 dB.
        if (isOn(band + BandSwitch))
            dB += value(band + BandGain) / 10.0 * shareOfSpectrum;
    }
    return dB;
}

SimulatedFirmware::Dynamics SimulatedFirmware::compress(quint16 firstId, Level input) const {
    // With a threshold of -30 and a ratio of 4, an input at -10 dB is 20 dB over and loses 20 *
    // 3/4 = 15 dB. Below the threshold the result is negative, which process() turns into 0.
    return process(firstId, input, (input.dB() - value(firstId + Threshold)) * (1 - 1 / ratio(firstId)));
}

SimulatedFirmware::Dynamics SimulatedFirmware::expand(quint16 firstId, Level input) const {
    // The mirror image: with the same settings, an input at -40 dB is 10 dB under and loses 10 * 3
    // = 30 dB.
    return process(firstId, input, (value(firstId + Threshold) - input.dB()) * (ratio(firstId) - 1));
}

double SimulatedFirmware::ratio(quint16 firstId) const {
    // Stored in tenths, so 40 means 4:1. The floor of 1 prevents a division by zero and keeps the
    // reduction from changing sign.
    return std::max(value(firstId + Ratio) / 10.0, 1.0);
}

SimulatedFirmware::Dynamics SimulatedFirmware::process(quint16 firstId, Level input, double reductionDb) const {
    if (isOn(firstId + Bypass))
        return {input};
    constexpr double deepestReductionDb = 36;
    const double reduction = std::clamp(reductionDb, 0.0, deepestReductionDb);
    const double wetness = std::clamp(value(firstId + Wetness) / 100.0, 0.0, 1.0);
    // Wetness scales the make-up gain and the reduction together, but not the reported figure: 15
    // dB at a wetness of 50 lowers the level by 7.5 dB and still reports 150.
    return {input.louder((value(firstId + MakeUp) - reduction) * wetness), qRound(reduction * 10)};
}

void SimulatedFirmware::duck(quint16 firstId, std::array<bool, 2> enabled, std::span<const Source> mapped,
                             Sources& sources) const {
    quint32 ducked = 0;
    for (const int microphone : {0, 1}) {
        // The left channel is enough, because setMicrophones() puts the same level on both sides.
        // The maps are joined bit by bit, so a source that both microphones duck is turned down
        // once.
        if (enabled[microphone] && sources[In1 + microphone].left.dB() > value(firstId + DuckThreshold))
            ducked |= value(firstId + FirstMap + microphone);
    }
    for (const Source source : mapped) {
        // The lowest bit belongs to the first mapped source: a map of 5 ducks the first and the
        // third.
        if (ducked & 1)
            sources[source] = sources[source].louder(-1.0 * value(firstId + DuckReduction));
        ducked >>= 1;
    }
}

void SimulatedFirmware::setMicrophones(Level in1, Level in2, Sources& sources) {
    sources[In1] = {in1, in1};
    sources[In2] = {in2, in2};
    sources[In12] = {in1, in2};
}

void SimulatedFirmware::addMeters(quint16 leftId, quint16 rightId, StereoLevel level, SimulatedFrames& frames) {
    frames.insert(frames.end(), {{leftId, level.left.meter()}, {rightId, level.right.meter()}});
}
