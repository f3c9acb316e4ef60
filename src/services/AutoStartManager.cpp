#include "AutoStartManager.h"

#include "LoginItems.h"
#include "Platform.h"
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDebug>

AutoStartManager& AutoStartManager::instance() {
    static AutoStartManager manager;
    return manager;
}

AutoStartManager::AutoStartManager() {
    SettingsStore::setTakenHandler([this] {
        if (!mDone)
            apply();
    });
}

bool AutoStartManager::setAutoStart(bool enabled) {
    mEnabled = enabled;
    return apply();
}

bool AutoStartManager::apply() {
    LoginItems& items = Platform::current().loginItems();
    const QString name = QCoreApplication::applicationName();
    const bool done = mEnabled ? items.add(name, QCoreApplication::applicationFilePath()) : items.remove(name);
    // Once until it is done, as it is asked again at each change of the settings.
    if (!done && mDone)
        qWarning("AutoStartManager::setAutoStart //failed to %s the log-in item", mEnabled ? "add" : "remove");
    mDone = done;
    return done;
}
