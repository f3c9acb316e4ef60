/*
 * Acts as the device at the far end of the control endpoint. A report given to write() is decoded
 * and run by the firmware, and the answers queue in mOutbox, where read() fetches them; injected
 * frames, knob turns and the meter thread feed the same queue. mMutex guards the state that
 * callers and threads share. Connections are numbered: open(), unplugging and a restart move
 * mConnection on, which makes read() and write() with an older number fail. What has to outlast
 * the program goes to SimulatedMemory as a snapshot.
 */
#include "SimulatedInterface.h"

#include <QDebug>
#include <QtEndian>

#include <algorithm>

#include <pthread.h>

using namespace std::chrono_literals;

namespace {

constexpr auto meterPeriod = 20ms;
/// With this many reports unread, a round of meters is left out.
constexpr size_t meterBacklog = 2048;
constexpr size_t receivedLimit = 100'000;

constexpr size_t reportSize = 16;

// The id goes big-endian into bytes 5 and 6, the value into bytes 7 to 10: id 0x2105 with value 26
// gives 21 05 00 00 00 1A there.
std::vector<quint8> inputReport(SimulatedFrame frame) {
    std::vector<quint8> report{0x22, 0x33, 0x20, 0x01, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0x66, 0x77, 0};
    qToBigEndian(frame.id, &report[5]);
    qToBigEndian(frame.value, &report[7]);
    return report;
}

/// An output report has the report id in front, so everything lies one byte later than in an input report.
std::optional<SimulatedFrame> commandIn(std::span<const quint8> report) {
    static constexpr quint8 head[] = {0x00, 0x22, 0x33, 0x20, 0x01, 0x01};
    static constexpr quint8 tail[] = {0x00, 0x00, 0x66, 0x77};
    // The size is tested first, since all that follows relies on 16 bytes: six of head, two of id,
    // four of value and four of tail.
    if (report.size() != reportSize || !std::equal(std::begin(head), std::end(head), report.begin()) ||
        !std::equal(std::rbegin(tail), std::rend(tail), report.rbegin()))
        return std::nullopt;
    return SimulatedFrame{qFromBigEndian<quint16>(&report[6]), qFromBigEndian<qint32>(&report[8])};
}

} // namespace

SimulatedInterface::SimulatedInterface(const SimulationSetup& setup)
    : mModel(setup.model), mFirmware(SimulatedFirmware::create(setup)), mPluggedIn(setup.pluggedIn),
      mFactoryFresh(setup.factoryFresh), mStreamWanted(setup.streamsMeters) {
    if (!setup.stateFile.isEmpty()) {
        mMemory = std::make_unique<SimulatedMemory>(setup.stateFile, [this] {
            const std::scoped_lock lock(mMutex);
            return state();
        });
        if (const std::optional<QJsonObject> saved = mMemory->read())
            restore(setup, *saved);
    }
    // Started last, so that the thread meets the restored firmware.
    mStreamer = std::thread([this] { streamMeters(); });
}

SimulatedInterface::~SimulatedInterface() {
    {
        // The lock has to be released before join(), because the thread needs it to come out of
        // its wait and see the flag.
        const std::scoped_lock lock(mMutex);
        mShuttingDown = true;
        mStreamChanged.notify_all();
    }
    mStreamer.join();
}

QString SimulatedInterface::productName() const {
    return mModel == SimulationSetup::Q91 ? "Q91" : "J35";
}

// Takes no lock itself: save() may call the snapshot on this thread, and that locks mMutex, which
// cannot be locked twice.
void SimulatedInterface::saveState() {
    if (mMemory)
        mMemory->save();
}

/// The firmware is restored apart, because a file that turns out to be damaged halfway leaves it half restored.
void SimulatedInterface::restore(const SimulationSetup& setup, const QJsonObject& saved) {
    std::unique_ptr<SimulatedFirmware> firmware = SimulatedFirmware::create(setup);
    const QString stage = saved.value("stage").toString();
    const QJsonValue installed = saved.value("installed");
    // The model must match too, so that a file left by a Q91 is not loaded into a J35. Absent is
    // no valid stage here, as state() writes just the other two names.
    if (saved.value("model").toString() != productName() || (stage != u"application" && stage != u"bootloader") ||
        !installed.isBool() || !firmware->restore(saved)) {
        qWarning().noquote() << "SimulatedInterface::restore //damaged state in" << mMemory->path()
                             << "so the interface starts fresh";
        return;
    }
    const std::scoped_lock lock(mMutex);
    mFirmware = std::move(firmware);
    mStage = stage == u"bootloader" ? Stage::Bootloader : Stage::Application;
    mFactoryFresh = !installed.toBool();
}

