/*
 * Takes an observer off the subject's list as it dies, and reads settings from the store.
 */
#include "AppSettingsObserver.h"

#include "AppSettingsSubject.h"
#include "SettingsStore.h"

AppSettingsObserver::~AppSettingsObserver() {
    AppSettingsSubject::mInstance.removeObserver(this);
}

QVariant AppSettingsObserver::value(QAnyStringView key) const {
    return SettingsStore::value(key.toString());
}
