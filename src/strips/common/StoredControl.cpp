/*
 * Ties a widget to its workspace keys through functions that each piece holds: which settings
 * there are, which key belongs to each, how a stored number is read, and how the widget shows it
 * or shows none. The public constructors fill these in for each kind of widget and end in the
 * private one, which registers the piece. Reading, restoring and takeShown() all rest on
 * knowsIn(), while forget() writes to the keys without asking it.
 */
#include "StoredControl.h"

#include "ValueControl.h"
#include "WorkspaceObserver.h"

#include <QLabel>
#include <QList>
#include <QSignalBlocker>
#include <QSlider>

namespace {

/// Every piece that exists, so that those of the open workspace can be found.
QList<const StoredControl*>& allPieces() {
    // Made at the first call, at the latest inside the first piece's constructor, so the list
    // outlives even a piece with static storage.
    static QList<const StoredControl*> pieces;
    return pieces;
}

// The one setting has an empty name, which the key functions used with it ignore. The list still
// needs this entry: unknownKeys() and forget() walk it, and would pass over the key if it were
// empty.
StoredControl::Settings oneSetting() {
    return {.all = [] { return QStringList{QString()}; }, .shown = [] { return QString(); }};
}

} // namespace

StoredControl::StoredControl(WorkspaceObserver& group, ValueControl& control, const QString& key)
    : StoredControl(
          group, control, [key](const QString&) { return key; }, oneSetting()) {}

StoredControl::StoredControl(WorkspaceObserver& group, ValueControl& control, KeyIn keyIn, Settings settings)
    : StoredControl(group, control,
                    {.show = [&control](float number) { control.setValue(number); },
                     .showNone = [&control] { control.setUnknown(); }},
                    std::move(keyIn), std::move(settings)) {
    // The private constructor leaves the reading empty, so it is set here; readAs() may replace
    // it. Capturing `this` holds because a piece can be neither copied nor moved.
    mReading = [this, &control](const QString& key) { return mGroup.storedWholeFor(key, control); };
}

StoredControl::StoredControl(WorkspaceObserver& group, QWidget& widget, const QStringList& keys,
                             std::function<void()> showNone)
    : StoredControl(
          group, widget, [keys] { return keys; }, std::move(showNone)) {}

// The settings here are the keys themselves, and each is handed back unchanged as its own key.
// With keys A and B, key() gives A, while forget() clears both. An empty list makes value(0) an
// empty string, which counts as known. The list is asked for anew each time, so it may change
// during the piece's life.
StoredControl::StoredControl(WorkspaceObserver& group, QWidget& widget, const std::function<QStringList()>& keys,
                             std::function<void()> showNone)
    : StoredControl(group, widget,
                    {.show = [](float) {}, .showNone = showNone ? std::move(showNone) : std::function<void()>([] {})},
                    [](const QString& key) { return key; },
                    {.all = keys, .shown = [keys] { return keys().value(0); }}) {
    mReading = [](const QString&) { return 0.F; };
}

StoredControl::StoredControl(WorkspaceObserver& group, QSlider& slider, QLabel& text, const QString& key)
    : StoredControl(
          group, slider,
          {.show =
               [&slider](float number) {
                   // Keeps valueChanged from firing, so that restoring a level does not look like
                   // a move by the user. The cast drops any fraction: 3.9 is shown as 3.
                   const QSignalBlocker blocker(slider);
                   slider.setValue(int(number));
               },
           .showNone = [&text] { text.setText(ValueControl::unknownText.toString()); }},
          [key](const QString&) { return key; }, oneSetting()) {
    mReading = [this, &slider](const QString& stored) { return mGroup.storedWholeFor(stored, slider); };
}

StoredControl::StoredControl(WorkspaceObserver& group, QWidget& widget, Face face, KeyIn keyIn, Settings settings)
    : mGroup(group), mWidget(widget), mFace(std::move(face)), mKeyIn(std::move(keyIn)), mSettings(std::move(settings)) {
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

StoredControl& StoredControl::knownOnlyWhile(std::function<bool()> alsoKnown) {
    mAlsoKnown = std::move(alsoKnown);
    return *this;
}

// Wraps the earlier showNone instead of replacing it, so a second call adds a second text and the
// widget's own look still comes first. The label is held by reference and must live as long as the
// piece may show that it knows none.
StoredControl& StoredControl::withText(QLabel& text) {
    mFace.showNone = [showNone = std::move(mFace.showNone), &text] {
        showNone();
        text.setText(ValueControl::unknownText.toString());
    };
    return *this;
}

bool StoredControl::knowsKey(const QString& key) const {
    return key.isEmpty() || !mGroup.holdsNoNumber(key);
}

// Both conditions must hold: even a setting with an empty key is unknown while the extra condition
// fails. unknownKeys() tests the key alone, so that condition never adds a key to its list.
bool StoredControl::knowsIn(const QString& setting) const {
    return knowsKey(keyIn(setting)) && (!mAlsoKnown || mAlsoKnown());
}

std::optional<float> StoredControl::storedIn(const QString& setting) const {
    if (!knowsIn(setting))
        return std::nullopt;
    const QString key = keyIn(setting);
    // An empty key reads as 0 without calling the reading, which therefore never gets one.
    return key.isEmpty() ? 0.F : mReading(key);
}

QStringList StoredControl::unknownKeys() const {
    QStringList unknown;
    for (const QString& setting : mSettings.all()) {
        if (const QString key = keyIn(setting); !knowsKey(key))
            unknown.append(key);
    }
    return unknown;
}

std::optional<float> StoredControl::restoreIn(const QString& setting, const Take& take) const {
    const std::optional<float> stored = storedIn(setting);
    if (!stored)
        mFace.showNone();
    else if (take)
        take(*stored);
    else
        mFace.show(*stored);
    return stored;
}

void StoredControl::takeShown(float shown) const {
    if (knows())
        return;
    // Stored before it is shown, so anything that the display sets off already finds the number in
    // the workspace.
    mGroup.setValue(key(), shown);
    mFace.show(shown);
}

// Clears the keys of all settings, not just the one shown, by storing an invalid QVariant. The
// listener is told last, when both the workspace and the widget have let go of the value.
void StoredControl::forget() const {
    for (const QString& setting : mSettings.all()) {
        if (const QString key = keyIn(setting); !key.isEmpty())
            mGroup.setValue(key, QVariant());
    }
    mFace.showNone();
    if (mTellForgotten)
        mTellForgotten();
}

void StoredControl::forgetAllListed() {
    // The list is walked while forget() runs its callbacks, so a callback must not create or
    // destroy a piece.
    for (const StoredControl* piece : std::as_const(allPieces())) {
        if (piece->mGroup.isListed())
            piece->forget();
    }
}
