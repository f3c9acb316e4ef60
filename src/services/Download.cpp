#include "Download.h"

#include "BuildSettings.h"
#include "ByteSize.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QSslSocket>

#include <optional>

namespace {

constexpr int HttpOk = 200;
constexpr quint16 HttpPort = 80;
constexpr quint16 HttpsPort = 443;
constexpr qint64 ReadBufferSize = 1 << 20;

/// The first coding of the body's list that changes its bytes, or an empty text.
QByteArray changingCoding(const QList<QByteArray>& codings) {
    for (const QByteArray& coding : codings)
        if (!coding.isEmpty() && coding != "identity")
            return coding;
    return {};
}

/// The proxy that Qt names for the address, as its own network access took it: from the environment (https_proxy or
/// http_proxy, no_proxy, in either case), the desktop's settings or the application's own, and none for loopback. Of
/// those that it lists, the first that carries a connection through to the server, over which TLS then checks the
/// server's certificate for the server's own name.
std::optional<QNetworkProxy> proxyFor(const QUrl& url) {
    for (const QNetworkProxy& proxy : QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url)))
        if (proxy.isTransparentProxy())
            return proxy;
    return std::nullopt;
}

bool isSecure(const QUrl& url) {
    return url.scheme() == u"https";
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// The host as the request names it, with the port that the address names, if any.
QByteArray hostField(const QUrl& url) {
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    return host;
}

QByteArray requestText(const QUrl& url) {
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    // The file as it is, and a connection that ends with the reply.
    return "GET " + target + " HTTP/1.1\r\nHost: " + hostField(url) +
           "\r\nAccept-Encoding: identity\r\nConnection: close\r\nUser-Agent: QControlCenter/" +
           QByteArray(BuildSettings::version) + "\r\n\r\n";
}

} // namespace

Download::Download(std::shared_ptr<QIODevice> target, QObject* parent)
    : QObject(parent), mTarget(std::move(target)), mStall(this), mDeadline(this) {
    mStall.setSingleShot(true);
    mDeadline.setSingleShot(true);
    connect(&mStall, &QTimer::timeout, this, [this] { finish("timed out"); });
}

/// Unfinished, it goes quietly: the program is ending.
Download::~Download() {
    if (mFinished)
        return;
    if (mSocket)
        mSocket->disconnect(this);
    mTarget->close();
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
    mStall.setInterval(limits.stall);
    if (limits.deadline != Limits::anyTime) {
        const auto seconds = std::chrono::duration<double>(limits.deadline).count();
        connect(&mDeadline, &QTimer::timeout, this,
                [this, seconds] { finish(QString("took longer than %1 s").arg(seconds)); });
        mDeadline.start(limits.deadline);
    }
    connectTo(url);
}

void Download::connectTo(const QUrl& url) {
    mUrl = url;
    mReply = {};
    mHeadChecked = false;
    mStall.start();
    const bool secure = isSecure(url);
    if (secure && !QSslSocket::supportsSsl()) {
        finish("TLS is not available on this computer");
        return;
    }
    const std::optional<QNetworkProxy> proxy = proxyFor(url);
    if (!proxy) {
        finish("no proxy is set that can carry a connection through");
        return;
    }
    mProxy = *proxy;
    mConnected = false;
    QSslSocket* secureSocket = secure ? new QSslSocket(this) : nullptr;
    mSocket = secure ? secureSocket : new QTcpSocket(this);
    mSocket->setProxy(mProxy);
    // A server that sends faster than the file is written waits for us, and the memory holds no more than this.
    mSocket->setReadBufferSize(ReadBufferSize);
    connect(mSocket, &QTcpSocket::readyRead, this, &Download::receive);
    connect(mSocket, &QTcpSocket::connected, this, [this] { mConnected = true; });
    connect(mSocket, &QTcpSocket::disconnected, this, &Download::connectionEnded);
    connect(mSocket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            connectionEnded();
        else
            finish(socketFailure(error));
    });
    if (secureSocket) {
        connect(secureSocket, &QSslSocket::encrypted, this, &Download::sendRequest);
        secureSocket->connectToHostEncrypted(url.host(), quint16(url.port(HttpsPort)));
    } else {
        connect(mSocket, &QTcpSocket::connected, this, &Download::sendRequest);
        mSocket->connectToHost(url.host(), quint16(url.port(HttpPort)));
    }
}

