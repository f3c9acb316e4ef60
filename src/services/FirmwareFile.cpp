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

/// Reads what unzip writes as it comes, and stops it at one byte over the limit: an archive of a few megabytes can
/// unpack to gigabytes.
std::optional<QByteArray> readOutput(QProcess& process, const QString& entry) {
    const QDeadlineTimer deadline(UnzipLimitMs);
    QByteArray image;
    image.reserve(firmwareSizeLimit + 1);
    while (true) {
        image += process.read(firmwareSizeLimit + 1 - image.size());
        if (image.size() > firmwareSizeLimit) {
            process.kill();
            process.waitForFinished();
            warnOfSize("The entry " + entry + " of the firmware archive");
            return std::nullopt;
        }
        if (process.state() == QProcess::NotRunning && process.bytesAvailable() == 0)
            return image;
        if (deadline.hasExpired()) {
            process.kill();
            process.waitForFinished();
            qWarning() << "Failed to unpack" << entry << "from the firmware archive in time";
            return std::nullopt;
        }
        if (process.bytesAvailable() == 0)
            process.waitForReadyRead(int(deadline.remainingTime()));
    }
}

std::optional<QByteArray> unzip(const QFile& archive, const QString& entry) {
    // The archive's own name would be a pattern too, so it comes as the standard input. It is the file that was opened
    // and checked, and not what its path may lead to by now. The empty password keeps unzip from asking for one.
    QProcess process;
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.setChildProcessModifier([descriptor = archive.handle()] { ::dup2(descriptor, STDIN_FILENO); });
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start("unzip", {"-p", "-P", "", "/dev/stdin", literalPattern(entry)});
    if (!process.waitForStarted(UnzipLimitMs)) {
        qWarning() << "Failed to run unzip:" << process.errorString();
        return std::nullopt;
    }
    std::optional<QByteArray> image = readOutput(process, entry);
    if (!image)
        return std::nullopt;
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
