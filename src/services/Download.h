#pragma once

#include <QIODevice>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkReply;

/// One file on its way from a server into a device. It deletes itself once it has finished.
class Download : public QObject {
    Q_OBJECT
public:
    Download(std::shared_ptr<QIODevice> target, QObject* parent);

    /// What is downloaded gets installed, so it has to come over HTTPS. Plain HTTP is good for this computer alone,
    /// and no secure server may send us there.
    static bool isTrusted(const QUrl& url, const QUrl& redirectedFrom = {});

    /// Fails when no byte has arrived for `stallLimit`.
    void start(const QUrl& url, std::chrono::milliseconds stallLimit);

signals:
    /// `total` is -1 while it is unknown.
    void progressed(qint64 received, qint64 total);
    /// The target is closed by now. A failure has been logged.
    void finished(bool complete);

private:
    void follow(const QUrl& url);
    void store();
    void abort(const QString& reason);
    QString failure() const;
    void finish(const QString& failure);

    const std::shared_ptr<QIODevice> mTarget;
    QNetworkReply* mReply = nullptr;
    QUrl mUrl;
    QString mAbortReason;
};
