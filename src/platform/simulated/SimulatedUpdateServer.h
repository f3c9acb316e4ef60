#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QUrl>

#include <memory>
#include <mutex>
#include <optional>

class QTcpSocket;
class QThread;

/// The maker's download server, on loopback. It listens from the first time that its address is asked for, on a
/// thread of its own. At first its manifest names this program's version and the firmware that it is given.
class SimulatedUpdateServer {
public:
    enum class Conduct {
        Normal,
        NotFound,       ///< Answers 404.
        Stalls,         ///< Sends half of the file and then nothing.
        CutsShort,      ///< Sends half of the file and hangs up.
        Unannounced,    ///< Sends 60 % of the file without a length and hangs up, as if that were all of it.
        Chunked,        ///< Sends the file in chunks, and then the last, empty chunk.
        ChunksCutShort, ///< Sends 60 % of the file in chunks and hangs up.
        NoJson,         ///< Sends a web page instead.
        NoNetwork,      ///< Drops the connection without an answer.
        Trickles,       ///< Sends the head, and then a byte now and then, so that it never stalls.
        Endless,        ///< Sends without a length and without end (a few hundred megabytes, here).
        Oversized,      ///< Announces a gigabyte, and sends like Endless.
        /// Sends the file in the coding that setCoding names, although the request asks for the file itself.
        Encoded,
        EncodedInChunks, ///< The same as a transfer coding, in chunks.
    };

    SimulatedUpdateServer(const QString& model, const QString& firmwareVersion);
    ~SimulatedUpdateServer();

    QUrl url(const QString& path = {});

    /// Names that version in the manifest, with a file to download.
    void offerSoftware(const QString& version);
    void offerFirmware(const QString& version);
    /// Serves a file of a test's own. It may take the place of the manifest.
    QUrl publish(const QString& path, const QByteArray& content);
    QUrl redirect(const QString& path, const QUrl& target);
    void setConduct(Conduct conduct);
    /// "gzip" and "deflate", last in the list, code the file as they say; any other name labels it as it is. At first
    /// "gzip".
    void setCoding(const QByteArray& coding);

    static constexpr const char* manifestPath = "/Jsons/UpdaterSeriesQ.json";

private:
    void listen();
    void answer(QTcpSocket& socket, const QString& path);

    // These expect mMutex to be held.
    QUrl address(const QString& path) const;
    QString firmwarePath() const;
    QJsonObject manifest() const;
    std::optional<QByteArray> content(const QString& path) const;

    const QString mModel;

    std::mutex mMutex;
    QString mSoftwareVersion;
    QString mFirmwareVersion;
    QHash<QString, QByteArray> mFiles;
    QHash<QString, QUrl> mRedirects;
    Conduct mConduct = Conduct::Normal;
    QByteArray mCoding = "gzip";
    quint16 mPort = 0;
    std::unique_ptr<QThread> mThread;
};
