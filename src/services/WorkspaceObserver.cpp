/*
 * Passes a widget's reads and writes to the store that WorkspaceSubject picks for it, within the
 * group mGroupName. The store is looked up anew for each call and may be null, so no pointer
 * outlives a change of workspace. The typed readers go through the virtual value() and leave the
 * conversion to StoredValue and StoredNumber, while hasValue() asks the store directly.
 */
#include "WorkspaceObserver.h"

#include "StoredNumber.h"
#include "WorkspaceSubject.h"

#include <QFileInfo>

// The derived part is already gone here, so the removal must not call loadSettings(), which is
// pure virtual.
WorkspaceObserver::~WorkspaceObserver() {
    if (mListed)
        WorkspaceSubject::mInstance.removeObserver(this);
}

void WorkspaceObserver::setValue(QAnyStringView key, const QVariant& value) {
    if (WorkspaceStore* open = store())
        open->setValue(mGroupName, key.toString(), value);
}

std::optional<QVariant> WorkspaceObserver::value(QAnyStringView key) const {
    const WorkspaceStore* open = store();
    // A present 0 and not a missing value, so the number readers do not use their fallback,
    // although hasValue() says false.
    if (!open)
        return QVariant(0);
    // The store returns an invalid value for a missing key and for a damaged one alike; only
    // contains() tells them apart.
    return open->contains(mGroupName, key.toString()) ? std::optional(open->value(mGroupName, key.toString()))
                                                      : std::nullopt;
}

bool WorkspaceObserver::hasValue(QAnyStringView key) const {
    const WorkspaceStore* open = store();
    return open && open->contains(mGroupName, key.toString());
}

void WorkspaceObserver::setValueIfAbsent(QAnyStringView key, const QVariant& value) {
    if (!hasValue(key))
        setValue(key, value);
}

// Overwrites values already stored under the default keys. Without a store nothing is written, yet
// the result is true.
bool WorkspaceObserver::initialiseGroup(Defaults defaults) {
    if (hasMarker())
        return false;
    setMarker();
    for (const auto& [key, value] : defaults)
        setValue(key, value);
    return true;
}

Stored<QStringList> WorkspaceObserver::storedTexts(QAnyStringView key) const {
    const std::optional<QVariant> stored = value(key);
    return stored ? StoredValue::texts(*stored) : QStringList();
}

Stored<bool> WorkspaceObserver::storedFlag(QAnyStringView key) const {
    const std::optional<QVariant> stored = value(key);
    return stored ? StoredValue::flag(*stored) : false;
}

Stored<QString> WorkspaceObserver::storedText(QAnyStringView key) const {
    const std::optional<QVariant> stored = value(key);
    return stored ? StoredValue::text(*stored) : QString();
}

Stored<QString> WorkspaceObserver::storedChoice(QAnyStringView key, const QStringList& choices) const {
    // A missing key is passed on as an invalid value, so it reads like a damaged one.
    return StoredValue::choice(value(key).value_or(QVariant()), choices);
}

int WorkspaceObserver::storedInt(QAnyStringView key, int minimum, int maximum, int fallback) const {
    return StoredNumber::toInt(value(key).value_or(QVariant()), minimum, maximum, fallback);
}

double WorkspaceObserver::storedDouble(QAnyStringView key, double minimum, double maximum, double fallback) const {
    return StoredNumber::toDouble(value(key).value_or(QVariant()), minimum, maximum, fallback);
}

double WorkspaceObserver::storedWhole(QAnyStringView key, double minimum, double maximum, double kept) const {
    // Gets the optional itself, so that a missing key stays distinct from an invalid value.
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
