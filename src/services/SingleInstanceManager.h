#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;
class StartAnswerer;
class TrayIcon;
namespace ActivationSocket {
class Address;
}

/// Sees to it that a user runs the program once, and brings that one's window back on request.
class SingleInstanceManager : public QObject {
    Q_OBJECT

public:
    static SingleInstanceManager& instance();

    /// Why a start opens no console.
    struct Refusal {
        enum class Cause {
            Unanswered,      ///< The instance that holds the guard does not answer.
            NoRuntimeFolder, ///< No folder can be had to make the guard in.
            NoGuard,         ///< The guard cannot be made in the runtime folder.
        };
        Cause cause = Cause::Unanswered;
        /// Where the guard was to be made: the runtime folder, or, when none can be used, the folders that were tried.
        QStringList folders;
    };

    /// How long a start waits at most for the instance that holds the guard, however busy that one is or however
    /// often it says that it is starting: many times what a start takes on a loaded machine.
    static constexpr std::chrono::milliseconds longestWait{30000};

    /// Becomes the running instance, shows the tray icon and returns true. If there is one already, asks it to come to
    /// the front and ends this process with exit code 0 once it answers. Returns false, and says why in the log and in
    /// refusal(), when it holds no guard: the instance that holds it does not answer, within `wait` at most, or none
    /// can be made. A start that holds no guard opens no console, since nothing would then keep a second one from
    /// opening beside it.
    bool check(std::chrono::milliseconds wait = longestWait);

    const Refusal& refusal() const { return mRefusal; }

    /// Where a second start finds the running instance: beside the guard, in the runtime folder. Empty without one.
    static QString socketPath();

    void setTrayIcon(const QString& path);

    /// The window to bring back while there is no main window.
    void setConnector(QWidget* connector) { mConnector = connector; }

    /// Shows the main window, or else the connector, in front of the others. False while there is neither.
    bool activate();

    /// Created on first use.
    TrayIcon& trayIcon();

private:
    SingleInstanceManager();
    ~SingleInstanceManager() override;

    /// What came of one attempt at the guard.
    enum class Attempt {
        Taken,
        HeldElsewhere, ///< by a living process, or by another start that is taking it at this moment
        NotMade,       ///< mGuardFailure says why
    };

    Attempt takeGuard(const QString& folder);
    Attempt takeGuardInPlace(const QString& path);
    bool isOwnerless(const QString& path) const;
    Attempt notMade(const QString& why);
    QWidget* window() const;
    void listen();
    void serveFrom(int descriptor);
    void answerFromTheWindow();
    void keepListening();
    void in_mServer_newConnection();
    bool makeRoom();
    void serve(QLocalSocket* socket);
    bool answer(QLocalSocket* socket);
    void cutOff(QLocalSocket* socket);
    void forget(const QLocalSocket* socket);
    void release();

    /// A connection that has yet to say its word, and when its turn is over.
    struct Waiting {
        QLocalSocket* socket;
        QDeadlineTimer turnEnds;
    };

    std::unique_ptr<QLockFile> mGuard;
    QString mGuardFailure;
    bool mStartsLockFailureLogged = false;
    Refusal mRefusal;
    QString mSocketPath;
    /// Kept while the socket listens: a server removes its socket by this name as it closes.
    std::unique_ptr<ActivationSocket::Address> mSocketAddress;
    /// Answers while the window cannot yet, from the moment that the guard is held.
    std::unique_ptr<StartAnswerer> mStartAnswerer;
    bool mWindowAnswers = false;
    /// Until the window answers.
    QMetaObject::Connection mIdle;
    std::unique_ptr<QLocalServer> mServer;
    QTimer mListenCheck;
    bool mListenFailureLogged = false;
    /// The longest waiting first.
    QList<Waiting> mWaiting;
    QTimer mNextTurn;
    std::unique_ptr<TrayIcon> mTrayIcon;
    QPointer<QWidget> mConnector;
};
