#include "ActivationSocket.h"

#include "PlainFile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <deque>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

/// As many as Qt keeps waiting to be taken.
constexpr int listenBacklog = 50;
/// Each costs a descriptor, which the rest of the start needs. The oldest is closed for a new one: it has its answer.
constexpr std::size_t connectionLimit = 16;
/// A second start reads its answer at once; one that has not hung up by then is closed.
constexpr std::chrono::milliseconds connectionDeadline{1000};
/// When no connection can be taken for want of descriptors.
constexpr std::chrono::milliseconds acceptPause{100};

bool fits(const QByteArray& name) {
    return !name.isEmpty() && std::size_t(name.size()) < sizeof(sockaddr_un::sun_path);
}

std::optional<sockaddr_un> addressOf(const QByteArray& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (!fits(name))
        return std::nullopt;
    std::copy(name.begin(), name.end(), address.sun_path);
    return address;
}

/// 0 when something listens at the address, or why a connection fails: ECONNREFUSED where nobody listens.
int connectionError(const sockaddr_un& address) {
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return errno;
    const int error = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 ? 0 : errno;
    ::close(probe);
    return error;
}

/// A socket that refuses a connection has nobody listening on it. One of another user's is left alone: it cannot be
/// this program's own, since the runtime folder is this user's.
bool isOwnStaleSocket(const struct stat& entry, const sockaddr_un& address) {
    return entry.st_uid == geteuid() && connectionError(address) == ECONNREFUSED;
}

/// Only a socket can be the program's, and one on which nobody listens was left by a console that died. Whatever else
/// bears the name was left or put there, and is cleared by the rule of the program's other files, without being
/// followed: a link goes, not what it names, and a folder or a file that holds anything is moved aside whole. No
/// console of this runtime folder's makes its socket meanwhile, since this one holds the guard. True when the place
/// may be free now.
bool clearPlace(const QString& path, const QByteArray& name, const sockaddr_un& address) {
    struct stat entry {};
    if (lstat(name.constData(), &entry) == 0 && S_ISSOCK(entry.st_mode))
        return isOwnStaleSocket(entry, address) && ::unlink(name.constData()) == 0;
    return PlainFile::clearPlace(path, {PlainFile::Folder::SetAside, PlainFile::Link::Removed,
                                        "SingleInstanceManager::check //the socket", PlainFile::File::SetAside});
}

int bindAndListen(const sockaddr_un& address) {
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0)
        return -1;
    // The runtime folder is this user's alone, and so is the socket: Qt's own server takes the same mode.
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
        chmod(address.sun_path, S_IRUSR | S_IWUSR) == 0 && ::listen(descriptor, listenBacklog) == 0)
        return descriptor;
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return -1;
}

} // namespace