/// Until the server is reached, a failure through a proxy is the proxy's: it could not be reached, asked for a
/// password, or refused the tunnel.
QString Download::socketFailure(QAbstractSocket::SocketError error) const {
    if (mConnected || mProxy.type() == QNetworkProxy::NoProxy)
        return mSocket->errorString();
    QString failure = QString("through the proxy %1:%2: ").arg(mProxy.hostName()).arg(mProxy.port());
    if (error != QAbstractSocket::ProxyAuthenticationRequiredError)
        return failure + mSocket->errorString();
    return failure + (mProxy.user().isEmpty() ? "it asks for a user name and a password"
                                              : "it refused the user name and password that its address gives");
}

void Download::sendRequest() {
    mSocket->write(requestText(mUrl));
}

bool Download::receive() {
    mStall.start();
    const QByteArray body = mReply.read(mSocket->readAll());
    if (mReply.state() == HttpReply::State::Malformed) {
        finish("sent " + mReply.fault());
        return false;
    }
    if (mReply.state() == HttpReply::State::Head)
        return true;
    if (!std::exchange(mHeadChecked, true)) {
        if (isRedirect(mReply.status())) {
            follow();
            return false;
        }
        if (const QString failure = headFailure(); !failure.isEmpty()) {
            finish(failure);
            return false;
        }
    }
    store(body);
    if (!mFinished && mReply.state() == HttpReply::State::Complete)
        finish({});
    return !mFinished;
}

/// Refused before a byte of the body is stored.
QString Download::headFailure() const {
    if (mReply.status() != HttpOk)
        return QString("status code %1 %2").arg(mReply.status()).arg(HttpReply::shown(mReply.reason()));
    if (const QString refused = codingFailure(); !refused.isEmpty())
        return refused;
    if (mReply.length() > mMaxBytes)
        return QString("announced %1, larger than the %2 allowed")
            .arg(byteSizeText(mReply.length()), byteSizeText(mMaxBytes));
    return {};
}

/// The request asks for the file as it is, so a coded body (gzip, deflate, br ...) would be stored, and installed, as
/// if its bytes were the file. A transfer coding is the framing's, and the reply refuses any but chunked.
QString Download::codingFailure() const {
    const QByteArray coding = changingCoding(mReply.items("content-encoding"));
    if (coding.isEmpty())
        return {};
    return QString("sent in the coding \"%1\" that was not asked for, so it is not the file itself")
        .arg(HttpReply::shown(coding));
}

void Download::follow() {
    const QByteArray location = mReply.field("location");
    const QUrl target = mUrl.resolved(QUrl::fromEncoded(location));
    if (location.isEmpty() || !target.isValid()) {
        finish(QString("status code %1 without an address to go to").arg(mReply.status()));
        return;
    }
    if (!isTrusted(target, mUrl)) {
        finish("redirected to " + target.toDisplayString() + ", which is not an HTTPS address");
        return;
    }
    if (++mRedirects > maxRedirects) {
        finish(QString("redirected more than %1 times").arg(maxRedirects));
        return;
    }
    closeConnection();
    connectTo(target);
}

void Download::store(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return;
    mReceived += bytes.size();
    if (mReceived > mMaxBytes) {
        finish(QString("larger than the %1 allowed").arg(byteSizeText(mMaxBytes)));
        return;
    }
    if (mTarget->write(bytes) != bytes.size()) {
        finish(mTarget->errorString());
        return;
    }
    emit progressed(mReceived, mReply.length());
}

/// What is still buffered is read first: the end of the body may be in it, or the rest of a redirect's head, which
/// is a whole answer and leads on to a connection of its own.
void Download::connectionEnded() {
    if (mFinished)
        return;
    if (mSocket->bytesAvailable() > 0 && !receive())
        return;
    if (mReply.state() == HttpReply::State::Head)
        finish("the connection ended before a whole answer");
    else if (mReply.framing() == HttpReply::Framing::Connection)
        finish("ended without a length or a last chunk, so it may have been cut short");
    else
        finish(QString("cut short: the connection ended after %1 of it").arg(byteSizeText(mReceived)));
}

void Download::closeConnection() {
    if (!mSocket)
        return;
    mSocket->disconnect(this);
    mSocket->abort();
    mSocket->deleteLater();
    mSocket = nullptr;
}

void Download::finish(const QString& failure) {
    if (std::exchange(mFinished, true))
        return;
    mStall.stop();
    mDeadline.stop();
    closeConnection();
    if (!failure.isEmpty())
        qWarning().noquote() << QString("Failed to download \"%1\": %2").arg(mUrl.toDisplayString(), failure);
    mTarget->close();
    emit finished(failure.isEmpty());
    deleteLater();
}
