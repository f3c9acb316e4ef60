#include "AppSettingsSubject.h"

#include "IniText.h"
#include "InterfaceScale.h"
#include "LastSent.h"
#include "PlainFile.h"
#include "SettingsStore.h"
#include "StoredNumber.h"
#include "StoredValue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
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

/// What stands in the store's place is read only when it is a file or a link to one. A FIFO would block the read for
/// good, and a device need never end, so anything else gives up the name at the start; a folder keeps it.
const PlainFile::Rule storeRule{PlainFile::Folder::TakesThePlace, PlainFile::Link::KeptToAFile,
                                "AppSettingsSubject::init //the settings store"};

/// The user's choice of a scale, which the main window's screen may not take.
double chosenScale() {
    return StoredNumber::toDouble(SettingsStore::value("ScaleFactor"), smallestScaleFactor, largestScaleFactor,
                                  defaultScaleFactor);
}

} // namespace

AppSettingsSubject AppSettingsSubject::mInstance;

AppSettingsSubject::AppSettingsSubject() {
    QCoreApplication::setOrganizationName("QUARLIN");
    QCoreApplication::setApplicationName("QUARLIN Consolair");
}

void AppSettingsSubject::init() {
    // A folder in the store's place is never removed, nor is what cannot be looked at.
    const bool usable = PlainFile::clearPlace(SettingsStore::path(), storeRule);
    if (!usable)
        qWarning("AppSettingsSubject::init //the settings store cannot be used as it is: this run starts from what "
                 "can be read of it, and keeps its changes for itself");
    SettingsStore::open(usable);
    SettingsStore::setFailureHandler([this] { emit storeRefused(); });

    // A generation that is no number is an old one.
    if (StoredValue::number(SettingsStore::value("ResetFlag")) != settingsGeneration) {
        SettingsStore::clear();
        SettingsStore::setValue("ResetFlag", settingsGeneration);
    }

    // A damaged value reads as invalid. A flag that is no flag and a language that is none of the two take their
    // defaults too, as a missing key does.
    if (IniText::isDamaged(SettingsStore::value("ScaleFactor")))
        SettingsStore::setValue("ScaleFactor", defaultScaleFactor);
    if (!storedLanguage(SettingsStore::value("Language")))
        SettingsStore::setValue("Language", languageName(defaultLanguage));
    for (const auto& [key, initial] : flagDefaults) {
        if (!StoredValue::flag(SettingsStore::value(key)))
            SettingsStore::setValue(key, initial);
    }
    // What a first start fills in is on the disk before any window opens.
    SettingsStore::sync();
    translateQt(language());
}

Language AppSettingsSubject::language() {
    return storedLanguage(SettingsStore::value("Language")).value_or(defaultLanguage);
}

bool AppSettingsSubject::flag(const char* key) {
    const auto* const entry = std::find_if(std::begin(flagDefaults), std::end(flagDefaults),
                                           [key](const auto& each) { return qstrcmp(each.first, key) == 0; });
    const bool initial = entry != std::end(flagDefaults) && entry->second;
    return StoredValue::flag(SettingsStore::value(key)).value_or(initial);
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
    change("ScaleFactor", SettingsStore::value("ScaleFactor").toString());
}

/// A scale is announced as the one that is then in use.
void AppSettingsSubject::change(const QString& key, const QString& value) {
    SettingsStore::setValue(key, value);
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
