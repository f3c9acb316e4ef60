#include "WorkspaceFile.h"

#include "IniText.h"
#include "OwnFile.h"
#include "PlainFile.h"
#include "StoredValue.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr char headerGroup[] = "ConfigFileHeader";
constexpr char deviceNameKey[] = "DeviceName";
constexpr char createUserKey[] = "CreateUser";
constexpr char createDateKey[] = "CreateDate";

/// The name of both the digest's group and its key.
constexpr char digestName[] = "ExportCheckSum";

/// Far beyond a workspace of every strip and band, and still read in a moment. Nothing larger is read, nor written.
constexpr qint64 largestFile = 4 * 1024 * 1024;

/// The size is checked again once the file is open, since it may have changed meanwhile, and so may what it is.
std::optional<QByteArray> bytesOf(const QString& path) {
    QFile file;
    if (!WorkspaceFile::fits(path) || !PlainFile::open(file, path) || file.size() > largestFile)
        return std::nullopt;
    const QByteArray bytes = file.read(largestFile + 1);
    if (file.error() != QFile::NoError || bytes.size() > largestFile)
        return std::nullopt;
    return bytes;
}

/// The digest covers every value as the file holds it, of whatever kind, so it reads them raw: it only compares.
QString digestText(const QVariant& value) {
    const bool isList = value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList;
    return isList ? value.toStringList().join(',') : value.toString();
}

QString digestOf(const WorkspaceContent& content) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const auto& [group, values] : content.asKeyValueRange()) {
        for (const auto& [key, value] : values.asKeyValueRange()) {
            if (!group.isEmpty() && key != digestName)
                hash.addData(QString(group + '/' + key + '=' + digestText(value) + '\n').toUtf8());
        }
    }
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

bool WorkspaceFile::fits(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() && file.size() <= largestFile;
}

std::optional<WorkspaceContent> WorkspaceFile::read(const QString& path) {
    const std::optional<QByteArray> bytes = bytesOf(path);
    return bytes ? std::optional(IniText::read(*bytes)) : std::nullopt;
}

bool WorkspaceFile::write(const QString& path, const WorkspaceContent& content) {
    // Refused as the disk refuses a write, and told of as such, once.
    const std::optional<QByteArray> bytes = IniText::write(content, largestFile);
    return bytes && OwnFile::write(path, [&bytes](QIODevice& file) { return file.write(*bytes) == bytes->size(); });
}

QString WorkspaceFile::createDate(const WorkspaceContent& content) {
    return StoredValue::text(content[headerGroup].value(createDateKey)).value_or(QString());
}

QString WorkspaceFile::deviceName(const WorkspaceContent& content) {
    return StoredValue::text(content[headerGroup].value(deviceNameKey)).value_or(QString());
}

WorkspaceContent WorkspaceFile::withDeviceName(WorkspaceContent content, const QString& deviceName) {
    content[headerGroup][deviceNameKey] = deviceName;
    return content;
}

WorkspaceContent WorkspaceFile::stamped(WorkspaceContent content) {
    content[headerGroup][createUserKey] = QDir::home().dirName();
    content[headerGroup][createDateKey] = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
    return content;
}

WorkspaceContent WorkspaceFile::headerOf(const WorkspaceContent& content) {
    const QVariantMap header = content[headerGroup];
    WorkspaceContent kept;
    for (const char* key : {deviceNameKey, createUserKey, createDateKey}) {
        if (header.contains(key))
            kept[headerGroup][key] = header[key];
    }
    return kept;
}

std::optional<WorkspaceContent> WorkspaceFile::withDigest(WorkspaceContent content) {
    // Values change their type on the way through a file, and the check will only ever see them afterwards.
    const std::optional<QByteArray> bytes = IniText::write(content, largestFile);
    if (!bytes)
        return std::nullopt;
    content[digestName][digestName] = digestOf(IniText::read(*bytes));
    return content;
}

WorkspaceContent WorkspaceFile::withoutDigest(WorkspaceContent content) {
    content.remove(digestName);
    return content;
}

bool WorkspaceFile::matchesDigest(const WorkspaceContent& content) {
    return StoredValue::text(content[digestName].value(digestName)) == digestOf(content);
}
