/*
 * Serves an update manifest, a firmware image, a disk image and published files over HTTP on
 * loopback, properly or in one of several broken ways. The caller's thread changes what is
 * offered, while the thread that listen() starts owns the sockets and answers there. Both meet in
 * the fields under mMutex. A request goes from takeRequest() to answer(), which asks content() for
 * the bytes and then picks head and body by mConduct.
 */
#include "SimulatedUpdateServer.h"

#include "BuildSettings.h"
#include "SimulatedImage.h"
#include "dfu/DfuProtocol.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <future>

namespace {

constexpr const char* SoftwarePath = "/Software/QControlCenter.dmg";
constexpr qsizetype DiskImageSize = 1 << 20;
constexpr std::chrono::milliseconds TrickleInterval{50};
constexpr qsizetype EndlessChunk = 64 << 10;
// Counts the body alone, 4096 chunks of 64 KiB. Oversized ends here too, after a quarter of the
// gigabyte that it announces.
constexpr qint64 EndlessEnd = 256 << 20;
constexpr qint64 OversizedLength = 1LL << 30;

constexpr qsizetype ChunkSize = 16 << 10;
constexpr qsizetype CutPercent = 60;

/// Without a length, a body that is not chunked ends where the connection does.
QByteArray headWithoutLength(const QByteArray& status, const QByteArray& moreFields = {}) {
    // The empty line that ends the head follows moreFields directly, so each field passed in must
    // bring its own line end.
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + moreFields + "\r\n";
}

QByteArray head(const QByteArray& status, qsizetype length, const QByteArray& moreFields = {}) {
    return headWithoutLength(status, "Content-Length: " + QByteArray::number(length) + "\r\n" + moreFields);
}

/// The body in chunks, ended by the last, empty chunk unless it is `cut`.
QByteArray chunked(const QByteArray& bytes, bool cut) {
    QByteArray body;
    // Sizes are written in hexadecimal: 40000 bytes go out as chunks of 4000, 4000 and 1c40. Empty
    // input gets no chunk here, since a chunk of size 0 would end the body.
    for (qsizetype start = 0; start < bytes.size(); start += ChunkSize) {
        const QByteArray chunk = bytes.mid(start, ChunkSize);
        body += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    return cut ? body : body + "0\r\n\r\n";
}

QByteArray littleEndian(quint32 number) {
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes += char(number >> (8 * i));
    return bytes;
}

/// zlib's stream, without the length that Qt puts in front of it.
QByteArray deflated(const QByteArray& bytes) {
    return qCompress(bytes, 9).mid(4);
}

/// The same deflated data, in gzip's frame: a header without a name or a time, then the CRC-32 and the length.
QByteArray gzipped(const QByteArray& bytes) {
    constexpr qsizetype ZlibHead = 2;
    constexpr qsizetype ZlibTail = 4;
    const QByteArray stream = deflated(bytes);
    // gzip's CRC-32 is inverted at its end, which the ~ adds to the DFU checksum.
    const quint32 crc = ~Dfu::checksum(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    // The header contains zero bytes, so its length is given; otherwise it would end at the first
    // of them. Of zlib's stream only the bare deflate data stays, without the two bytes in front
    // and the Adler-32 behind.
    return QByteArray("\x1f\x8b\x08\0\0\0\0\0\0\xff", 10) + stream.mid(ZlibHead, stream.size() - ZlibHead - ZlibTail) +
           littleEndian(crc) + littleEndian(quint32(bytes.size()));
}

/// Of a list of codings, the last is applied last, and of the others only the identity is known here.
QByteArray encoded(const QByteArray& bytes, const QByteArray& codings) {
    // For "identity, gzip" this is gzip. For "gzip, br" it is br, and the bytes go out unchanged
    // under that label.
    const QByteArray coding = codings.split(',').last().trimmed().toLower();
    if (coding == "gzip")
        return gzipped(bytes);
    if (coding == "deflate")
        return deflated(bytes);
    return bytes;
}

/// The path of the request that is waiting in a socket, once all of it has arrived.
std::optional<QString> takeRequest(QTcpSocket& socket) {
    // Peeking leaves a partial request in the buffer, so the next readyRead sees it again from its
    // start.
    if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n"))
        return std::nullopt;
    return QUrl::fromEncoded(socket.readAll().split(' ').value(1)).path();
}

void trickle(QTcpSocket& socket, const QByteArray& head, const QByteArray& bytes) {
    socket.write(head);
    // The timer is the socket's child and goes with it, so it cannot tick for a deleted socket.
    // The lambda keeps its own copy of the bytes, as trickle() returns before the first of them is
    // sent.
    auto* timer = new QTimer(&socket);
    QObject::connect(timer, &QTimer::timeout, &socket, [&socket, bytes, sent = qsizetype(0)]() mutable {
        if (sent < bytes.size())
            socket.write(bytes.mid(sent++, 1));
        else
            socket.disconnectFromHost();
    });
    timer->start(TrickleInterval);
}

/// Keeps the socket's buffer filled, to the end that a test can bear.
void sendWithoutEnd(QTcpSocket& socket, const QByteArray& head) {
    socket.write(head);
    // The head's own bytesWritten sets this going. A chunk is written once the buffer is empty, so
    // at most 64 KiB wait in it, however slowly the client reads.
    QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, [&socket, sent = qint64(0)]() mutable {
        if (socket.bytesToWrite() > 0)
            return;
        if (sent >= EndlessEnd) {
            socket.disconnectFromHost();
            return;
        }
        sent += socket.write(QByteArray(EndlessChunk, ' '));
    });
}

} // namespace

SimulatedUpdateServer::SimulatedUpdateServer(const QString& model, const QString& firmwareVersion)
    : mModel(model), mSoftwareVersion(BuildSettings::version), mFirmwareVersion(firmwareVersion) {}

SimulatedUpdateServer::~SimulatedUpdateServer() {
    // The thread's function uses this object, so it must have ended before the members go. quit()
    // ends its event loop, and wait() lasts until the function has returned.
    if (mThread) {
        mThread->quit();
        mThread->wait();
    }
}

QUrl SimulatedUpdateServer::url(const QString& path) {
    const std::scoped_lock lock(mMutex);
    if (!mThread)
        listen();
    return address(path);
}

void SimulatedUpdateServer::offerSoftware(const QString& version) {
    const std::scoped_lock lock(mMutex);
    mSoftwareVersion = version;
}

void SimulatedUpdateServer::offerFirmware(const QString& version) {
    const std::scoped_lock lock(mMutex);
    mFirmwareVersion = version;
}

QUrl SimulatedUpdateServer::publish(const QString& path, const QByteArray& content) {
    // url() locks mMutex itself, and one thread must not lock a std::mutex twice, so this call
    // comes before the lock.
    QUrl published = url(path);
    const std::scoped_lock lock(mMutex);
    mFiles.insert(path, content);
    return published;
}

QUrl SimulatedUpdateServer::redirect(const QString& path, const QUrl& target) {
    QUrl published = url(path);
    const std::scoped_lock lock(mMutex);
    mRedirects.insert(path, target);
    return published;
}

void SimulatedUpdateServer::setConduct(Conduct conduct) {
    // Holds for requests answered from now on. A trickle or an endless body already under way goes
    // on, as it no longer looks at mConduct.
    const std::scoped_lock lock(mMutex);
    mConduct = conduct;
}

void SimulatedUpdateServer::setCoding(const QByteArray& coding) {
    const std::scoped_lock lock(mMutex);
    mCoding = coding;
}

void SimulatedUpdateServer::listen() {
    std::promise<quint16> port;
    std::future<quint16> listening = port.get_future();
    mThread.reset(QThread::create([this, port = std::move(port)]() mutable {
        QTcpServer server;
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (const auto path = takeRequest(*socket))
                    answer(*socket, *path);
            });
        });
        QEventLoop loop;
        server.listen(QHostAddress::LocalHost);
        // Only now is the port known, as the system picks a free one. The caller waits for it in
        // listen() with mMutex held, so nothing before this line may lock that mutex.
        port.set_value(server.serverPort());
        loop.exec();
    }));
    mThread->start();
    mPort = listening.get();
}

