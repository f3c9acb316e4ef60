#include "Download.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr int HttpOk = 200;

bool isSecure(const QUrl& url) {
    return url.scheme() == u"https";
}

} // namespace

Download::Download(std::shared_ptr<QIODevice> target, QObject* parent) : QObject(parent), mTarget(std::move(target)) {}

bool Download::isTrusted(const QUrl& url, const QUrl& redirectedFrom) {
    const bool isLoopback = url.host() == u"localhost" || QHostAddress(url.host()).isLoopback();
    return isSecure(url) || (url.scheme() == u"http" && isLoopback && !isSecure(redirectedFrom));
}

void Download::start(const QUrl& url, std::chrono::milliseconds stallLimit) {
    mUrl = url;
    if (!isTrusted(url)) {
        finish("not an HTTPS address");
        return;
    }
    // Unbuffered, so that a full disk shows in the write itself.
    if (!mTarget->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        finish(mTarget->errorString());
        return;
    }

    QNetworkRequest request(url);
    request.setTransferTimeout(int(stallLimit.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // The announced length then counts the bytes that are stored.
    request.setRawHeader("Accept-Encoding", "identity");
    mReply = (new QNetworkAccessManager(this))->get(request);
    connect(mReply, &QNetworkReply::redirected, this, &Download::follow);
    connect(mReply, &QNetworkReply::readyRead, this, &Download::store);
    connect(mReply, &QNetworkReply::downloadProgress, this, &Download::progressed);
    connect(mReply, &QNetworkReply::finished, this, [this] { finish(failure()); });
}

void Download::follow(const QUrl& url) {
    if (!isTrusted(url, mUrl)) {
        abort("redirected to " + url.toDisplayString() + ", which is not an HTTPS address");
        return;
    }
    mUrl = url;
    emit mReply->redirectAllowed();
}

void Download::store() {
    const QByteArray bytes = mReply->readAll();
    if (mTarget->write(bytes) != bytes.size())
        abort(mTarget->errorString());
}

void Download::abort(const QString& reason) {
    mAbortReason = reason;
    mReply->abort();
}

QString Download::failure() const {
    if (!mAbortReason.isEmpty())
        return mAbortReason;
    if (mReply->error() == QNetworkReply::OperationCanceledError)
        return "timed out";
    if (mReply->error() != QNetworkReply::NoError)
        return mReply->errorString();
    if (const int status = mReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); status != HttpOk)
        return QString("status code %1").arg(status);
    const QVariant length = mReply->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() && length.toLongLong() != mTarget->size() ? "cut short" : QString();
}

void Download::finish(const QString& failure) {
    if (!failure.isEmpty())
        qWarning().noquote() << QString("Failed to download \"%1\": %2").arg(mUrl.toDisplayString(), failure);
    mTarget->close();
    emit finished(failure.isEmpty());
    deleteLater();
}
