#include "AppSettingsObserver.h"

#include "AppSettingsSubject.h"

#include <QSettings>

AppSettingsObserver::~AppSettingsObserver() {
    AppSettingsSubject::mInstance.removeObserver(this);
}

QVariant AppSettingsObserver::value(QAnyStringView key) const {
    return QSettings().value(key);
}
