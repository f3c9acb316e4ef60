#include "Download.h"
#include "TestMain.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <optional>

using namespace std::chrono_literals;

namespace {

/// The download server's name, which its certificate bears. It is never looked up: a proxy takes it to loopback.
constexpr char ServerName[] = "download.quarlin.example";

/// A self-signed certificate for that name and for localhost, valid from 2000 to 9999, and its key.
constexpr char ServerCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBjTCCATOgAwIBAgIUYiDlR4QlzbK/jk+1ReCndV6NlFgwCgYIKoZIzj0EAwIw
IzEhMB8GA1UEAwwYZG93bmxvYWQucXVhcmxpbi5leGFtcGxlMCAXDTAwMDEwMTAw
MDAwMFoYDzk5OTkxMjMxMjM1OTU5WjAjMSEwHwYDVQQDDBhkb3dubG9hZC5xdWFy
bGluLmV4YW1wbGUwWTATBgcqhkjOPQIBBggqhkjOPQMBBwNCAAS0Qirm7MJc9dEH
DsJTMDiM3FY5dE7jZaEsTqz7uYPzM/oDWweTTRVV0EtLsoUtytFr76oyulMRaGdH
3dIHR6T6o0MwQTAPBgNVHRMBAf8EBTADAQH/MC4GA1UdEQQnMCWCGGRvd25sb2Fk
LnF1YXJsaW4uZXhhbXBsZYIJbG9jYWxob3N0MAoGCCqGSM49BAMCA0gAMEUCIB3i
/PvmJ9vPe1H8/48lV+7cSBYLizoMjW+qw+q4kMZkAiEA4hoVxtMk51RlWrb2ybsK
uhOEyj3E/GOf3yBPVD3HO1I=
-----END CERTIFICATE-----
)";
constexpr char ServerKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgqPjvjssk9SJdZ/aQ
+6QJvHVCIuPXw1+7/4uJWXJv5ZOhRANCAAS0Qirm7MJc9dEHDsJTMDiM3FY5dE7j
ZaEsTqz7uYPzM/oDWweTTRVV0EtLsoUtytFr76oyulMRaGdH3dIHR6T6
-----END PRIVATE KEY-----
)";

const QByteArray File = QByteArray("the file itself, ").repeated(20);

QByteArray answerWith(const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray chunked(const QByteArray& body) {
    return QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n0\r\n\r\n";
}

/// A request's head, taken from the socket once all of it has come.
std::optional<QByteArray> takeHead(QTcpSocket& socket) {
    const qsizetype end = socket.peek(socket.bytesAvailable()).indexOf("\r\n\r\n");
    if (end == -1)
        return std::nullopt;
    return socket.read(end + 4);
}

QByteArray requestPath(const QByteArray& head) {
    return head.split(' ').value(1);
}

/// A web server on loopback, plain or with the certificate of ServerName, that answers each path with bytes of its
/// own and then hangs up.
class AnsweringServer {
public:
    explicit AnsweringServer(bool secure) {
        if (secure) {
            auto* server = new QSslServer;
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.setLocalCertificate(QSslCertificate(ServerCertificate));
            tls.setPrivateKey(QSslKey(ServerKey, QSsl::Ec));
            server->setSslConfiguration(tls);
            mServer.reset(server);
        } else {
            mServer = std::make_unique<QTcpServer>();
        }
        // A secure connection is pending once its handshake is done.
        QObject::connect(mServer.get(), &QTcpServer::pendingConnectionAvailable, mServer.get(), [this] {
            while (QTcpSocket* socket = mServer->nextPendingConnection())
                serve(*socket);
        });
        mServer->listen(QHostAddress::LocalHost);
    }

    quint16 port() const { return mServer->serverPort(); }
    void answer(const QByteArray& path, const QByteArray& bytes) { mAnswers[path] = bytes; }
    const QList<QByteArray>& requests() const { return mRequests; }

private:
    void serve(QTcpSocket& socket) {
        QObject::connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
        const auto answer = [this, &socket] {
            const std::optional<QByteArray> head = takeHead(socket);
            if (!head)
                return;
            mRequests += *head;
            socket.write(mAnswers.value(requestPath(*head), "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"));
            socket.disconnectFromHost();
        };
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, answer);
        answer();
    }

    std::unique_ptr<QTcpServer> mServer;
    QHash<QByteArray, QByteArray> mAnswers;
    QList<QByteArray> mRequests;
};

