#pragma once

#include <QByteArray>
#include <QString>

#include <thread>

/// The local socket on which a second start asks the running program to come to the front. It lies beside the guard,
/// in the user's runtime folder, so that each runtime folder has its own.
namespace ActivationSocket {

/// What a second start says.
inline constexpr char activateMessage[] = "ACTIVATE";
/// What the running program writes back once its window is in front. Nothing else tells a second start that it was
/// heard: a hang-up may come from one that never read the message.
inline constexpr char activatedReply[] = "ACTIVATED";
/// What the program writes back while it is starting, before its window can come to the front: the second start waits.
inline constexpr char startingReply[] = "STARTING";

/// The name by which a socket at a path is made and reached. A socket's address holds a path of 107 bytes at most, and
/// a runtime folder may have a longer one: such a path is reached through a descriptor of its folder, which /proc names
/// shortly, and the socket is still made in that folder under its own name. The name holds while this lives, and a
/// server that listens under it removes its socket by that name as it closes.
class Address {
public:
    explicit Address(const QString& path);
    ~Address();
    Q_DISABLE_COPY_MOVE(Address)

    const QString& path() const { return mPath; }
    /// The path itself where it fits, or else the short name. Empty when the socket cannot be reached: error() says
    /// why.
    const QByteArray& name() const { return mName; }
    const QString& error() const { return mError; }

private:
    QString mPath;
    QByteArray mName;
    QString mError;
    /// Opened only for a path that does not fit.
    int mFolder = -1;
};

/// Listens at the address, and returns the descriptor, or -1 with the reason in `why`. A socket that bears the name is
/// kept, unless it is surely one of this user's on which nobody listens, as a program that died leaves it. Whatever
/// else bears the name is cleared away first, and a file or a folder that holds anything is kept under another name.
int listenAt(const Address& address, QString* why);

/// What is at the address, for a start that cannot reach a program there: nothing, something that is no socket, or a
/// socket on which nobody listens.
QString whatIsAt(const Address& address);

} // namespace ActivationSocket

/// Answers second starts while the program is still starting. Its GUI thread is busy then and its window cannot come
/// to the front yet, so this answers "STARTING" at once, from a thread of its own: a second start knows that the
/// program is alive and waits on, however long the start takes on a loaded machine. A program that is stopped says
/// nothing, and the second start tells that it does not answer.
class StartAnswerer {
public:
    /// Takes over the listening descriptor.
    explicit StartAnswerer(int listening);
    /// Stops answering, and closes the descriptor unless it was handed over.
    ~StartAnswerer();
    Q_DISABLE_COPY_MOVE(StartAnswerer)

    /// Stops answering and hands the descriptor over, still listening.
    int handOver();

private:
    void run() const;
    void stop();

    int mListening;
    /// Written to when the thread is to end.
    int mWake[2] = {-1, -1};
    std::thread mThread;
};
