#include "AppSettingsSubject.h"

#include "IniText.h"
#include "InterfaceScale.h"
#include "LastSent.h"
#include "OwnFile.h"
#include "PlainFile.h"
#include "StoredNumber.h"
#include "StoredValue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLibraryInfo>
#include <QLocale>
#include <QLockFile>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include <unistd.h>

namespace {

/// Raising this resets every user's settings once.
constexpr int settingsGeneration = 6;

constexpr Language defaultLanguage = Language::English;
constexpr double defaultScaleFactor = 1.5;

/// The flags of the settings, with their defaults.
constexpr std::pair<const char*, bool> flagDefaults[] = {
    {"FollowSystemScale", false},
    {"AutoStartOnBoot", false},
    {"AutoCheckForUpdates", true},
    {"AutoSaveWorkspace", true},
};

/// The language as a choice of the store: one of the names, white space around it aside.
std::optional<Language> storedLanguage(const QVariant& stored) {
    const std::optional<QString> name =
        StoredValue::choice(stored, {languageName(Language::English), languageName(Language::Chinese)});
    return name ? languageNamed(*name) : std::nullopt;
}

// A stored scale below the list's smallest reads as that: the windows' layouts hold together no smaller. Above the
// list, it stays a window that can be shown.
constexpr double smallestScaleFactor = InterfaceScale::steps.front();
constexpr double largestScaleFactor = 8;

/// Gives Qt's own texts, those of its file dialogs and edit menus, the program's language: the program's texts are
/// its own, and only Qt's need a translation, which Qt ships for Chinese.
void translateQt(Language language) {
    static QPointer<QTranslator> chinese; // a child of the application
    if (!QCoreApplication::instance() || (language == Language::Chinese) == !chinese.isNull())
        return;
    if (chinese) {
        delete chinese;
        return;
    }

    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        chinese = translator;
        return;
    }
    delete translator;
    static bool warned = false;
    if (!std::exchange(warned, true))
        qWarning("AppSettingsSubject::changeLanguage //found no Chinese texts for Qt's dialogs");
}

// The store is the file that QSettings would keep, in its own dialect, but read without QSettings' decoder.
//
// QSettings writes its file through a link, into whatever the link leads to, which may be anybody's file, and reads it
// again whenever it has changed, so that a FIFO put in its place would block the console for good. So QSettings keeps
// a copy of the store in a folder of this run's own, and each write of that copy is given to the store as every file
// of the program's own is written, a link replaced and never written through. The store itself is read once, at the
// start; the organisation's, which QSettings reads after ours and never writes, is copied too.

/// A real store holds a few kilobytes. A huge one is damaged, and reading it whole would take the memory and the
/// moment that the console needs: it reads as empty, so that every key takes its default.
constexpr qint64 largestStore = 16 * 1024 * 1024;

QString settingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/';
}

/// Where the store lies, under the settings folder or the copy's.
QString storePath(const QString& folder = settingsFolder()) {
    return folder + QCoreApplication::organizationName() + '/' + QCoreApplication::applicationName() + ".conf";
}

QString organisationStorePath(const QString& folder = settingsFolder()) {
    return folder + QCoreApplication::organizationName() + ".conf";
}

using PlainFile::Folder;
using PlainFile::Link;

/// What is read of the store at the start. A FIFO would block the read for good, and a device need never end. A link
/// is followed, as the user may keep the file elsewhere, and one that leads nowhere is a store that is missing.
const PlainFile::Rule storeRule{Folder::TakesThePlace, Link::KeptToAFile,
                                "AppSettingsSubject::init //the settings store"};
const PlainFile::Rule organisationStoreRule{Folder::Harmless, Link::KeptToAFile,
                                            "AppSettingsSubject::init //the organisation's settings store"};

/// The run's copy of the store, which QSettings reads and writes.
struct StoreCopy {
    std::unique_ptr<QTemporaryDir> folder;
    /// Held for as long as the run lasts, so that a later run tells a copy that a killed run left.
    std::unique_ptr<QLockFile> held;
    QString path;
    /// Where each write of the copy goes too; empty when the store cannot be used as it is.
    QString store;
};
StoreCopy storeCopy;

