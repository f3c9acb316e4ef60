#include "AppSettingsSubject.h"

#include "StoredNumber.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

/// Raising this resets every user's settings once.
constexpr int settingsGeneration = 6;

constexpr Language defaultLanguage = Language::English;
constexpr double defaultScaleFactor = 1.5;

// Well outside what the settings page offers, and still a window that can be shown.
constexpr double smallestScaleFactor = 0.25;
constexpr double largestScaleFactor = 8;

} // namespace

AppSettingsSubject AppSettingsSubject::mInstance;

AppSettingsSubject::AppSettingsSubject() {
    QCoreApplication::setOrganizationName("QUARLIN");
    QCoreApplication::setApplicationName("QUARLIN Consolair");
}

void AppSettingsSubject::init() {
    QSettings settings;
    if (settings.value("ResetFlag").toInt() != settingsGeneration) {
        settings.clear();
        settings.setValue("ResetFlag", settingsGeneration);
    }

    const std::pair<const char*, QVariant> defaults[] = {
        {"Language", languageName(defaultLanguage)},
        {"ScaleFactor", defaultScaleFactor},
        {"FollowSystemScale", false},
        {"AutoStartOnBoot", false},
        {"AutoCheckForUpdates", true},
        {"AutoSaveWorkspace", true},
    };
    for (const auto& [key, value] : defaults) {
        if (!settings.contains(key))
            settings.setValue(key, value);
    }
}

Language AppSettingsSubject::language() {
    return languageNamed(QSettings().value("Language").toString()).value_or(defaultLanguage);
}

double AppSettingsSubject::scaleFactor() {
    return StoredNumber::toDouble(QSettings().value("ScaleFactor"), smallestScaleFactor, largestScaleFactor,
                                  defaultScaleFactor);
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

/// Announces "ModifyLanguage" or "ModifyScaleFactor", then brackets the observers' work with "ChangeLanguage" or
/// "ChangeScaleFactor".
void AppSettingsSubject::change(const QString& key, const QString& value) {
    QSettings().setValue(key, value);
    emit attributeChanged("AppSettings", "Modify" + key, value);
    emit attributeChanged("AppSettings", "Change" + key, "1");
    mObservers.forEach([&](AppSettingsObserver& observer) { observer.AppSettingsChanged({}, key, value); });
    emit attributeChanged("AppSettings", "Change" + key, "0");
}