QJsonObject SimulatedInterface::state() const {
    QJsonObject state = mFirmware->saved();
    state.insert("model", productName());
    state.insert("stage", mStage == Stage::Bootloader ? "bootloader" : "application");
    state.insert("installed", !mFactoryFresh);
    return state;
}

SimulatedInterface::Stage SimulatedInterface::stage() const {
    const std::scoped_lock lock(mMutex);
    return currentStage();
}

void SimulatedInterface::unplug() {
    const std::scoped_lock lock(mMutex);
    mPluggedIn = false;
    endConnection();
}

void SimulatedInterface::plugIn() {
    const std::scoped_lock lock(mMutex);
    mPluggedIn = true;
}

void SimulatedInterface::restartInto(Stage stage) {
    const std::scoped_lock lock(mMutex);
    beginRestart(stage);
}

void SimulatedInterface::setRestartTime(std::chrono::milliseconds time) {
    const std::scoped_lock lock(mMutex);
    mRestartTime = time;
}

QString SimulatedInterface::firmwareVersion() const {
    const std::scoped_lock lock(mMutex);
    return mFirmware->version();
}

void SimulatedInterface::installFirmware(const QString& version) {
    const std::scoped_lock lock(mMutex);
    mFirmware->setVersion(version);
    mFactoryFresh = false;
    changed();
}

void SimulatedInterface::setConduct(Conduct conduct) {
    const std::scoped_lock lock(mMutex);
    mConduct = conduct;
    mEndpointChanged.notify_all();
    mStreamChanged.notify_all();
}

void SimulatedInterface::setStreaming(bool streaming) {
    const std::scoped_lock lock(mMutex);
    mStreamWanted = streaming;
    mStreamChanged.notify_all();
}

void SimulatedInterface::sendMeters(double seconds) {
    const std::scoped_lock lock(mMutex);
    send(mFirmware->meters(seconds));
}

void SimulatedInterface::turnKnob(quint16 id, qint32 value) {
    const std::scoped_lock lock(mMutex);
    send(mFirmware->turnKnob({id, value}));
    changed();
}

void SimulatedInterface::injectFrame(quint16 id, qint32 value) {
    const std::scoped_lock lock(mMutex);
    send({{id, value}});
}

void SimulatedInterface::injectReport(const QByteArray& report) {
    const std::scoped_lock lock(mMutex);
    // Queued as it is, whatever its length and even with no connection open, though the next
    // open() clears the queue.
    mOutbox.emplace_back(report.begin(), report.end());
    mEndpointChanged.notify_all();
}

bool SimulatedInterface::isOpen() const {
    const std::scoped_lock lock(mMutex);
    return mOpen;
}

qint32 SimulatedInterface::value(quint16 id) const {
    const std::scoped_lock lock(mMutex);
    return mFirmware->value(id);
}

SimulatedFrames SimulatedInterface::received() const {
    const std::scoped_lock lock(mMutex);
    return {mReceived.begin(), mReceived.end()};
}

SimulatedFrames SimulatedInterface::takeReceived() {
    const std::scoped_lock lock(mMutex);
    SimulatedFrames frames(mReceived.begin(), mReceived.end());
    mReceived.clear();
    return frames;
}

std::optional<SimulatedInterface::Connection> SimulatedInterface::open() {
    const std::scoped_lock lock(mMutex);
    if (currentStage() != Stage::Application || mFactoryFresh)
        return std::nullopt;
    endConnection();
    mOpen = true;
    return mConnection;
}

// A number that is out of date is ignored, so a late or second close() cannot end a connection
// opened since.
void SimulatedInterface::close(Connection connection) {
    const std::scoped_lock lock(mMutex);
    if (connection == mConnection)
        endConnection();
}

