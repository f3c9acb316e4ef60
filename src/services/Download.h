#pragma once

#include "HttpReply.h"

#include <QAbstractSocket>
#include <QIODevice>
#include <QNetworkProxy>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <limits>
#include <memory>

class QTcpSocket;

/// One file on its way from a server into a device, over HTTP/1.1 on a connection of its own. It deletes itself once
/// it has finished.
class Download : public QObject {
    Q_OBJECT
public:
    /// What a server may make a download take before it is given up.
    struct Limits {
        static constexpr qint64 anySize = std::numeric_limits<qint64>::max();
        static constexpr std::chrono::milliseconds anyTime = std::chrono::milliseconds::max();

        /// Announced or received.
        qint64 maxBytes = anySize;
        /// Without a byte.
        std::chrono::milliseconds stall{std::chrono::seconds(10)};
        /// From the request to the last byte, so that a server cannot keep it alive with a byte now and then.
        std::chrono::milliseconds deadline = anyTime;
    };

    /// A server may send us on this many times.
    static constexpr int maxRedirects = 10;

    Download(std::shared_ptr<QIODevice> target, QObject* parent);
    ~Download() override;

    /// What is downloaded gets installed, so it has to come over HTTPS. Plain HTTP is good for this computer alone,
    /// and no secure server may send us there.
    static bool isTrusted(const QUrl& url, const QUrl& redirectedFrom = {});

    void start(const QUrl& url, const Limits& limits);

signals:
    /// `total` is -1 while it is unknown.
    void progressed(qint64 received, qint64 total);
    /// The target is closed by now. A failure has been logged.
    void finished(bool complete);

private:
    void connectTo(const QUrl& url);
    QString socketFailure(QAbstractSocket::SocketError error) const;
    void sendRequest();
    /// Returns whether the answer on this connection still waits for bytes: false once the download has finished or
    /// follows a redirect.
    bool receive();
    QString headFailure() const;
    QString codingFailure() const;
    void follow();
    void store(const QByteArray& bytes);
    void connectionEnded();
    void closeConnection();
    void finish(const QString& failure);

    const std::shared_ptr<QIODevice> mTarget;
    QTcpSocket* mSocket = nullptr;
    QNetworkProxy mProxy;
    /// To the server, through the proxy if there is one.
    bool mConnected = false;
    HttpReply mReply;
    QUrl mUrl;
    int mRedirects = 0;
    bool mHeadChecked = false;
    bool mFinished = false;
    qint64 mMaxBytes = Limits::anySize;
    qint64 mReceived = 0;
    QTimer mStall;
    QTimer mDeadline;
};
