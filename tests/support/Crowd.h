#pragma once

#include "SingleInstanceManager.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

/// Connections on the program's socket that any local process may keep open, each made again as soon as it is cut
/// off, so that the crowd never thins. They run on a thread of their own, so that a test may block waiting for a
/// process while they go on.
class Crowd : public QThread {
public:
    enum class Conduct { Silent, ByteASecond };

    Crowd(int size, Conduct conduct) : mSize(size), mConduct(conduct) { start(); }

    ~Crowd() override {
        quit();
        wait();
    }

    Q_DISABLE_COPY_MOVE(Crowd)

    /// Whether each of them has been let in once.
    bool isGathered() const { return mGathered == mSize; }

    /// How many times one of them has been let in.
    int connections() const { return mConnections; }

protected:
    void run() override {
        const QString name = SingleInstanceManager::socketPath();
        std::vector<bool> letIn(mSize, false);
        std::vector<std::unique_ptr<QLocalSocket>> sockets(mSize);
        for (int index = 0; index < mSize; ++index) {
            sockets[index] = std::make_unique<QLocalSocket>();
            QLocalSocket* const connection = sockets[index].get();
            QObject::connect(connection, &QLocalSocket::connected, connection, [this, &letIn, index] {
                ++mConnections;
                if (!letIn[index]) {
                    letIn[index] = true;
                    ++mGathered;
                }
            });
            QObject::connect(connection, &QLocalSocket::stateChanged, connection,
                             [connection, name](QLocalSocket::LocalSocketState state) {
                                 if (state == QLocalSocket::UnconnectedState)
                                     QTimer::singleShot(reconnectPause, connection, [connection, name] {
                                         if (connection->state() == QLocalSocket::UnconnectedState)
                                             connection->connectToServer(name);
                                     });
                             });
            connection->connectToServer(name);
        }

        QTimer bytes;
        bytes.callOnTimeout([&sockets] {
            for (const auto& socket : sockets) {
                if (socket->state() == QLocalSocket::ConnectedState)
                    socket->write("A");
            }
        });
        if (mConduct == Conduct::ByteASecond)
            bytes.start(1000);
        exec();
    }

private:
    static constexpr std::chrono::milliseconds reconnectPause{10};

    const int mSize;
    const Conduct mConduct;
    std::atomic<int> mGathered = 0;
    std::atomic<int> mConnections = 0;
};
