#pragma once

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

/// Listens at the path, and returns the descriptor, or -1 with the reason in `why`. A socket that bears the name is
/// kept, unless it is surely one of this user's on which nobody listens, as a program that died leaves it. Whatever
/// else bears the name is cleared away first, and a file or a folder that holds anything is kept under another name.
int listenAt(const QString& path, QString* why);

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
