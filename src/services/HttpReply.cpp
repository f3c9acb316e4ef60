#include "HttpReply.h"

#include <QList>

#include <algorithm>

namespace {

constexpr int NoContent = 204;
constexpr int NotModified = 304;
constexpr int FirstFinal = 200;
/// Fifteen hexadecimal digits and eighteen decimal ones stay below the largest qint64.
constexpr qsizetype MaxHexDigits = 15;
constexpr qsizetype MaxDecimalDigits = 18;

bool isDigits(QByteArrayView text, qsizetype most, bool hexadecimal) {
    const auto isDigit = [hexadecimal](char c) {
        return (c >= '0' && c <= '9') || (hexadecimal && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
    };
    return !text.isEmpty() && text.size() <= most && std::all_of(text.begin(), text.end(), isDigit);
}

constexpr qsizetype MaxShownText = 40;

} // namespace

QList<QByteArray> HttpReply::items(const QByteArray& name) const {
    QList<QByteArray> items = mFields.value(name).split(',');
    for (QByteArray& item : items)
        item = item.trimmed().toLower();
    return items;
}

QString HttpReply::shown(QByteArrayView text) {
    QString shown = QString::fromLatin1(text.first(std::min(text.size(), MaxShownText)));
    for (QChar& c : shown)
        if (c.unicode() < u' ' || c.unicode() > u'~')
            c = u'?';
    return shown;
}

QByteArray HttpReply::read(QByteArrayView bytes) {
    QByteArray body;
    QByteArray line;
    while (!bytes.isEmpty() && (mState == State::Head || mState == State::Body)) {
        if (mStep == Step::ChunkData || mStep == Step::Data) {
            body += readData(bytes);
            continue;
        }
        if (!readLine(bytes, line))
            break;
        switch (mStep) {
        case Step::StatusLine:
            readStatusLine(line);
            break;
        case Step::Fields:
            readField(line);
            break;
        case Step::ChunkSize:
            readChunkSize(line);
            break;
        case Step::ChunkEnd:
            if (line.isEmpty())
                mStep = Step::ChunkSize;
            else
                fail("a chunk longer than its size");
            break;
        case Step::Trailer:
            if (line.isEmpty())
                mState = State::Complete;
            break;
        case Step::ChunkData:
        case Step::Data:
            break;
        }
    }
    return body;
}

/// A line ends with LF, with or without a CR before it. A section of lines (the head, a size line, the trailer) is
/// bounded as a whole.
bool HttpReply::readLine(QByteArrayView& bytes, QByteArray& line) {
    const qsizetype end = bytes.indexOf('\n');
    const qsizetype taken = end == -1 ? bytes.size() : end + 1;
    mLineBytes += taken;
    if (mLineBytes > maxHeadBytes) {
        fail(QString("a head or a line longer than %1 bytes").arg(maxHeadBytes));
        return false;
    }
    mLine += bytes.first(taken);
    bytes = bytes.sliced(taken);
    if (end == -1)
        return false;
    line = std::exchange(mLine, {});
    line.chop(line.endsWith("\r\n") ? 2 : 1);
    if (mStep != Step::Fields && mStep != Step::Trailer)
        mLineBytes = 0;
    return true;
}

void HttpReply::readStatusLine(const QByteArray& line) {
    // HTTP/1.1 200 OK, where the reason may be empty.
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() < 2 || !parts[0].startsWith("HTTP/1.") || !isDigits(parts[1], 3, false) || parts[1].size() != 3) {
        fail("an answer that is not HTTP");
        return;
    }
    mStatus = parts[1].toInt();
    mReason = line.mid(parts[0].size() + parts[1].size() + 2);
    mFields.clear();
    mStep = Step::Fields;
}

void HttpReply::readField(const QByteArray& line) {
    if (line.isEmpty()) {
        mLineBytes = 0;
        // An interim answer (100 Continue) is followed by the real one.
        if (mStatus < FirstFinal)
            mStep = Step::StatusLine;
        else
            beginBody();
        return;
    }
    const qsizetype colon = line.indexOf(':');
    const QByteArray name = line.left(colon).toLower();
    if (colon <= 0 || name.contains(' ') || name.contains('\t') || line.startsWith(' ') || line.startsWith('\t')) {
        fail("a field of its head that cannot be read");
        return;
    }
    // The lines of a field are one list, and an empty line is an empty item of it.
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (const auto joined = mFields.find(name); joined != mFields.end())
        *joined += ", " + value;
    else
        mFields.insert(name, value);
}

/// Where the body ends is told by its chunks, or else by its length, never in a list that says anything else: a server
/// that codes it in a way that is not read here leaves bytes whose end or meaning is a guess. Chunks say more than a
/// length beside them, and so they decide, as HTTP/1.1 has it.
void HttpReply::beginBody() {
    mState = State::Body;
    mStep = Step::Data;
    if (mStatus == NoContent || mStatus == NotModified) {
        mState = State::Complete;
        return;
    }
    const bool isChunked = mFields.contains("transfer-encoding");
    const bool isMeasured = mFields.contains("content-length");
    if (isChunked) {
        // Chunked is applied once and last; the request asks for no other coding.
        if (items("transfer-encoding") != QList<QByteArray>{"chunked"}) {
            fail(QString("the transfer coding \"%1\", where chunked alone is read")
                     .arg(shown(mFields.value("transfer-encoding"))));
            return;
        }
        mFraming = Framing::Chunks;
        mStep = Step::ChunkSize;
        return;
    }
    if (isMeasured) {
        measureBody();
        return;
    }
    mFraming = Framing::Connection;
}

/// A length may be repeated, in one line or in several, as long as every copy is a number and says the same.
void HttpReply::measureBody() {
    for (const QByteArray& item : items("content-length")) {
        if (!isDigits(item, MaxDecimalDigits, false)) {
            fail("a length that is no number");
            return;
        }
        const qint64 length = item.toLongLong();
        if (mLength != -1 && length != mLength) {
            fail("lengths that differ");
            return;
        }
        mLength = length;
    }
    mFraming = Framing::Length;
    mLeft = mLength;
    if (mLeft == 0)
        mState = State::Complete;
}

void HttpReply::readChunkSize(const QByteArray& line) {
    // An extension after a semicolon says nothing that is needed here.
    const qsizetype extension = line.indexOf(';');
    const QByteArray size = (extension == -1 ? line : line.first(extension)).trimmed();
    if (!isDigits(size, MaxHexDigits, true)) {
        fail("a chunk size that is no number");
        return;
    }
    mLeft = size.toLongLong(nullptr, 16);
    mStep = mLeft == 0 ? Step::Trailer : Step::ChunkData;
}

QByteArray HttpReply::readData(QByteArrayView& bytes) {
    if (mFraming == Framing::Connection) {
        const QByteArray all = bytes.toByteArray();
        bytes = {};
        return all;
    }
    const qsizetype taken = qsizetype(std::min<qint64>(mLeft, bytes.size()));
    const QByteArray data = bytes.first(taken).toByteArray();
    bytes = bytes.sliced(taken);
    mLeft -= taken;
    if (mLeft == 0) {
        if (mStep == Step::ChunkData)
            mStep = Step::ChunkEnd;
        else
            mState = State::Complete;
    }
    return data;
}

void HttpReply::fail(const QString& fault) {
    mState = State::Malformed;
    mFault = fault;
}