/// An HTTP proxy on loopback that opens a CONNECT tunnel to a server of the test, wherever the request names, and
/// relays both ways; or that asks for a password, or refuses.
class TunnelProxy {
public:
    enum class Conduct {
        Tunnels,
        /// Tunnels for the user "u" with the password "p" alone.
        AsksForPassword,
        Refuses,
    };

    TunnelProxy(quint16 serverPort, Conduct conduct) : mServerPort(serverPort), mConduct(conduct) {
        QObject::connect(&mServer, &QTcpServer::newConnection, &mServer, [this] {
            while (QTcpSocket* client = mServer.nextPendingConnection())
                serve(*client);
        });
        mServer.listen(QHostAddress::LocalHost);
    }

    QString address() const { return "http://127.0.0.1:" + QString::number(mServer.serverPort()); }
    /// The first line of every request that it was sent.
    const QList<QByteArray>& requests() const { return mRequests; }

private:
    void serve(QTcpSocket& client) {
        QObject::connect(&client, &QTcpSocket::disconnected, &client, &QObject::deleteLater);
        QObject::connect(&client, &QTcpSocket::readyRead, &client, [this, &client] {
            if (client.property("tunnel").toBool())
                return;
            const std::optional<QByteArray> head = takeHead(client);
            if (!head)
                return;
            mRequests += head->first(head->indexOf("\r\n"));
            const bool allowed = mConduct == Conduct::Tunnels ||
                                 (mConduct == Conduct::AsksForPassword &&
                                  head->contains("\r\nProxy-Authorization: Basic " + QByteArray("u:p").toBase64()));
            if (!allowed) {
                client.write(mConduct == Conduct::Refuses
                                 ? "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"
                                 : "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic "
                                   "realm=\"proxy\"\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                client.disconnectFromHost();
                return;
            }
            client.setProperty("tunnel", true);
            client.write("HTTP/1.1 200 Connection established\r\n\r\n");
            relay(client);
        });
    }

    void relay(QTcpSocket& client) {
        auto* server = new QTcpSocket(&client);
        server->connectToHost(QHostAddress::LocalHost, mServerPort);
        const auto pass = [](QTcpSocket& from, QTcpSocket& to) {
            QObject::connect(&from, &QTcpSocket::readyRead, &to, [&from, &to] { to.write(from.readAll()); });
            QObject::connect(&from, &QTcpSocket::disconnected, &to, [&from, &to] {
                if (!to.isOpen())
                    return;
                if (from.isOpen())
                    to.write(from.readAll());
                to.disconnectFromHost();
            });
        };
        pass(client, *server);
        pass(*server, client);
        server->write(client.readAll());
    }

    QTcpServer mServer;
    const quint16 mServerPort;
    const Conduct mConduct;
    QList<QByteArray> mRequests;
};

/// A download into memory, and how it ended.
struct Fetched {
    bool complete = false;
    QByteArray stored;
};

/// Waits for the download's end however long the machine takes, within its own stall limit.
std::optional<Fetched> fetch(const QUrl& url) {
    auto file = std::make_shared<QBuffer>();
    auto* download = new Download(file, nullptr);
    QSignalSpy finished(download, &Download::finished);
    download->start(url, {.stall = 60s});
    if (finished.isEmpty() && !finished.wait(120'000))
        return std::nullopt;
    return Fetched{finished.first().first().toBool(), file->data()};
}

constexpr const char* ProxyVariables[] = {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY",
                                          "all_proxy",   "no_proxy",    "NO_PROXY"};

} // namespace

/// A download from a server of the test on loopback: through a proxy as Qt's network access would take it, and what
/// a hostile server's framing makes of it.
class tst_Download : public QObject {
    Q_OBJECT

private slots:
    /// The server's certificate is trusted as a maker's would be, so that only its name decides.
    void initTestCase() {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(QSslCertificate(ServerCertificate));
        QSslConfiguration::setDefaultConfiguration(tls);
    }

    void init() {
        for (const char* variable : ProxyVariables)
            qunsetenv(variable);
    }

    void cleanup() { init(); }

    void goesThroughTheProxyThatQtNames_data() {
        QTest::addColumn<QByteArrayList>("environment");
        QTest::addColumn<QString>("host");
        QTest::addColumn<TunnelProxy::Conduct>("conduct");
        QTest::addColumn<QByteArray>("tunnel");
        QTest::addColumn<QString>("failure");
        using enum TunnelProxy::Conduct;
        const QByteArray tunnel = "CONNECT download.quarlin.example:443 HTTP/1.1";
        const QByteArrayList https{"https_proxy="};
        QTest::newRow("https_proxy") << https << ServerName << Tunnels << tunnel << "";
        QTest::newRow("HTTPS_PROXY") << QByteArrayList{"HTTPS_PROXY="} << ServerName << Tunnels << tunnel << "";
        QTest::newRow("http_proxy alone") << QByteArrayList{"http_proxy="} << ServerName << Tunnels << tunnel << "";
        QTest::newRow("a password in its address")
            << QByteArrayList{"https_proxy=u:p@"} << ServerName << AsksForPassword << tunnel << "";
        QTest::newRow("another name behind the proxy")
            << https << "elsewhere.quarlin.example" << Tunnels
            << QByteArray("CONNECT elsewhere.quarlin.example:443 HTTP/1.1")
            << "The host name did not match any of the valid hosts for this certificate";
        QTest::newRow("asks for a password")
            << https << ServerName << AsksForPassword << tunnel
            << "through the proxy 127\\.0\\.0\\.1:\\d+: it asks for a user name and a password";
        QTest::newRow("a wrong password") << QByteArrayList{"https_proxy=u:q@"} << ServerName << AsksForPassword
                                          << tunnel << "through the proxy 127\\.0\\.0\\.1:\\d+: it refused the user";
        QTest::newRow("refuses the tunnel")
            << https << ServerName << Refuses << tunnel << "through the proxy 127\\.0\\.0\\.1:\\d+: Proxy denied";
        QTest::newRow("no_proxy") << QByteArrayList{"https_proxy=", "no_proxy=a.example, download.quarlin.example"}
                                  << ServerName << Tunnels << QByteArray() << ".";
        QTest::newRow("NO_PROXY, for the domain") << QByteArrayList{"https_proxy=", "NO_PROXY=.quarlin.example"}
                                                  << ServerName << Tunnels << QByteArray() << ".";
        QTest::newRow("loopback") << https << "127.0.0.1" << Tunnels << QByteArray() << "";
        QTest::newRow("localhost") << https << "localhost" << Tunnels << QByteArray() << "";
    }

    /// Each variable names the proxy; a variable that ends in "=" is followed by the test proxy's address.
    void goesThroughTheProxyThatQtNames() {
        QFETCH(QByteArrayList, environment);
        QFETCH(QString, host);
        QFETCH(TunnelProxy::Conduct, conduct);
        QFETCH(QByteArray, tunnel);
        QFETCH(QString, failure);
        const bool secure = host != "127.0.0.1";
        const bool onLoopback = !secure || host == "localhost";
        AnsweringServer server(secure);
        server.answer("/file", answerWith(File));
        const TunnelProxy proxy(server.port(), conduct);
        for (const QByteArray& setting : environment) {
            const qsizetype equals = setting.indexOf('=');
            const QByteArray given = setting.mid(equals + 1);
            const QByteArray value = given.isEmpty() || given.endsWith('@')
                                         ? proxy.address().toLatin1().insert(7, given) // after "http://"
                                         : given;
            qputenv(setting.first(equals), value);
        }
        const QUrl url(onLoopback ? QString("%1://%2:%3/file").arg(secure ? "https" : "http", host).arg(server.port())
                                  : QString("https://%1/file").arg(host));

        if (!failure.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to download .*" + failure));
        const std::optional<Fetched> fetched = fetch(url);
        QVERIFY(fetched);
        QCOMPARE(proxy.requests().isEmpty() ? QByteArray() : proxy.requests().last(), tunnel);
        QCOMPARE(fetched->complete, failure.isEmpty());
        QCOMPARE(fetched->stored, failure.isEmpty() ? File : QByteArray());
        if (failure.isEmpty())
            QCOMPARE(server.requests().size(), 1);
    }

    /// Each answer comes from a server on loopback at /file.
    void refusesAFramingThatIsNotClear_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("failure");
        const QByteArray ok = "HTTP/1.1 200 OK\r\n";
        const QByteArray length = "Content-Length: " + QByteArray::number(File.size()) + "\r\n";
        const QByteArray inChunks = "Transfer-Encoding: chunked\r\n";
        const QString noNumber = "sent a length that is no number";
        const QString notChunked = "sent the transfer coding \"%1\", where chunked alone is read";
        const auto row = [](const char* name, const QByteArray& answer, const QString& failure) {
            QTest::newRow(name) << answer << failure;
        };

        row("a length", ok + length + "\r\n" + File, "");
        row("a length in two fields that agree", ok + length + length + "\r\n" + File, "");
        row("chunks", ok + inChunks + "\r\n" + chunked(File), "");
        row("chunked in capitals", ok + "Transfer-Encoding:  Chunked \r\n\r\n" + chunked(File), "");

        const QByteArray twiceTheFile = File + File;
        row("an empty length, then a length", ok + "Content-Length:\r\n" + length + "\r\n" + twiceTheFile, noNumber);
        row("a length, then an empty one", ok + length + "Content-Length:\r\n\r\n" + twiceTheFile, noNumber);
        row("a length and an empty item", ok + "Content-Length: 3,\r\n\r\n" + File, noNumber);
        row("a length with a sign", ok + "Content-Length: +3\r\n\r\n" + File, noNumber);
        row("a length beyond any number", ok + "Content-Length: 18446744073709551619\r\n\r\n" + File, noNumber);
        row("lengths that differ", ok + length + "Content-Length: 3\r\n\r\n" + File, "sent lengths that differ");

        row("chunked twice", ok + "Transfer-Encoding: chunked, chunked\r\n\r\n" + chunked(chunked(File)),
            notChunked.arg("chunked, chunked"));
        row("chunked in two fields", ok + inChunks + inChunks + "\r\n" + chunked(chunked(File)),
            notChunked.arg("chunked, chunked"));
        row("the identity before chunks", ok + "Transfer-Encoding: identity, chunked\r\n\r\n" + chunked(File),
            notChunked.arg("identity, chunked"));
        row("an empty coding before chunks", ok + "Transfer-Encoding: , chunked\r\n\r\n" + chunked(File),
            notChunked.arg(", chunked"));
        row("an empty coding after chunks", ok + inChunks + "Transfer-Encoding:\r\n\r\n" + chunked(File),
            notChunked.arg("chunked, "));
        row("chunks, then another coding", ok + "Transfer-Encoding: chunked, x\r\n\r\n" + File,
            notChunked.arg("chunked, x"));
        row("the identity alone", ok + "Transfer-Encoding: identity\r\n\r\n" + File, notChunked.arg("identity"));
        // The chunks decide, whatever a length beside them says.
        row("a length beside chunks", ok + length + inChunks + "\r\n" + chunked(File), "");
        row("chunks beside a length", ok + inChunks + length + "\r\n" + chunked(File), "");
        row("chunks beside an empty length", ok + inChunks + "Content-Length:\r\n\r\n" + chunked(File), "");
    }

    void refusesAFramingThatIsNotClear() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, failure);
        AnsweringServer server(false);
        server.answer("/file", answer);
        if (!failure.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to download .*: " +
                                                                  QRegularExpression::escape(failure) + "$"));
        else
            QTest::failOnWarning(QRegularExpression("."));

