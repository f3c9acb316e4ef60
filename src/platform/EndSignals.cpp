#include "EndSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array endSignals{SIGTERM, SIGINT, SIGHUP};

/// The signal handler may do next to nothing, so it only writes a byte into a pipe, which the event loop reads.
int writeEnd = -1;

void onSignal(int signal) {
    const int savedError = errno;
    const char byte = char(signal);
    // Full only when a burst of signals was not read yet, and one byte tells as much as many.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = savedError;
}

void handleWith(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : endSignals)
        sigaction(signal, &action, nullptr);
}

/// Reads the pipe in the event loop, and gives the signals back their default when the application goes.
class Receiver : public QObject {
public:
    Receiver(int readEnd, std::function<void()> end)
        : QObject(QCoreApplication::instance()), mReadEnd(readEnd), mNotifier(readEnd, QSocketNotifier::Read, this),
          mEnd(std::move(end)) {
        connect(&mNotifier, &QSocketNotifier::activated, this, [this] {
            char bytes[16];
            while (::read(mReadEnd, bytes, sizeof bytes) > 0) {
            }
            mEnd();
        });
    }
    ~Receiver() override { handleWith(SIG_DFL); }
    Q_DISABLE_COPY_MOVE(Receiver)

private:
    int mReadEnd;
    QSocketNotifier mNotifier;
    std::function<void()> mEnd;
};

} // namespace

void EndSignals::endWith(std::function<void()> end) {
    std::array<int, 2> ends{};
    if (writeEnd >= 0 || !QCoreApplication::instance() || pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("EndSignals::endWith //the signals that end the program cannot be handled");
        return;
    }
    writeEnd = ends[1];
    new Receiver(ends[0], std::move(end));
    handleWith(onSignal);
}
