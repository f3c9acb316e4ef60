#include "FirmwareFile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

constexpr int UnzipLimitMs = 30'000;
constexpr QByteArrayView ZipSignature("PK\3\4");

/// unzip reads an entry's name as a pattern, or as an option.
QString literalPattern(QString name) {
    static const QRegularExpression special(R"(([-*?[\\]))");
    return name.replace(special, R"(\\1)");
}

std::optional<QByteArray> unzip(const QString& archive, const QString& entry) {
    // The archive's own name would be a pattern too, so it comes as the standard input. The empty password keeps
    // unzip from asking for one.
    QProcess process;
    process.setStandardInputFile(archive);
    process.start("unzip", {"-p", "-P", "", "/dev/stdin", literalPattern(entry)});
    if (!process.waitForFinished(UnzipLimitMs) || process.exitStatus() != QProcess::NormalExit) {
        qWarning() << "Failed to run unzip:" << process.errorString();
        return std::nullopt;
    }
    if (process.exitCode() != 0) {
        qWarning() << "Failed to unpack" << entry << "from the firmware archive with status" << process.exitCode();
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

} // namespace

std::optional<QByteArray> readFirmwareFile(const QString& path, const QString& name) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Failed to open the firmware file" << path << file.errorString();
        return std::nullopt;
    }
    if (name.endsWith(".zip", Qt::CaseInsensitive) || file.peek(ZipSignature.size()) == ZipSignature)
        return unzip(path, QFileInfo(name).completeBaseName() + ".bin");
    QByteArray image = file.readAll();
    if (file.error() != QFile::NoError) {
        qWarning() << "Failed to read the firmware file" << path << file.errorString();
        return std::nullopt;
    }
    return image;
}
