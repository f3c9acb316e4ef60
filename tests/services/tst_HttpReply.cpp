/*
 * Feeds HttpReply literal replies and checks the state it reaches, the body bytes it hands out and
 * the fields it keeps. Body cases are table rows that run twice, in one piece and byte by byte, so
 * a result may not depend on where the network splits the data. The head tests cover interim
 * replies, repeated fields and heads that must be refused. A reply keeps its progress between
 * calls to read, so each case starts from a fresh one.
 */
#include "HttpReply.h"
#include "TestMain.h"

using State = HttpReply::State;

namespace {

// Holds the status line alone; a test adds the fields and then the empty line that ends the head.
constexpr char okHead[] = "HTTP/1.1 200 OK\r\n";

/// The state and the body that a reply reaches on `bytes`, given in one piece or byte by byte.
std::pair<State, QByteArray> readAll(const QByteArray& bytes, bool byteByByte) {
    HttpReply reply;
    QByteArray body;
    if (!byteByByte) {
        body = reply.read(bytes);
    } else {
        // Each call returns only the body bytes found in its own piece, so the pieces are joined
        // here. The view points at the loop variable, which outlives the call.
        for (const char byte : bytes)
            body += reply.read(QByteArrayView(&byte, 1));
    }
    return {reply.state(), body};
}

} // namespace

/// Where a body ends is read from its framing alone: only a whole length, or a last chunk and the line after it,
/// complete it, so a connection that ends anywhere before is a cut.
class tst_HttpReply : public QObject {
    Q_OBJECT

private slots:
    void findsTheEndOfTheBody_data() {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<State>("state");
        QTest::addColumn<QByteArray>("stored");
        const QByteArray chunked = "Transfer-Encoding: chunked\r\n";
        const auto row = [](const char* name, const QByteArray& fields, const QByteArray& body, State state,
                            const QByteArray& stored) { QTest::newRow(name) << fields << body << state << stored; };

        row("length", "Content-Length: 5\r\n", "abcde", State::Complete, "abcde");
        row("more than the length", "Content-Length: 3\r\n", "abcde", State::Complete, "abc");
        // A cut shows only in the state: the bytes received are handed out, but Complete is not
        // reached.
        row("less than the length", "Content-Length: 5\r\n", "abc", State::Body, "abc");
        // Equal values in a list count as one length, whereas 5 and 6 further down contradict each
        // other and are refused.
        row("repeated length", "Content-Length: 2, 2\r\n", "ab", State::Complete, "ab");
        // With neither a length nor chunks nothing in the bytes marks the end, so the state stays
        // Body.
        row("no length", "", "abc", State::Body, "abc");
        row("empty", "Content-Length: 0\r\n", "", State::Complete, "");

        row("chunks", chunked, "3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n", State::Complete, "abcde");
        // Sizes are hexadecimal: A announces the ten bytes 0 to 9. What follows the semicolon is
        // ignored, and the trailer field does not become part of the body.
        row("chunks in capitals, with extensions and a trailer", "TRANSFER-ENCODING: Chunked\r\n",
            "A;x=1\r\n0123456789\r\n0 ; last\r\nChecked: yes\r\n\r\n", State::Complete, "0123456789");
        row("bare line feeds", chunked, "3\nabc\n0\n\n", State::Complete, "abc");
        row("cut inside a chunk", chunked, "3\r\nabc\r\n9\r\nde", State::Body, "abcde");
        row("cut after a chunk", chunked, "3\r\nabc\r\n", State::Body, "abc");
        row("cut inside a size line", chunked, "3\r\nabc\r\n1", State::Body, "abc");
        // The chunk of size 0 is not the end yet. The empty line after it, or after the trailer,
        // completes the reply.
        row("cut after the last chunk", chunked, "3\r\nabc\r\n0\r\n", State::Body, "abc");
        row("cut inside the trailer", chunked, "3\r\nabc\r\n0\r\nChecked: y", State::Body, "abc");

        // Bytes handed out before the fault stay handed out, so a caller has to look at the state
        // before using what it stored.
        row("a size that is no number", chunked, "3\r\nabc\r\nzz\r\nde\r\n0\r\n\r\n", State::Malformed, "abc");
        row("a negative size", chunked, "-5\r\nabc\r\n0\r\n\r\n", State::Malformed, "");
        row("no size", chunked, "3\r\nabc\r\n\r\n0\r\n\r\n", State::Malformed, "abc");
        // This is 2 to the 60th, which still fits a signed 64-bit number, so catching overflow
        // alone would not refuse it.
        row("a size beyond any file", chunked, "1000000000000000\r\n", State::Malformed, "");
        // The size 2 takes "ab"; then "c" stands where the line end of the chunk must be.
        row("a chunk longer than its size", chunked, "2\r\nabc\r\n0\r\n\r\n", State::Malformed, "ab");
        row("a length that is no number", "Content-Length: 5x\r\n", "abcde", State::Malformed, "");
        row("lengths that differ", "Content-Length: 5, 6\r\n", "abcde", State::Malformed, "");
        row("a negative length", "Content-Length: -1\r\n", "abcde", State::Malformed, "");
        // The two lines join to ", 3", whose first item is empty. Skipping that item would let the
        // 3 pass as a valid length.
        row("an empty length before a length", "Content-Length:\r\nContent-Length: 3\r\n", "abcde", State::Malformed,
            "");
        row("a length with an empty item", "Content-Length: 3,\r\n", "abcde", State::Malformed, "");

        // One framing, in one way: chunked once and last, which decides over a length beside it.
        row("chunks after a length", "Content-Length: 99\r\n" + chunked, "1\r\nx\r\n0\r\n\r\n", State::Complete, "x");
        row("a length after chunks", chunked + "Content-Length: 1\r\n", "3\r\nxyz\r\n0\r\n\r\n", State::Complete,
            "xyz");
        row("chunked twice", "Transfer-Encoding: chunked, chunked\r\n", "1\r\nx\r\n0\r\n\r\n", State::Malformed, "");
        // Two fields of one name form one list, so this equals the row before it.
        row("chunked in two fields", chunked + chunked, "1\r\nx\r\n0\r\n\r\n", State::Malformed, "");
        row("another coding before chunked", "Transfer-Encoding: gzip, chunked\r\n", "1\r\nx\r\n0\r\n\r\n",
            State::Malformed, "");
        row("chunked before another coding", "Transfer-Encoding: chunked, gzip\r\n", "x", State::Malformed, "");
        row("an empty coding", "Transfer-Encoding:\r\n", "x", State::Malformed, "");
    }