void SimulatedUpdateServer::answer(QTcpSocket& socket, const QString& path) {
    const std::scoped_lock lock(mMutex);
    if (mConduct == Conduct::NoNetwork) {
        socket.abort();
        return;
    }
    const std::optional<QByteArray> file = mConduct == Conduct::NoJson ? "<html>Please sign in</html>" : content(path);
    const bool sendsHalf = mConduct == Conduct::Stalls || mConduct == Conduct::CutsShort;
    if (mConduct == Conduct::Endless) {
        sendWithoutEnd(socket, headWithoutLength("200 OK"));
        return;
    }
    if (mConduct == Conduct::Oversized) {
        sendWithoutEnd(socket, head("200 OK", OversizedLength));
        return;
    }
    if (mConduct == Conduct::Trickles && file) {
        trickle(socket, head("200 OK", file->size()), *file);
        return;
    }
    // Redirects are looked up before the 404, so they also work under NotFound. Under Trickles
    // this is reached only if the path has no file.
    if (mRedirects.contains(path))
        socket.write(head("302 Found", 0, "Location: " + mRedirects.value(path).toEncoded() + "\r\n"));
    else if (!file || mConduct == Conduct::NotFound)
        socket.write(head("404 Not Found", 0));
    else if (mConduct == Conduct::Unannounced)
        socket.write(headWithoutLength("200 OK") + file->left(file->size() * CutPercent / 100));
    else if (mConduct == Conduct::Chunked)
        socket.write(headWithoutLength("200 OK", "Transfer-Encoding: chunked\r\n") + chunked(*file, false));
    else if (mConduct == Conduct::Encoded)
        socket.write(head("200 OK", encoded(*file, mCoding).size(), "Content-Encoding: " + mCoding + "\r\n") +
                     encoded(*file, mCoding));
    else if (mConduct == Conduct::EncodedInChunks)
        socket.write(headWithoutLength("200 OK", "Transfer-Encoding: " + mCoding + ", chunked\r\n") +
                     chunked(encoded(*file, mCoding), false));
    else if (mConduct == Conduct::ChunksCutShort)
        socket.write(headWithoutLength("200 OK", "Transfer-Encoding: chunked\r\n") +
                     chunked(file->left(file->size() * CutPercent / 100), true));
    else
        socket.write(head("200 OK", file->size()) + (sendsHalf ? file->left(file->size() / 2) : *file));
    // Stalls keeps the connection open after its half, so the client waits for bytes that the head
    // announced. Otherwise disconnectFromHost() closes the connection once the written bytes have
    // gone out.
    if (mConduct != Conduct::Stalls)
        socket.disconnectFromHost();
}