bool isCopy(const QIODevice& device) {
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    return file && !storeCopy.path.isEmpty() &&
           QDir::cleanPath(QFileInfo(file->fileName()).absoluteFilePath()) == storeCopy.path;
}

/// Gives the store what QSettings writes into its copy. A store that refuses it is told of once in the log: the run
/// keeps the change, and the next write offers the store the whole again.
bool giveToStore(const QByteArray& bytes) {
    if (QDir().mkpath(QFileInfo(storeCopy.store).absolutePath()) &&
        OwnFile::write(storeCopy.store, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }))
        return true;
    static std::atomic<bool> warned = false; // QSettings may write on any thread
    if (!warned.exchange(true))
        qWarning("AppSettingsSubject //the settings store cannot be written: this run keeps its changes, and offers "
                 "them to the store again with each later change");
    return false;
}

/// What a store holds; nothing when it is too large to be a real one.
std::optional<QByteArray> readWhole(QIODevice& device) {
    QByteArray bytes = device.read(largestStore + 1);
    if (bytes.size() <= largestStore)
        return bytes;
    qWarning("AppSettingsSubject //the settings store is damaged: larger than 16 MB");
    return std::nullopt;
}

bool readStore(QIODevice& device, QSettings::SettingsMap& settings) {
    const std::optional<QByteArray> bytes = readWhole(device);
    if (!bytes)
        return true;
    for (const auto& [group, values] : IniText::read(*bytes).asKeyValueRange()) {
        for (const auto& [key, value] : values.asKeyValueRange())
            settings.insert(group.isEmpty() ? key : group + '/' + key, value);
    }
    return true;
}

bool writeStore(QIODevice& device, const QSettings::SettingsMap& settings) {
    IniText::Groups groups;
    for (const auto& [path, value] : settings.asKeyValueRange()) {
        const qsizetype slash = path.indexOf('/');
        groups[slash < 0 ? QString() : path.left(slash)].insert(path.mid(slash + 1), value);
    }
    const std::optional<QByteArray> bytes = IniText::write(groups);
    if (!bytes || device.write(*bytes) != bytes->size())
        return false;
    // Not committed either when the store refuses it, so that QSettings keeps the change as one still to be written.
    return !isCopy(device) || storeCopy.store.isEmpty() || giveToStore(*bytes);
}

/// The user's choice of a scale, which the main window's screen may not take.
double chosenScale() {
    return StoredNumber::toDouble(QSettings().value("ScaleFactor"), smallestScaleFactor, largestScaleFactor,
                                  defaultScaleFactor);
}

/// Whether a QSettings may read the store.
bool isStoreReadable() {
    return storeCopy.folder || (PlainFile::isClear(storePath(), storeRule) &&
                                PlainFile::isClear(organisationStorePath(), organisationStoreRule));
}

/// Gives the copy what can be read of a store: nothing when the store is missing, damaged or no file.
void copyStore(const QString& copy, const QString& store, const PlainFile::Rule& rule) {
    QFile file;
    if (!PlainFile::isClear(store, rule) || !PlainFile::open(file, store))
        return;
    const std::optional<QByteArray> bytes = readWhole(file);
    if (!bytes)
        return;
    if (!QDir().mkpath(QFileInfo(copy).absolutePath()) ||
        !OwnFile::write(copy, [&bytes](QIODevice& into) { return into.write(*bytes) == bytes->size(); }))
        qWarning("AppSettingsSubject::init //the copy of the settings store cannot be written: this run starts from "
                 "the defaults");
}

constexpr char copyFolderPattern[] = "settings-XXXXXX";
constexpr char heldName[] = "run.lock";