// Returns the number of bytes copied, 0 on a timeout, or -1 once the connection has ended, even in
// the middle of the wait.
int SimulatedInterface::read(Connection connection, std::span<quint8> report, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mMutex);
    if (!mEndpointChanged.wait_for(lock, timeout, [&] { return connection != mConnection || !mOutbox.empty(); }))
        return 0;
    if (connection != mConnection)
        return -1;

    // A report longer than the buffer is cut and its rest lost: 16 bytes read into 8 return 8.
    const size_t length = std::min(report.size(), mOutbox.front().size());
    std::copy_n(mOutbox.front().begin(), length, report.begin());
    mOutbox.pop_front();
    return static_cast<int>(length);
}

int SimulatedInterface::write(Connection connection, std::span<const quint8> report) {
    std::unique_lock lock(mMutex);
    // There is no time limit: a stalled write goes on when the conduct changes or the connection
    // ends.
    mEndpointChanged.wait(lock, [&] { return connection != mConnection || mConduct != Conduct::WritesStall; });
    if (connection != mConnection || mConduct == Conduct::WritesFail)
        return -1;

    if (const auto command = commandIn(report))
        execute(*command);
    return static_cast<int>(report.size());
}

void SimulatedInterface::changed() {
    if (mMemory)
        mMemory->changed();
}

SimulatedInterface::Stage SimulatedInterface::currentStage() const {
    // mBackOnBus starts at the clock's epoch, so a new interface that is plugged in is there at
    // once. After a restart at 1000 ms with the default of 300 ms, it is Absent until 1300 ms.
    return mPluggedIn && Clock::now() >= mBackOnBus ? mStage : Stage::Absent;
}

void SimulatedInterface::beginRestart(Stage stage) {
    mStage = stage;
    mBackOnBus = Clock::now() + mRestartTime;
    endConnection();
    changed();
}

void SimulatedInterface::endConnection() {
    // The new number is what makes waiting reads and writes give up when they are woken below.
    ++mConnection;
    mOpen = false;
    mAuthenticated = false;
    mOutbox.clear();
    mEndpointChanged.notify_all();
}

void SimulatedInterface::execute(SimulatedFrame command) {
    mReceived.push_back(command);
    if (mReceived.size() > receivedLimit)
        mReceived.pop_front();
    // Early, but in time: the snapshot needs mMutex, which the caller holds until the command is
    // done.
    changed();

    if (mFirmware->isUpdateRequest(command)) {
        beginRestart(Stage::Bootloader);
        return;
    }
    const SimulatedFrames answer = mFirmware->execute(command);
    // Tested after the firmware has run, so a silent interface still keeps the value and only the
    // answer is missing.
    if (mConduct == Conduct::Silent)
        return;
    if (command.id != SimulatedFirmware::authenticationId) {
        send(answer);
        return;
    }
    // Refusing also takes back an earlier authentication, which stops the meters.
    mAuthenticated = mConduct != Conduct::Refusing;
    send(mAuthenticated ? answer : SimulatedFrames{{command.id, 0}});
    mStreamChanged.notify_all();
}

void SimulatedInterface::send(const SimulatedFrames& frames) {
    // Without an open connection frames are dropped, not kept for the next one.
    if (!mOpen || frames.empty())
        return;
    for (const SimulatedFrame frame : frames)
        mOutbox.push_back(inputReport(frame));
    mEndpointChanged.notify_all();
}

bool SimulatedInterface::isStreaming() const {
    // mOpen needs no test of its own, as endConnection() clears mAuthenticated along with it.
    return mStreamWanted && mAuthenticated && mConduct != Conduct::Silent;
}

void SimulatedInterface::streamMeters() {
    pthread_setname_np(pthread_self(), threadName);
    const Clock::time_point switchedOn = Clock::now();
    Clock::time_point due = switchedOn;

    std::unique_lock lock(mMutex);
    while (!mShuttingDown) {
        if (!isStreaming()) {
            mStreamChanged.wait(lock);
            continue;
        }
        const Clock::time_point now = Clock::now();
        if (mOutbox.size() < meterBacklog)
            send(mFirmware->meters(std::chrono::duration<double>(now - switchedOn).count()));
        // Keeps the beat without making up for a pause.
        due = std::max(due + meterPeriod, now + meterPeriod / 2);
        // With due at 100 ms, a round at 103 is followed by one at 120, while after a pause until
        // 500 the next is due at 510. Only shutting down cuts this wait short; other notifications
        // leave the beat alone.
        mStreamChanged.wait_until(lock, due, [this] { return mShuttingDown; });
    }
}