ActivationSocket::Address::Address(const QString& path) : mPath(path), mName(QFile::encodeName(path)) {
    if (fits(mName))
        return;
    mName.clear();
    const QFileInfo place(path);
    mFolder = ::open(QFile::encodeName(place.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (mFolder < 0) {
        mError = "the path is too long for a local socket, and its folder cannot be opened: " + qt_error_string(errno);
        return;
    }
    const QByteArray shortName =
        "/proc/self/fd/" + QByteArray::number(mFolder) + '/' + QFile::encodeName(place.fileName());
    if (fits(shortName))
        mName = shortName;
    else
        mError = "the name is too long for a local socket";
}

ActivationSocket::Address::~Address() {
    if (mFolder >= 0)
        ::close(mFolder);
}

int ActivationSocket::listenAt(const Address& at, QString* why) {
    const std::optional<sockaddr_un> address = addressOf(at.name());
    if (!address) {
        *why = at.error();
        return -1;
    }
    int descriptor = bindAndListen(*address);
    int error = errno;
    if (descriptor < 0 && error == EADDRINUSE && clearPlace(at.path(), at.name(), *address)) {
        descriptor = bindAndListen(*address);
        error = errno;
    }
    if (descriptor >= 0)
        return descriptor;
    *why = error == EADDRINUSE ? QString("something else bears its name, and is kept") : qt_error_string(error);
    return -1;
}

QString ActivationSocket::whatIsAt(const Address& at) {
    const std::optional<sockaddr_un> address = addressOf(at.name());
    if (!address)
        return at.error();
    struct stat entry {};
    if (lstat(QFile::encodeName(at.path()).constData(), &entry) != 0)
        return errno == ENOENT ? QString("nothing is at ") + at.path() : at.path() + ": " + qt_error_string(errno);
    if (!S_ISSOCK(entry.st_mode))
        return "what is at " + at.path() + " is no socket";
    const int error = connectionError(*address);
    if (error == ECONNREFUSED)
        return "nobody listens on the socket at " + at.path();
    return error == 0 ? "something listens at " + at.path()
                      : "the socket at " + at.path() + " cannot be reached: " + qt_error_string(error);
}

StartAnswerer::StartAnswerer(int listening) : mListening(listening) {
    // Without a way to wake the thread, it could not be stopped: the start then answers nothing until it has a window.
    if (pipe2(mWake, O_CLOEXEC) == 0)
        mThread = std::thread([this] { run(); });
}

StartAnswerer::~StartAnswerer() {
    stop();
    if (mListening >= 0)
        ::close(mListening);
}

int StartAnswerer::handOver() {
    stop();
    return std::exchange(mListening, -1);
}

void StartAnswerer::stop() {
    if (mThread.joinable()) {
        const char wake = 0;
        (void)!::write(mWake[1], &wake, 1);
        mThread.join();
    }
    for (int& end : mWake) {
        if (end >= 0)
            ::close(std::exchange(end, -1));
    }
}

/// Each connection gets its answer as it is taken, without waiting for its word: so that a crowd that says nothing
/// keeps no second start waiting. A connection is closed once the other side has said its word or hung up, so that
/// a second start can still write to it.
void StartAnswerer::run() const {
    struct Connection {
        int descriptor;
        QDeadlineTimer closes;
    };
    std::deque<Connection> open;
    const auto closeAt = [&open](std::size_t index) {
        // Read, so that the other side sees an orderly end after the answer.
        char said[64];
        while (recv(open[index].descriptor, said, sizeof(said), MSG_DONTWAIT) > 0) {
        }
        ::close(open[index].descriptor);
        open.erase(open.begin() + qsizetype(index));
    };
    QDeadlineTimer acceptsAgain;
    std::vector<pollfd> watched;
    for (;;) {
        const bool accepts = acceptsAgain.hasExpired();
        watched = {{mWake[0], POLLIN, 0}, {accepts ? mListening : -1, POLLIN, 0}};
        for (const Connection& connection : open)
            watched.push_back({connection.descriptor, POLLIN, 0});
        // All connections have one deadline, and so close in the order in which they came.
        QDeadlineTimer next = accepts ? QDeadlineTimer::Forever : acceptsAgain;
        if (!open.empty())
            next = std::min(next, open.front().closes);
        if (poll(watched.data(), watched.size(), int(next.remainingTime())) < 0 && errno != EINTR)
            return;
        if (watched[0].revents != 0)
            break;
        for (std::size_t index = open.size(); index-- > 0;) {
            if (watched[index + 2].revents != 0 || open[index].closes.hasExpired())
                closeAt(index);
        }
        if ((watched[1].revents & POLLIN) == 0)
            continue;
        const int accepted = accept4(mListening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (accepted < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED) {
                if (!open.empty())
                    closeAt(0);
                acceptsAgain.setRemainingTime(acceptPause);
            }
            continue;
        }
        (void)send(accepted, ActivationSocket::startingReply, sizeof(ActivationSocket::startingReply) - 1,
                   MSG_NOSIGNAL | MSG_DONTWAIT);
        if (open.size() == connectionLimit)
            closeAt(0);
        open.push_back({accepted, QDeadlineTimer(connectionDeadline)});
    }
    for (std::size_t index = open.size(); index-- > 0;)
        closeAt(index);
}