/// Removes the copies that killed runs left: this user's folders of the copy's name whose lock no live process holds,
/// and which have not changed for a while, so that a run that has just made its folder keeps it.
void removeLeftCopies(const QDir& parent) {
    using namespace std::chrono_literals;
    constexpr auto settled = 60s;
    const QDateTime now = QDateTime::currentDateTime();
    const QString pattern = QString(copyFolderPattern).replace('X', '?');
    for (const QFileInfo& folder :
         parent.entryInfoList({pattern}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (folder.ownerId() != ::getuid() || folder.lastModified().secsTo(now) < settled.count())
            continue;
        QDir copy(folder.absoluteFilePath());
        QLockFile held(copy.filePath(heldName));
        held.setStaleLockTime(0); // stale only when its process is gone
        if (!held.tryLock(0))
            continue;
        held.unlock();
        copy.removeRecursively();
    }
}

/// A folder of the run's own, held while the run lasts: in the runtime folder, which only this user may enter, or
/// else the temporary one.
StoreCopy makeCopyFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    for (const QString& parent : {runtime, QDir::tempPath()}) {
        if (parent.isEmpty())
            continue;
        removeLeftCopies(QDir(parent));
        auto folder = std::make_unique<QTemporaryDir>(parent + '/' + copyFolderPattern);
        if (!folder->isValid())
            continue;
        auto held = std::make_unique<QLockFile>(QDir(folder->path()).filePath(heldName));
        if (held->tryLock(0))
            return {std::move(folder), std::move(held), {}, {}};
    }
    return {};
}

/// What surely is no file gives up the store's name, a link and not what it names. A folder in the store's place is
/// never removed, nor is what cannot be looked at; the run then keeps its changes for itself. QSettings is then given
/// a copy of what can be read of the stores.
void makeStoreCopy() {
    // Each is tried, so that what can be cleared is.
    const bool cleared[] = {
        PlainFile::clearPlace(storePath(), storeRule),
        PlainFile::clearPlace(organisationStorePath(), organisationStoreRule),
    };
    StoreCopy made = makeCopyFolder();
    if (!made.folder) {
        // Never so in a console, whose single-instance guard needs the runtime folder.
        qWarning("AppSettingsSubject::init //there is no folder for a copy of the settings store: QSettings works on "
                 "the store itself");
        return;
    }
    const QString copyFolder = made.folder->path() + '/';
    copyStore(storePath(copyFolder), storePath(), storeRule);
    copyStore(organisationStorePath(copyFolder), organisationStorePath(), organisationStoreRule);
    QSettings::setPath(QSettings::defaultFormat(), QSettings::UserScope, copyFolder);
    const bool usable = std::ranges::all_of(cleared, std::identity());
    made.path = QDir::cleanPath(storePath(copyFolder));
    made.store = usable ? storePath() : QString();
    storeCopy = std::move(made);
    if (!usable)
        qWarning("AppSettingsSubject::init //the settings store cannot be used as it is: this run starts from what "
                 "can be read of it, and keeps its changes for itself");
}

} // namespace

AppSettingsSubject AppSettingsSubject::mInstance;

AppSettingsSubject::AppSettingsSubject() {
    QCoreApplication::setOrganizationName("QUARLIN");
    QCoreApplication::setApplicationName("QUARLIN Consolair");
    QSettings::setDefaultFormat(QSettings::registerFormat("conf", readStore, writeStore));
}

void AppSettingsSubject::init() {
    makeStoreCopy();
    QSettings settings;
    // A generation that is no number is an old one.
    if (StoredValue::number(settings.value("ResetFlag")) != settingsGeneration) {
        settings.clear();
        settings.setValue("ResetFlag", settingsGeneration);
    }

    // A damaged value reads as invalid. A flag that is no flag and a language that is none of the two take their
    // defaults too, as a missing key does.
    if (!settings.value("ScaleFactor").isValid())
        settings.setValue("ScaleFactor", defaultScaleFactor);
    if (!storedLanguage(settings.value("Language")))
        settings.setValue("Language", languageName(defaultLanguage));
    for (const auto& [key, initial] : flagDefaults) {
        if (!StoredValue::flag(settings.value(key)))
            settings.setValue(key, initial);
    }
    translateQt(language());
}

