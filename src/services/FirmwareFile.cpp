#include "FirmwareFile.h"

#include "ByteSize.h"
#include "PlainFile.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <unistd.h>

namespace {

constexpr int UnzipLimitMs = 30'000;
constexpr QByteArrayView ZipSignature("PK\3\4");

/// unzip reads an entry's name as a pattern, or as an option.
QString literalPattern(QString name) {
    static const QRegularExpression special(R"(([-*?[\\]))");
    return name.replace(special, R"(\\1)");
}

void warnOfSize(const QString& what) {
    qWarning().noquote() << what << "is larger than" << byteSizeText(firmwareSizeLimit) << "and so no firmware";
}

/// More than zipinfo writes of any archive with a few entries of the name.
constexpr qint64 listingLimit = 64 << 10;

/// What came of reading what unzip writes.
enum class Read { Whole, TooLarge, Late };

/// Reads what unzip writes as it comes, and stops it at one byte over the limit: an archive of a few megabytes can
/// unpack to gigabytes.
Read readOutput(QProcess& process, qint64 limit, QByteArray& output) {
    const QDeadlineTimer deadline(UnzipLimitMs);
    output.reserve(limit + 1);
    while (true) {
        output += process.read(limit + 1 - output.size());
        const bool isTooLarge = output.size() > limit;
        if (isTooLarge || deadline.hasExpired()) {
            process.kill();
            process.waitForFinished();
            return isTooLarge ? Read::TooLarge : Read::Late;
        }
        if (process.state() == QProcess::NotRunning && process.bytesAvailable() == 0)
            return Read::Whole;
        if (process.bytesAvailable() == 0)
            process.waitForReadyRead(int(deadline.remainingTime()));
    }
}

/// The archive's own name would be a pattern too, so it comes as the standard input. It is the file that was opened
/// and checked, and not what its path may lead to by now.
bool startUnzip(QProcess& process, const QFile& archive, const QStringList& arguments) {
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.setChildProcessModifier([descriptor = archive.handle()] { ::dup2(descriptor, STDIN_FILENO); });
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start("unzip", arguments);
    return process.waitForStarted(UnzipLimitMs);
}

/// Whether the archive says that the entries of the name unpack to more than the limit, all together, as unzip -p
/// writes them one after another: zipinfo reads that from the archive's directory without unpacking anything. An
/// archive that it cannot list, or whose listing is longer than that of any firmware archive, is read as Whole:
/// unpacking it tells the rest, and says so.
Read declaredSize(const QFile& archive, const QString& pattern) {
    QProcess listing;
    if (!startUnzip(listing, archive, {"-Z", "-t", "/dev/stdin", pattern}))
        return Read::Whole;
    QByteArray listed;
    if (const Read read = readOutput(listing, listingLimit, listed); read != Read::Whole)
        return read == Read::Late ? Read::Late : Read::Whole;
    // The totals come last. Only the digits of their size are read, never a name that the archive holds.
    static const QRegularExpression totals(R"(^\d+ files?, (\d+) bytes uncompressed)",
                                           QRegularExpression::MultilineOption);
    QRegularExpressionMatch last;
    for (const QRegularExpressionMatch& match : totals.globalMatch(QString::fromLatin1(listed)))
        last = match;
    if (!last.hasMatch())
        return Read::Whole;
    bool fits = false;
    const qulonglong size = last.captured(1).toULongLong(&fits);
    return fits && size <= qulonglong(firmwareSizeLimit) ? Read::Whole : Read::TooLarge;
}

/// Says why the entry is no firmware: it holds more than the limit, or says so, or unzip did not end in time.
std::nullopt_t refuse(const QString& entry, Read why) {
    if (why == Read::TooLarge)
        warnOfSize("The entry " + entry + " of the firmware archive");
    else
        qWarning() << "Failed to unpack" << entry << "from the firmware archive in time";
    return std::nullopt;
}

std::optional<QByteArray> unzip(const QFile& archive, const QString& entry) {
    const QString pattern = literalPattern(entry);
    // One that says that it is too large is refused before it is unpacked. Unpacking stops at the limit all the same,
    // for one that says less than it holds.
    if (const Read declared = declaredSize(archive, pattern); declared != Read::Whole)
        return refuse(entry, declared);
    // The empty password keeps unzip from asking for one.
    QProcess process;
    if (!startUnzip(process, archive, {"-p", "-P", "", "/dev/stdin", pattern})) {
        qWarning() << "Failed to run unzip:" << process.errorString();
        return std::nullopt;
    }
    QByteArray image;
    if (const Read read = readOutput(process, firmwareSizeLimit, image); read != Read::Whole)
        return refuse(entry, read);
    if (process.exitStatus() != QProcess::NormalExit) {
        qWarning() << "Failed to run unzip:" << process.errorString();
        return std::nullopt;
    }
    if (process.exitCode() != 0) {
        qWarning() << "Failed to unpack" << entry << "from the firmware archive with status" << process.exitCode();
        return std::nullopt;
    }
    return image;
}

} // namespace

std::optional<QByteArray> readFirmwareFile(const QString& path, const QString& name) {
    // On the update's thread, a FIFO would wait for a writer that never comes.
    QFile file;
    if (QString why; !PlainFile::open(file, path, &why)) {
        qWarning().noquote() << "Failed to open the firmware file" << path + ':' << why;
        return std::nullopt;
    }
    if (file.size() > firmwareSizeLimit) {
        warnOfSize("The firmware file " + path);
        return std::nullopt;
    }
    if (name.endsWith(".zip", Qt::CaseInsensitive) || file.peek(ZipSignature.size()) == ZipSignature)
        return unzip(file, QFileInfo(name).completeBaseName() + ".bin");
    QByteArray image = file.readAll();
    if (file.error() != QFile::NoError) {
        qWarning() << "Failed to read the firmware file" << path << file.errorString();
        return std::nullopt;
    }
    return image;
}