QUrl SimulatedUpdateServer::address(const QString& path) const {
    QUrl url("http://127.0.0.1");
    url.setPort(mPort);
    url.setPath(path);
    return url;
}

QString SimulatedUpdateServer::firmwarePath() const {
    // Follows the version offered at the moment, so that manifest() and content() agree on the
    // path after each offerFirmware().
    return "/Firmware/" + SimulatedImage::fileName(mModel, mFirmwareVersion);
}

QJsonObject SimulatedUpdateServer::manifest() const {
    const auto offer = [this](const QString& name, const QString& version, const QString& path) {
        return QJsonObject{{name, QJsonObject{{"Version", version}, {"URL", address(path).toString()}}}};
    };
    return {{"Software", offer("Mac", mSoftwareVersion, SoftwarePath)},
            {"Device", offer(mModel, mFirmwareVersion, firmwarePath())}};
}

std::optional<QByteArray> SimulatedUpdateServer::content(const QString& path) const {
    // Published files go first, which lets a test replace the manifest, the firmware or the disk
    // image at their own paths.
    if (mFiles.contains(path))
        return mFiles.value(path);
    if (path == manifestPath)
        return QJsonDocument(manifest()).toJson();
    if (path == firmwarePath())
        return SimulatedImage::file(mModel, mFirmwareVersion);
    if (path == SoftwarePath)
        return QByteArray(DiskImageSize, '\0');
    return std::nullopt;
}