Language AppSettingsSubject::language() {
    if (!isStoreReadable())
        return defaultLanguage;
    return storedLanguage(QSettings().value("Language")).value_or(defaultLanguage);
}

bool AppSettingsSubject::flag(const char* key) {
    const auto* const entry = std::find_if(std::begin(flagDefaults), std::end(flagDefaults),
                                           [key](const auto& each) { return qstrcmp(each.first, key) == 0; });
    const bool initial = entry != std::end(flagDefaults) && entry->second;
    if (!isStoreReadable())
        return initial;
    return StoredValue::flag(QSettings().value(key)).value_or(initial);
}

double AppSettingsSubject::scaleFactor() {
    return mInstance.mScaleFitOwner ? mInstance.mScaleInUse : chosenScale();
}

bool AppSettingsSubject::fits(double factor) const {
    return !mScaleFitOwner || mScaleFit(factor);
}

double AppSettingsSubject::fitted(double choice) const {
    if (fits(choice))
        return choice;
    double inUse = std::min(choice, InterfaceScale::steps.front());
    for (const double step : InterfaceScale::steps) {
        if (step < choice && fits(step))
            inUse = step;
    }
    return inUse;
}

bool AppSettingsSubject::takesScale(double factor) const {
    return factor <= InterfaceScale::steps.front() || fits(factor);
}

std::optional<double> AppSettingsSubject::largestScale() const {
    std::optional<double> largest;
    for (const double step : InterfaceScale::steps) {
        if (fits(step))
            largest = step;
    }
    return largest;
}

void AppSettingsSubject::fitScale(const QObject& owner, const ScaleFit& fits) {
    const double before = scaleFactor();
    mScaleFitOwner = &owner;
    mScaleFit = fits;
    mScaleInUse = fitted(chosenScale());
    if (mScaleInUse != before)
        broadcast("ScaleFactor", numberText(mScaleInUse));
}

AppSettingsSubject& AppSettingsSubject::addObserver(AppSettingsObserver* observer) {
    mObservers.add(observer);
    return *this;
}

AppSettingsSubject& AppSettingsSubject::addObserverList(const QList<AppSettingsObserver*>& observers) {
    for (AppSettingsObserver* observer : observers)
        addObserver(observer);
    return *this;
}

AppSettingsSubject& AppSettingsSubject::removeObserver(AppSettingsObserver* observer) {
    mObservers.remove(observer);
    return *this;
}

AppSettingsSubject& AppSettingsSubject::removeObserverAll() {
    mObservers.clear();
    return *this;
}

void AppSettingsSubject::changeLanguage(const QString& language) {
    change("Language", language);
}

void AppSettingsSubject::changeScaleFactor(const QString& factor) {
    change("ScaleFactor", factor);
}

void AppSettingsSubject::announceScaleFactor() {
    change("ScaleFactor", QSettings().value("ScaleFactor").toString());
}

/// A scale is announced as the one that is then in use.
void AppSettingsSubject::change(const QString& key, const QString& value) {
    QSettings().setValue(key, value);
    if (key == u"Language") {
        translateQt(language());
        broadcast(key, value);
        return;
    }
    if (mScaleFitOwner)
        mScaleInUse = fitted(chosenScale());
    broadcast(key, numberText(scaleFactor()));
}

/// Announces "ModifyLanguage" or "ModifyScaleFactor", then brackets the observers' work with "ChangeLanguage" or
/// "ChangeScaleFactor".
void AppSettingsSubject::broadcast(const QString& key, const QString& value) {
    emit attributeChanged("AppSettings", "Modify" + key, value);
    emit attributeChanged("AppSettings", "Change" + key, "1");
    mObservers.forEach([&](AppSettingsObserver& observer) { observer.AppSettingsChanged({}, key, value); });
    emit attributeChanged("AppSettings", "Change" + key, "0");
}
