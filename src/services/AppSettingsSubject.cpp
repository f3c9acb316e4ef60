#include "AppSettingsSubject.h"

#include "IniText.h"
#include "InterfaceScale.h"
#include "LastSent.h"
#include "OwnFile.h"
#include "PlainFile.h"
#include "StoredNumber.h"
#include "StoredValue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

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

// Well outside what the settings page offers, and still a window that can be shown.
constexpr double smallestScaleFactor = 0.25;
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

/// A real store holds a few kilobytes. A huge one is damaged, and reading it whole would take the memory and the
/// moment that the console needs: it reads as empty, so that every key takes its default.
constexpr qint64 largestStore = 16 * 1024 * 1024;

bool readStore(QIODevice& device, QSettings::SettingsMap& settings) {
    const QByteArray bytes = device.read(largestStore + 1);
    if (bytes.size() > largestStore) {
        qWarning("AppSettingsSubject::readStore //the settings store is damaged: larger than 16 MB");
        return true;
    }
    for (const auto& [group, values] : IniText::read(bytes).asKeyValueRange()) {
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
    return bytes && device.write(*bytes) == bytes->size();
}

QString settingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/';
}

/// Where QSettings keeps the store, worked out without a QSettings, which would open it.
QString storePath() {
    return settingsFolder() + QCoreApplication::organizationName() + '/' + QCoreApplication::applicationName() +
           ".conf";
}

/// The store of every program of the organisation, which QSettings reads after ours, and never writes.
QString organisationStorePath() {
    return settingsFolder() + QCoreApplication::organizationName() + ".conf";
}

using PlainFile::Folder;
using PlainFile::Link;

/// What QSettings opens before it has read a value. A FIFO would block it for good, and a device need never end. A
/// link is followed, as QSettings follows it, and one that leads nowhere is a store that is missing.
const PlainFile::Rule storeRule{Folder::TakesThePlace, Link::KeptToAFile,
                                "AppSettingsSubject::init //the settings store"};
const PlainFile::Rule organisationStoreRule{Folder::Harmless, Link::KeptToAFile,
                                            "AppSettingsSubject::init //the organisation's settings store"};
/// What QSettings opens as it writes: its lock of the store, and the lock it takes to remove the first when it was
/// left by a process that died. Reading a FIFO there to learn whose lock it is would block, and a folder would never
/// be taken, so that QSettings would wait for it for good.
const PlainFile::Rule lockRule{Folder::SetAside, Link::Removed, "AppSettingsSubject::init //the settings store's lock"};

/// The user's choice of a scale, which the main window's screen may not take.
double chosenScale() {
    return StoredNumber::toDouble(QSettings().value("ScaleFactor"), smallestScaleFactor, largestScaleFactor,
                                  defaultScaleFactor);
}

/// Set once the store of this run is kept in a folder of its own.
bool storeMoved = false;

/// Whether a QSettings may read the store.
bool isStoreReadable() {
    return storeMoved || (PlainFile::isClear(storePath(), storeRule) &&
                          PlainFile::isClear(organisationStorePath(), organisationStoreRule));
}

/// Gives the store of this run, kept elsewhere, what can be read of the stores.
void startFromWhatCanBeRead(const QString& folder) {
    const QString ownStore =
        folder + '/' + QCoreApplication::organizationName() + '/' + QCoreApplication::applicationName() + ".conf";
    if (PlainFile::isClear(storePath(), storeRule) && QDir().mkpath(QFileInfo(ownStore).absolutePath()))
        OwnFile::replaceWithCopy(ownStore, storePath());
    if (PlainFile::isClear(organisationStorePath(), organisationStoreRule))
        OwnFile::replaceWithCopy(folder + '/' + QCoreApplication::organizationName() + ".conf",
                                 organisationStorePath());
}

/// Qt writes the store through a link, into whatever the link leads to, which may be anybody's file. So a link that
/// leads out of the store's folder is read once and gives way to a file of the store's own, as every file of the
/// program's own is written. Returns whether the store is no such link now.
bool ownStore() {
    const QString path = storePath();
    if (!QFileInfo(path).isSymLink() || OwnFile::isOwn(path))
        return true;
    if (OwnFile::replaceWithCopy(path, path))
        return true;
    qWarning("AppSettingsSubject::init //the settings store is a link that cannot be replaced by a file");
    return false;
}

/// What surely is no file gives up the store's name, a link and not what it names. A folder in the store's place is
/// never removed, nor is what cannot be looked at; the run then keeps its store elsewhere.
void makeRoomForStore() {
    if (storeMoved)
        return;
    const QString lock = storePath() + ".lock";
    // Each is tried, so that what can be cleared is.
    const bool cleared[] = {
        PlainFile::clearPlace(storePath(), storeRule),
        PlainFile::clearPlace(organisationStorePath(), organisationStoreRule),
        PlainFile::clearPlace(lock, lockRule),
        PlainFile::clearRemovalLocks(lock, lockRule),
    };
    if (std::ranges::all_of(cleared, std::identity()) && ownStore())
        return;
    static const QTemporaryDir elsewhere;
    startFromWhatCanBeRead(elsewhere.path());
    QSettings::setPath(QSettings::defaultFormat(), QSettings::UserScope, elsewhere.path());
    storeMoved = true;
    qWarning("AppSettingsSubject::init //the settings store, or a file of Qt's beside it, cannot be used as it is: "
             "this run starts from what can be read of it, and keeps its changes for itself");
}

} // namespace

AppSettingsSubject AppSettingsSubject::mInstance;

AppSettingsSubject::AppSettingsSubject() {
    QCoreApplication::setOrganizationName("QUARLIN");
    QCoreApplication::setApplicationName("QUARLIN Consolair");
    QSettings::setDefaultFormat(QSettings::registerFormat("conf", readStore, writeStore));
}

void AppSettingsSubject::init() {
    makeRoomForStore();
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