    void findsTheEndOfTheBody() {
        QFETCH(QByteArray, fields);
        QFETCH(QByteArray, body);
        QFETCH(State, state);
        QFETCH(QByteArray, stored);
        // The fields bring their own line ends, so the "\r\n" added here is the empty line that
        // closes the head.
        const QByteArray reply = okHead + fields + "\r\n" + body;
        for (const bool byteByByte : {false, true}) {
            const auto [reached, read] = readAll(reply, byteByByte);
            QCOMPARE(reached, state);
            QCOMPARE(read, stored);
        }
    }

    void readsTheHead() {
        HttpReply reply;
        // The interim reply 100 is read and dropped with its field X, and the head of the 302
        // begins in the same piece. Its reason is empty, which is allowed. No empty line has come
        // yet, so the state is still Head.
        QCOMPARE(reply.read("HTTP/1.1 100 Continue\r\nX: 1\r\n\r\nHTTP/1.0 302 \r\nLocation: /b\r\nlocation: /c\r\n"),
                 "");
        QCOMPARE(reply.state(), State::Head);
        QCOMPARE(reply.read("Content-Length: 0\r\n\r\n"), "");
        QCOMPARE(reply.state(), State::Complete);
        QCOMPARE(reply.status(), 302);
        QCOMPARE(reply.reason(), "");
        // Names match in any case, and repeated fields are joined by a comma and a blank in the
        // order of arrival.
        QCOMPARE(reply.field("location"), "/b, /c");
        QCOMPARE(reply.field("x"), "");
        QCOMPARE(reply.length(), 0);

        // An empty line of a field is an empty item of its list, not nothing.
        reply = {};
        reply.read("HTTP/1.1 200 OK\r\nVia:\r\nVia: a,\tB \r\nVia: \r\n\r\n");
        QCOMPARE(reply.field("via"), ", a,\tB, ");
        // Items are split at commas, stripped of blanks and tabs and put in lower case, while
        // field keeps the text as it came.
        QCOMPARE(reply.items("via"), (QList<QByteArray>{"", "a", "b", ""}));
    }

    void refusesWhatIsNotAHead_data() {
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("no HTTP") << QByteArray("<html>\r\n\r\n");
        QTest::newRow("no status") << QByteArray("HTTP/1.1 OK\r\n\r\n");
        QTest::newRow("HTTP/2") << QByteArray("HTTP/2 200 OK\r\n\r\n");
        QTest::newRow("no colon") << QByteArray("HTTP/1.1 200 OK\r\nLength 5\r\n\r\n");
        QTest::newRow("blank before the colon") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length : 5\r\n\r\n");
        QTest::newRow("folded") << QByteArray("HTTP/1.1 200 OK\r\nX: a\r\n b\r\n\r\n");
        // The value alone has maxHeadBytes bytes, so with the status line the head exceeds the
        // limit. It must be refused without waiting for an end that may never come.
        QTest::newRow("endless") << "HTTP/1.1 200 OK\r\nX: " + QByteArray(HttpReply::maxHeadBytes, 'x');
    }

    void refusesWhatIsNotAHead() {
        QFETCH(QByteArray, head);
        HttpReply reply;
        reply.read(head);
        QCOMPARE(reply.state(), State::Malformed);
        QVERIFY(!reply.fault().isEmpty());
    }
};

QCC_TEST_MAIN(tst_HttpReply)
#include "tst_HttpReply.moc"
