#include "SettingsStore.h"

#include "IniText.h"
#include "OwnFile.h"
#include "PlainFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <chrono>
#include <optional>
#include <utility>

using namespace std::chrono_literals;

namespace {

/// A drag changes a page's width with every step, and the store is written a few times a second at most.
constexpr auto gatheringTime = 250ms;

using Values = QVariantMap;

struct Store {
    bool isRead = false;
    bool writable = true;
    /// What this run sees: the file as last read or written, with the changes that wait to be written.
    Values values;
    /// The changes that wait to be written; a removed key has no value.
    QMap<QString, std::optional<QVariant>> changes;
    /// Whether the keys of the file go, those that another run gave it meanwhile too.
    bool cleared = false;
    bool scheduled = false;
    bool failing = false;
    std::function<void()> onFailure;
};

Store& store() {
    static Store theStore;
    return theStore;
}

/// What the file holds; nothing when it is there and cannot be read: no regular file, or larger than a store can be.
std::optional<Values> readFile() {
    const QFileInfo info(SettingsStore::path());
    if (!info.exists() && !info.isSymLink())
        return Values();
    QFile file;
    if (!PlainFile::open(file, info.filePath()))
        return std::nullopt;
    const QByteArray bytes = file.read(SettingsStore::largestStore + 1);
    if (file.error() != QFile::NoError)
        return std::nullopt;
    if (bytes.size() > SettingsStore::largestStore) {
        qWarning("SettingsStore //the settings store is damaged: larger than %lld kB",
                 SettingsStore::largestStore >> 10);
        return std::nullopt;
    }
    Values values;
    for (const auto& [group, keys] : IniText::read(bytes).asKeyValueRange()) {
        for (const auto& [key, value] : keys.asKeyValueRange())
            values.insert(group.isEmpty() ? key : group + '/' + key, value);
    }
    return values;
}

IniText::Groups groupsOf(const Values& values) {
    IniText::Groups groups;
    for (const auto& [path, value] : values.asKeyValueRange()) {
        const qsizetype slash = path.indexOf('/');
        groups[slash < 0 ? QString() : path.left(slash)].insert(path.mid(slash + 1), value);
    }
    return groups;
}

bool isSame(const QVariant& one, const QVariant& other) {
    return IniText::valueText(one) == IniText::valueText(other);
}

/// The file's values with this run's changes set in them. A value that the file holds as this run knows it keeps
/// the type that it was given here.
Values withChanges(Values values) {
    Store& kept = store();
    if (kept.cleared)
        values.clear();
    for (auto each = values.begin(); each != values.end(); ++each) {
        const auto known = kept.values.constFind(each.key());
        if (known != kept.values.cend() && isSame(*known, *each))
            *each = *known;
    }
    for (const auto& [key, change] : kept.changes.asKeyValueRange()) {
        if (change)
            values.insert(key, *change);
        else
            values.remove(key);
    }
    return values;
}

bool writeFile(const Values& values) {
    const std::optional<QByteArray> text = IniText::write(groupsOf(values), SettingsStore::largestStore);
    if (!text) {
        qWarning(
            "SettingsStore //the settings would be larger than %lld kB, which no store can be, and are not written",
            SettingsStore::largestStore >> 10);
        return false;
    }
    const QString path = SettingsStore::path();
    return QDir().mkpath(QFileInfo(path).absolutePath()) &&
           OwnFile::write(path, [&text](QIODevice& file) { return file.write(*text) == text->size(); });
}

void readIfUnread() {
    Store& kept = store();
    if (std::exchange(kept.isRead, true))
        return;
    kept.values = readFile().value_or(Values());
}

void schedule() {
    Store& kept = store();
    if (std::exchange(kept.scheduled, true) || !QCoreApplication::instance())
        return;
    static const bool flushesAtExit = [] {
        qAddPostRoutine([] { SettingsStore::sync(); });
        return true;
    }();
    Q_UNUSED(flushesAtExit);
    QTimer::singleShot(gatheringTime, QCoreApplication::instance(), [] { SettingsStore::sync(); });
}

void change(const QString& key, const std::optional<QVariant>& value) {
    Store& kept = store();
    kept.changes.insert(key, value);
    if (value)
        kept.values.insert(key, *value);
    else
        kept.values.remove(key);
    schedule();
}

} // namespace

QString SettingsStore::path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
           QCoreApplication::organizationName() + '/' + QCoreApplication::applicationName() + ".conf";
}

void SettingsStore::open(bool writable) {
    Store& kept = store();
    if (kept.isRead)
        sync();
    kept.writable = writable;
    kept.isRead = false;
    readIfUnread();
}

QVariant SettingsStore::value(const QString& key) {
    readIfUnread();
    return store().values.value(key);
}

bool SettingsStore::contains(const QString& key) {
    readIfUnread();
    return store().values.contains(key);
}

QStringList SettingsStore::allKeys() {
    readIfUnread();
    return store().values.keys();
}

void SettingsStore::setValue(const QString& key, const QVariant& value) {
    readIfUnread();
    const Values& values = store().values;
    if (const auto known = values.constFind(key); known == values.cend() || !isSame(*known, value))
        change(key, value);
}

void SettingsStore::remove(const QString& key) {
    readIfUnread();
    const QString below = key + '/';
    for (const QString& each : allKeys()) {
        if (each == key || each.startsWith(below))
            change(each, std::nullopt);
    }
}

void SettingsStore::clear() {
    readIfUnread();
    Store& kept = store();
    kept.values.clear();
    kept.changes.clear();
    kept.cleared = true;
    schedule();
}

bool SettingsStore::sync() {
    Store& kept = store();
    kept.scheduled = false;
    if (kept.changes.isEmpty() && !kept.cleared)
        return true;
    const Values values = withChanges(readFile().value_or(kept.values));
    const bool written = kept.writable && writeFile(values);
    if (written) {
        kept.values = values;
        kept.changes.clear();
        kept.cleared = false;
    }
    const bool startsFailing = !written && !kept.failing;
    kept.failing = !written;
    if (startsFailing) {
        qWarning().noquote() << "SettingsStore::sync //failed to write" << path();
        if (kept.onFailure)
            kept.onFailure();
    }
    return written;
}

void SettingsStore::setFailureHandler(std::function<void()> handler) {
    store().onFailure = std::move(handler);
}
