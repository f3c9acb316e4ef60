#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

/// An HTTP/1.1 reply, read from the bytes of its connection as they arrive: its head, and where its body ends.
///
/// The framing is read here rather than left to a library, because what is downloaded gets installed: a body is
/// complete only when its stated length has arrived, or its last chunk and the empty line after it have, and nothing
/// else makes it so. A connection that ends before then has cut it short, whatever the library under it would report.
class HttpReply {
public:
    enum class State {
        Head,      ///< The status line or the fields are still to come.
        Body,      ///< The head is read, and more of the body may follow.
        Complete,  ///< The body has ended as its head said it would.
        Malformed, ///< Something is not HTTP; fault() says what.
    };

    /// How the end of the body is known. A body that only the end of its connection ends may have been cut there, so
    /// it never completes.
    enum class Framing { Length, Chunks, Connection };

    /// Reads the bytes that followed those already read, and returns those of the body among them. Nothing is read
    /// past the end of the body, or once the reply is malformed.
    QByteArray read(QByteArrayView bytes);

    State state() const { return mState; }
    QString fault() const { return mFault; }

    /// Known once the head is read.
    int status() const { return mStatus; }
    QByteArray reason() const { return mReason; }
    Framing framing() const { return mFraming; }
    /// The stated length of the body, or -1.
    qint64 length() const { return mLength; }
    /// A field of the head by its name in lower case, its lines joined with ", "; empty if it is missing.
    QByteArray field(const QByteArray& name) const { return mFields.value(name); }
    /// The items of a field's list, trimmed and in lower case. An empty item stays, as an empty line of the field does,
    /// so that a list that says nothing clear is never read as one that does.
    QList<QByteArray> items(const QByteArray& name) const;

    /// A server's word, fit for a log: printable ASCII alone, and not much of it.
    static QString shown(QByteArrayView text);

    /// What a head (or the trailer of a chunked body) may take, so that a server cannot fill the memory with one.
    static constexpr qsizetype maxHeadBytes = 64 << 10;

private:
    enum class Step { StatusLine, Fields, ChunkSize, ChunkData, ChunkEnd, Trailer, Data };

    bool readLine(QByteArrayView& bytes, QByteArray& line);
    void readStatusLine(const QByteArray& line);
    void readField(const QByteArray& line);
    void beginBody();
    void measureBody();
    void readChunkSize(const QByteArray& line);
    QByteArray readData(QByteArrayView& bytes);
    void fail(const QString& fault);

    State mState = State::Head;
    Step mStep = Step::StatusLine;
    QString mFault;
    QByteArray mLine;
    qsizetype mLineBytes = 0;

    int mStatus = 0;
    QByteArray mReason;
    QHash<QByteArray, QByteArray> mFields;
    Framing mFraming = Framing::Connection;
    qint64 mLength = -1;
    /// Of the body, or of the chunk in hand.
    qint64 mLeft = 0;
};
