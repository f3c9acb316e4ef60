#include "SettingsStore.h"

#include "IniText.h"
#include "OwnFile.h"
#include "PlainFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

/// A drag changes a page's width with every step, and the store is written a few times a second at most.
constexpr auto gatheringTime = 250ms;

/// Another run holds the store's lock while it reads and writes a file of a few hundred bytes, which takes a moment
/// unless its disk is stuck; the GUI thread is not to wait for good.
constexpr auto lockPatience = 2s;
constexpr auto lockPause = 5ms;

using Values = QVariantMap;

/// Keeps the other runs of this user from writing the store between this run's reading it and its writing it whole,
/// where one of the two would lose the other's change. It is what Qt's settings class did: a lock file beside the
/// store, its name with ".lock" added, held around exactly these steps, and gone afterwards.
///
/// The lock is the kernel's (flock) on that file, so it ends with the process that holds it: a run that is killed
/// leaves at most the file, which the next write takes as it is. Qt's own lock file holds the same kernel lock while
/// its owner lives, so a program that writes the store through Qt's class and this one keep out of each other's way
/// too, and a file that such a program left as it died is taken over like ours. The file is never followed: a link,
/// a FIFO or anything else that is no file gives up the name, and a folder is moved aside whole, as at the guard.
class StoreLock {
public:
    explicit StoreLock(const QString& path) : mName(QFile::encodeName(path)) {
        const QDeadlineTimer deadline(lockPatience);
        while (!take() && !mRefused && !deadline.hasExpired())
            std::this_thread::sleep_for(lockPause);
        if (!isHeld())
            qWarning().noquote() << "SettingsStore::sync //the store's lock cannot be taken:"
                                 << (mRefused ? mWhy : QStringLiteral("another run holds it")) << path;
    }
    ~StoreLock() {
        if (!isHeld())
            return;
        // Removed while it is held, so that whoever opened it meanwhile finds it gone once it has the lock, and
        // takes the next one.
        ::unlink(mName.constData());
        ::close(mDescriptor);
    }
    Q_DISABLE_COPY_MOVE(StoreLock)

    bool isHeld() const { return mDescriptor >= 0; }

private:
    bool take() {
        static constexpr PlainFile::Rule rule{PlainFile::Folder::SetAside, PlainFile::Link::Removed,
                                              "SettingsStore::sync //the store's lock"};
        if (!PlainFile::clearPlace(QFile::decodeName(mName), rule))
            return refuse(QStringLiteral("what stands in its place cannot be cleared away"));
        const int descriptor =
            ::open(mName.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            // A link put in its place since it was cleared goes at the next attempt.
            return errno == ELOOP ? false : refuse(qt_error_string(errno));
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(descriptor);
            return error == EWOULDBLOCK || error == EINTR ? false : refuse(qt_error_string(error));
        }
        // The file that was locked may have been removed by the run that held it, or replaced, meanwhile.
        struct stat locked {};
        struct stat named {};
        if (fstat(descriptor, &locked) != 0 || lstat(mName.constData(), &named) != 0 || !S_ISREG(locked.st_mode) ||
            locked.st_dev != named.st_dev || locked.st_ino != named.st_ino) {
            ::close(descriptor);
            return false;
        }
        mDescriptor = descriptor;
        return true;
    }

    bool refuse(const QString& why) {
        mRefused = true;
        mWhy = why;
        return false;
    }

    QByteArray mName;
    int mDescriptor = -1;
    bool mRefused = false;
    QString mWhy;
};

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
    std::function<void()> onTaken;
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
    return OwnFile::write(SettingsStore::path(),
                          [&text](QIODevice& file) { return file.write(*text) == text->size(); });
}

/// Reads the file again, sets this run's changes in it and writes it whole, while no other run writes it. Returns
/// what the file then holds.
std::optional<Values> writeChanges() {
    const QString path = SettingsStore::path();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return std::nullopt;
    const StoreLock lock(path + ".lock");
    if (!lock.isHeld())
        return std::nullopt;
    Values values = withChanges(readFile().value_or(store().values));
    if (!writeFile(values))
        return std::nullopt;
    return values;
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
    const std::optional<Values> values = kept.writable ? writeChanges() : std::nullopt;
    const bool written = values.has_value();
    if (written) {
        kept.values = *values;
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
    if (written && kept.onTaken)
        kept.onTaken();
    return written;
}

void SettingsStore::setFailureHandler(std::function<void()> handler) {
    store().onFailure = std::move(handler);
}

void SettingsStore::setTakenHandler(std::function<void()> handler) {
    store().onTaken = std::move(handler);
}