        const std::optional<Fetched> fetched = fetch(QString("http://127.0.0.1:%1/file").arg(server.port()));
        QVERIFY(fetched);
        QCOMPARE(fetched->complete, failure.isEmpty());
        QCOMPARE(fetched->stored, failure.isEmpty() ? File : QByteArray());
    }

    /// A redirect's head is a whole answer, also where the server hangs up right after it and the program reads it
    /// only then.
    void followsARedirectThatEndsItsConnection_data() {
        QTest::addColumn<bool>("secure");
        QTest::addColumn<QByteArray>("redirect");
        const QByteArray found = "HTTP/1.1 302 Found\r\nLocation: /file\r\n";
        QTest::newRow("plain") << false << found + "Content-Length: 0\r\n\r\n";
        QTest::newRow("TLS") << true << found + "Content-Length: 0\r\n\r\n";
        QTest::newRow("TLS, with its body cut short") << true << found + "Content-Length: 100\r\n\r\nMoved";
        QTest::newRow("TLS, without a length") << true << found + "\r\n";
    }

    void followsARedirectThatEndsItsConnection() {
        QFETCH(bool, secure);
        QFETCH(QByteArray, redirect);
        AnsweringServer server(secure);
        server.answer("/away", redirect);
        server.answer("/file", answerWith(File));
        QTest::failOnWarning(QRegularExpression("."));
        const std::optional<Fetched> fetched =
            fetch(QString("%1://localhost:%2/away").arg(secure ? "https" : "http").arg(server.port()));
        QVERIFY(fetched);
        QCOMPARE(server.requests().size(), 2);
        QVERIFY(fetched->complete);
        QCOMPARE(fetched->stored, File);
    }
};

QCC_TEST_MAIN(tst_Download)
#include "tst_Download.moc"
