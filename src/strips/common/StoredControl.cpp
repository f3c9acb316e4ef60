#include "StoredControl.h"

#include "ValueControl.h"
#include "WorkspaceObserver.h"

#include <QList>

namespace {

/// Every piece that exists, so that those of the open workspace can be found.
QList<const StoredControl*>& allPieces() {
    static QList<const StoredControl*> pieces;
    return pieces;
}

} // namespace

StoredControl::StoredControl(WorkspaceObserver& group, ValueControl& control, const QString& key)
    : StoredControl(group, control, [key](const QString&) { return key; },
                    {.all = [] { return QStringList{QString()}; }, .shown = [] { return QString(); }}) {}

StoredControl::StoredControl(WorkspaceObserver& group, ValueControl& control, KeyIn keyIn, Settings settings)
    : mGroup(group), mControl(control), mKeyIn(std::move(keyIn)), mSettings(std::move(settings)),
      mReading([this](const QString& key) { return mGroup.storedWholeFor(key, mControl); }) {
    allPieces().append(this);
}

StoredControl::~StoredControl() {
    allPieces().removeOne(this);
}

StoredControl& StoredControl::readAs(Reading reading) {
    mReading = std::move(reading);
    return *this;
}

StoredControl& StoredControl::whenForgotten(std::function<void()> tell) {
    mTellForgotten = std::move(tell);
    return *this;
}

bool StoredControl::knowsKey(const QString& key) const {
    return key.isEmpty() || !mGroup.holdsNoNumber(key);
}

std::optional<float> StoredControl::storedIn(const QString& setting) const {
    const QString key = keyIn(setting);
    if (!knowsKey(key))
        return std::nullopt;
    return key.isEmpty() ? 0.F : mReading(key);
}

std::optional<float> StoredControl::restore() const {
    const std::optional<float> stored = storedIn(mSettings.shown());
    if (stored)
        mControl.setValue(*stored);
    else
        mControl.setUnknown();
    return stored;
}

void StoredControl::forget() const {
    for (const QString& setting : mSettings.all()) {
        if (const QString key = keyIn(setting); !key.isEmpty())
            mGroup.setValue(key, QVariant());
    }
    mControl.setUnknown();
    if (mTellForgotten)
        mTellForgotten();
}

void StoredControl::forgetAllListed() {
    for (const StoredControl* piece : std::as_const(allPieces())) {
        if (piece->mGroup.isListed())
            piece->forget();
    }
}
