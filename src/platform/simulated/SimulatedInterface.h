#pragma once

#include "SimulatedFirmware.h"
#include "SimulatedMemory.h"
#include "SimulationSetup.h"

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

/// The box on the desk: a cable, a control endpoint, a bootloader and a firmware. It sees only 16-byte reports and
/// shares no code with the program's own device link. Every operation may be called from any thread.
class SimulatedInterface {
public:
    static constexpr quint16 vendorId = 0x152A;
    static constexpr quint16 productId = 0x875C;
    /// The name under which the system lists the thread that streams the meters.
    static constexpr const char* threadName = "qcc-simulation";

    /// What the computer finds on the bus. While the interface restarts it is absent.
    enum class Stage { Absent, Application, Bootloader };

    enum class Conduct {
        Normal,
        Refusing,    ///< Answers authentication with 0.
        Silent,      ///< Takes every command, and neither answers nor streams.
        WritesFail,  ///< Stays readable, but takes no report.
        WritesStall, ///< A write blocks until the conduct changes.
    };

    /// With a state file in the setup, it comes back as it was left, unless the file is damaged.
    explicit SimulatedInterface(const SimulationSetup& setup = {});
    ~SimulatedInterface();

    QString productName() const;
    /// Writes the state file now, where there is one, rather than a moment later.
    void saveState();

    // Cable and power.
    Stage stage() const;
    void unplug();
    /// It comes back in the stage in which it was unplugged.
    void plugIn();
    /// Drops off the bus, and is back in `stage` after the restart time. The update command does this by itself.
    void restartInto(Stage stage);
    void setRestartTime(std::chrono::milliseconds time);

    // Firmware. A version is five hexadecimal bytes, as in "74.02.33.36.22".
    QString firmwareVersion() const;
    /// What a bootloader does with a complete image. The control endpoint opens from then on.
    void installFirmware(const QString& version);

    // What a test does to it.
    void setConduct(Conduct conduct);
    /// Meters are streamed after a successful authentication, fifty times a second.
    void setStreaming(bool streaming);
    /// Sends every meter once, as it stands at that time of the test signal.
    void sendMeters(double seconds);
    /// A change made on the interface itself: it keeps the value and reports it.
    void turnKnob(quint16 id, qint32 value);
    void injectFrame(quint16 id, qint32 value);
    void injectReport(const QByteArray& report);

    // What a test reads from it.
    bool isOpen() const;
    qint32 value(quint16 id) const;
    /// The commands since the last take, oldest first. Of a very long run only the latest are kept.
    SimulatedFrames received() const;
    SimulatedFrames takeReceived();

    // The control endpoint. Opening it again, unplugging and restarting each end the previous connection.
    using Connection = quint64;
    std::optional<Connection> open();
    void close(Connection connection);
    int read(Connection connection, std::span<quint8> report, std::chrono::milliseconds timeout);
    int write(Connection connection, std::span<const quint8> report);

private:
    using Clock = std::chrono::steady_clock;

    void restore(const SimulationSetup& setup, const QJsonObject& saved);

    // These expect mMutex to be held.
    QJsonObject state() const;
    void changed();
    Stage currentStage() const;
    void beginRestart(Stage stage);
    void endConnection();
    void execute(SimulatedFrame command);
    void send(const SimulatedFrames& frames);
    bool isStreaming() const;

    void streamMeters();

    const SimulationSetup::Model mModel;

    mutable std::mutex mMutex;
    std::condition_variable mEndpointChanged;
    std::condition_variable mStreamChanged;

    std::unique_ptr<SimulatedFirmware> mFirmware;
    Stage mStage = Stage::Application;
    Conduct mConduct = Conduct::Normal;
    Clock::time_point mBackOnBus;
    std::chrono::milliseconds mRestartTime{300};
    Connection mConnection = 0;
    bool mPluggedIn;
    bool mFactoryFresh;
    bool mStreamWanted;
    bool mOpen = false;
    bool mAuthenticated = false;
    bool mShuttingDown = false;
    std::deque<std::vector<quint8>> mOutbox;
    std::deque<SimulatedFrame> mReceived;

    std::thread mStreamer;
    /// Last, so that it is gone before anything that its snapshots read.
    std::unique_ptr<SimulatedMemory> mMemory;
};
