#include "AutoStartManager.h"

#include "LoginItems.h"
#include "Platform.h"

#include <QCoreApplication>
#include <QDebug>

AutoStartManager& AutoStartManager::instance() {
    static AutoStartManager manager;
    return manager;
}

bool AutoStartManager::setAutoStart(bool enabled) {
    LoginItems& items = Platform::current().loginItems();
    const QString name = QCoreApplication::applicationName();
    const bool done = enabled ? items.add(name, QCoreApplication::applicationFilePath()) : items.remove(name);
    if (!done)
        qWarning("AutoStartManager::setAutoStart //failed to %s the log-in item", enabled ? "add" : "remove");
    return done;
}
