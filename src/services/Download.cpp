#include "Download.h"

#include "ByteSize.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr int HttpOk = 200;
constexpr qint64 ReadBufferSize = 1 << 20;
constexpr qsizetype MaxCodingNameShown = 40;

/// A server's word, fit for the log: visible ASCII alone, and not much of it.
QString shownText(const QByteArray& text) {
    QString shown = QString::fromLatin1(text.left(MaxCodingNameShown));
    for (QChar& c : shown)
        if (c.unicode() <= u' ' || c.unicode() > u'~')
            c = u'?';
    return shown;
}

/// The first coding of a field's list that changes the bytes, or an empty text.
QByteArray changingCoding(const QByteArray& codings, bool isTransfer) {
    for (const QByteArray& coding : codings.split(',')) {
        const QByteArray name = coding.trimmed().toLower();
        if (!name.isEmpty() && name != "identity" && !(isTransfer && name == "chunked"))
            return name;
    }
    return {};
}

bool isSecure(const QUrl& url) {
    return url.scheme() == u"https";
}

} // namespace

Download::Download(std::shared_ptr<QIODevice> target, QObject* parent)
    : QObject(parent), mTarget(std::move(target)), mDeadline(this) {
    mDeadline.setSingleShot(true);
}

bool Download::isTrusted(const QUrl& url, const QUrl& redirectedFrom) {
    const bool isLoopback = url.host() == u"localhost" || QHostAddress(url.host()).isLoopback();
    return isSecure(url) || (url.scheme() == u"http" && isLoopback && !isSecure(redirectedFrom));
}

void Download::start(const QUrl& url, const Limits& limits) {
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

    mMaxBytes = limits.maxBytes;
    QNetworkRequest request(url);
    request.setTransferTimeout(int(limits.stall.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // The announced length then counts the bytes that are stored.
    request.setRawHeader("Accept-Encoding", "identity");
    mReply = (new QNetworkAccessManager(this))->get(request);
    // The network is read on another thread, which would otherwise hold whatever a fast server sends ahead of us.
    mReply->setReadBufferSize(ReadBufferSize);
    connect(mReply, &QNetworkReply::redirected, this, &Download::follow);
    connect(mReply, &QNetworkReply::metaDataChanged, this, &Download::checkAnnouncedSize);
    connect(mReply, &QNetworkReply::readyRead, this, &Download::store);
    connect(mReply, &QNetworkReply::downloadProgress, this, &Download::progressed);
    connect(mReply, &QNetworkReply::finished, this, [this] { finish(failure()); });
    if (limits.deadline != Limits::anyTime) {
        const auto seconds = std::chrono::duration<double>(limits.deadline).count();
        connect(&mDeadline, &QTimer::timeout, this,
                [this, seconds] { abort(QString("took longer than %1 s").arg(seconds)); });
        mDeadline.start(limits.deadline);
    }
}

void Download::follow(const QUrl& url) {
    if (!isTrusted(url, mUrl)) {
        abort("redirected to " + url.toDisplayString() + ", which is not an HTTPS address");
        return;
    }
    mUrl = url;
    emit mReply->redirectAllowed();
}

/// Refused before a byte of it is stored.
void Download::checkAnnouncedSize() {
    const QVariant length = mReply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > mMaxBytes)
        abort(QString("announced %1, larger than the %2 allowed")
                  .arg(byteSizeText(length.toLongLong()), byteSizeText(mMaxBytes)));
}

void Download::store() {
    const QByteArray bytes = mReply->readAll();
    const QString refused = mReceived == 0 ? codingFailure() : QString();
    mReceived += bytes.size();
    if (!refused.isEmpty())
        abort(refused);
    else if (mReceived > mMaxBytes)
        abort(QString("larger than the %1 allowed").arg(byteSizeText(mMaxBytes)));
    else if (mTarget->write(bytes) != bytes.size())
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
    if (const QString refused = codingFailure(); !refused.isEmpty())
        return refused;
    const QVariant length = mReply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid())
        return length.toLongLong() != mTarget->size() ? "cut short" : QString();
    return isDelimited() ? QString() : "ended without a length or a last chunk, so it may have been cut short";
}

/// The request asks for the file as it is, and Qt decodes only what it asked for itself, so a coded body (gzip,
/// deflate, br ...) would be stored, and installed, as if its bytes were the file. This is checked on the body and not
/// on the head, since a redirect's head may name a coding of its own, and its body is not stored.
QString Download::codingFailure() const {
    QByteArray coding = changingCoding(mReply->rawHeader("Content-Encoding"), false);
    if (coding.isEmpty())
        coding = changingCoding(mReply->rawHeader("Transfer-Encoding"), true);
    if (coding.isEmpty())
        return {};
    return QString("sent in the coding \"%1\" that was not asked for, so it is not the file itself")
        .arg(shownText(coding));
}

/// Whether the server marked the end of a body whose length it did not announce. Without a mark, an HTTP/1 body ends
/// where its connection does, whether the server closed it or it broke. A chunked body that breaks before its last
/// chunk fails as an error, and an HTTP/2 stream that breaks before its end as a time-out.
bool Download::isDelimited() const {
    return mReply->rawHeader("Transfer-Encoding").toLower().contains("chunked") ||
           mReply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
}

void Download::finish(const QString& failure) {
    mDeadline.stop();
    if (!failure.isEmpty())
        qWarning().noquote() << QString("Failed to download \"%1\": %2").arg(mUrl.toDisplayString(), failure);
    mTarget->close();
    emit finished(failure.isEmpty());
    deleteLater();
}
