#include "WorkspaceFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

constexpr char headerGroup[] = "ConfigFileHeader";
constexpr char deviceNameKey[] = "DeviceName";
constexpr char createUserKey[] = "CreateUser";
constexpr char createDateKey[] = "CreateDate";

/// The name of both the digest's group and its key.
constexpr char digestName[] = "ExportCheckSum";

std::optional<QByteArray> bytesOf(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional(bytes) : std::nullopt;
}

/// QSettings keeps some values in binary form, and reserves memory for as many items as such a value claims to have.
/// A workspace needs that form only for a float and for a list of one text, so any other is turned into plain text.
QByteArray withoutForeignValues(const QByteArray& bytes) {
    static const QRegularExpression foreign(
        R"((?<!@)@(?=DateTime\(|Variant\((?!\\0\\0\\0(\\x87|\\t\\0\\0\\0\\x1\\0\\0\\0\\n|\\v\\0\\0\\0\\x1\\0))))");
    return QString::fromLatin1(bytes).replace(foreign, "@@").toLatin1();
}

// QSettings caches a file under its name, with the writes that failed, and trusts size and time to tell that it has
// changed. So it serves only as the codec here, each time on a file that it has never seen.

std::optional<WorkspaceContent> decode(const QByteArray& stored) {
    const QByteArray bytes = withoutForeignValues(stored);
    const QTemporaryDir scratch;
    QFile file(scratch.filePath("ini"));
    if (!scratch.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return std::nullopt;

    const QSettings ini(file.fileName(), QSettings::IniFormat);
    WorkspaceContent content;
    for (const QString& path : ini.allKeys()) {
        const qsizetype slash = path.indexOf('/');
        content[slash < 0 ? QString() : path.left(slash)].insert(path.mid(slash + 1), ini.value(path));
    }
    return content;
}

std::optional<QByteArray> encode(const WorkspaceContent& content) {
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return std::nullopt;

    QSettings ini(scratch.filePath("ini"), QSettings::IniFormat);
    for (const auto& [group, values] : content.asKeyValueRange()) {
        for (const auto& [key, value] : values.asKeyValueRange())
            ini.setValue(QString(group + '/' + key), value);
    }
    ini.sync();
    if (ini.status() != QSettings::NoError)
        return std::nullopt;
    return content.isEmpty() ? QByteArray() : bytesOf(ini.fileName());
}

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

std::optional<WorkspaceContent> WorkspaceFile::read(const QString& path) {
    const std::optional<QByteArray> bytes = bytesOf(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

bool WorkspaceFile::write(const QString& path, const WorkspaceContent& content) {
    const std::optional<QByteArray> bytes = encode(content);
    QSaveFile file(path);
    return bytes && file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size() && file.commit();
}

QString WorkspaceFile::createDateOf(const QString& path) {
    if (const QByteArray bytes = bytesOf(path).value_or(QByteArray()); withoutForeignValues(bytes) != bytes)
        return decode(bytes).value_or(WorkspaceContent()).value(headerGroup).value(createDateKey).toString();

    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(headerGroup);
    return ini.value(createDateKey).toString();
}

QString WorkspaceFile::deviceName(const WorkspaceContent& content) {
    return content[headerGroup].value(deviceNameKey).toString();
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
    const std::optional<QByteArray> bytes = encode(content);
    const std::optional<WorkspaceContent> reread = bytes ? decode(*bytes) : std::nullopt;
    if (!reread)
        return std::nullopt;
    content[digestName][digestName] = digestOf(*reread);
    return content;
}

WorkspaceContent WorkspaceFile::withoutDigest(WorkspaceContent content) {
    content.remove(digestName);
    return content;
}

bool WorkspaceFile::matchesDigest(const WorkspaceContent& content) {
    return content[digestName].value(digestName).toString() == digestOf(content);
}
