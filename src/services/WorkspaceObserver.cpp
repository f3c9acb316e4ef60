#include "WorkspaceObserver.h"

#include "StoredNumber.h"
#include "WorkspaceSubject.h"

#include <QFileInfo>

WorkspaceObserver::~WorkspaceObserver() {
    if (mListed)
        WorkspaceSubject::mInstance.removeObserver(this);
}

void WorkspaceObserver::setValue(QAnyStringView key, const QVariant& value) {
    if (WorkspaceStore* open = store())
        open->setValue(mGroupName, key.toString(), value);
}

QVariant WorkspaceObserver::value(QAnyStringView key) const {
    const WorkspaceStore* open = store();
    return open ? open->value(mGroupName, key.toString()) : QVariant(0);
}

bool WorkspaceObserver::hasValue(QAnyStringView key) const {
    const WorkspaceStore* open = store();
    return open && open->contains(mGroupName, key.toString());
}

void WorkspaceObserver::setValueIfAbsent(QAnyStringView key, const QVariant& value) {
    if (!hasValue(key))
        setValue(key, value);
}

bool WorkspaceObserver::initialiseGroup(Defaults defaults) {
    if (hasMarker())
        return false;
    setMarker();
    for (const auto& [key, value] : defaults)
        setValue(key, value);
    return true;
}

Stored<QStringList> WorkspaceObserver::storedTexts(QAnyStringView key) const {
    const QVariant stored = value(key);
    return stored.isValid() ? StoredValue::texts(stored) : QStringList();
}

Stored<bool> WorkspaceObserver::storedFlag(QAnyStringView key) const {
    const QVariant stored = value(key);
    return stored.isValid() ? StoredValue::flag(stored) : false;
}

Stored<QString> WorkspaceObserver::storedText(QAnyStringView key) const {
    const QVariant stored = value(key);
    return stored.isValid() ? StoredValue::text(stored) : QString();
}

Stored<QString> WorkspaceObserver::storedChoice(QAnyStringView key, const QStringList& choices) const {
    return StoredValue::choice(value(key), choices);
}

int WorkspaceObserver::storedInt(QAnyStringView key, int minimum, int maximum, int fallback) const {
    return StoredNumber::toInt(value(key), minimum, maximum, fallback);
}

double WorkspaceObserver::storedDouble(QAnyStringView key, double minimum, double maximum, double fallback) const {
    return StoredNumber::toDouble(value(key), minimum, maximum, fallback);
}

double WorkspaceObserver::storedWhole(QAnyStringView key, double minimum, double maximum, double kept) const {
    return StoredNumber::toWhole(value(key), minimum, maximum, kept);
}

bool WorkspaceObserver::holdsNoNumber(QAnyStringView key) const {
    return StoredNumber::isNoNumber(value(key));
}

QString WorkspaceObserver::workspaceFolder() const {
    const WorkspaceStore* open = store();
    return open ? QFileInfo(open->fileName()).absolutePath() : QString();
}

WorkspaceStore* WorkspaceObserver::store() const {
    return WorkspaceSubject::mInstance.storeFor(*this);
}
