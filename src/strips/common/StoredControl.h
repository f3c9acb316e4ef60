#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLabel;
class QSlider;
class QWidget;
class ValueControl;
class WorkspaceObserver;

/// A dial or a slider and the workspace keys that keep its value: the one place that knows whether that value is
/// known.
///
/// The workspace says it for good, the control shows it, and this ties the two. A load restores the control from the
/// key that it shows, or makes it know no value where the key holds no number; a send asks it whether there is a value
/// to carry; and forget() takes the value from both at once, where the interface has changed it without saying to
/// what. A control that shows one of several settings in turn (a mix, an effect's type) has a key in each.
///
/// Nothing else asks the workspace whether a key holds a number, and nothing else makes a control know no value, so
/// that no control can show "—" and send, or show a number and send nothing.
class StoredControl {
    Q_DISABLE_COPY_MOVE(StoredControl)

public:
    /// What the control takes of the number that the workspace holds under a key. Called only where there is one.
    using Reading = std::function<float(const QString& key)>;
    /// The key in one of the settings that the control shows in turn; an empty one keeps no value there.
    using KeyIn = std::function<QString(const QString& setting)>;

    /// Shows a number its own way, where more goes with it than the control's place: a curve, a copy elsewhere.
    using Take = std::function<void(float number)>;

    /// The settings that a control shows in turn, and the one that it shows now.
    struct Settings {
        std::function<QStringList()> all;
        std::function<QString()> shown;
    };

    /// A control with one key. It reads a stored number as its whole units do.
    StoredControl(WorkspaceObserver& group, ValueControl& control, const QString& key);
    /// A control with a key in each setting.
    StoredControl(WorkspaceObserver& group, ValueControl& control, KeyIn keyIn, Settings settings);
    /// A button, a choice or an edit and the keys of what it shows. Where they hold no value, it keeps its look, or
    /// shows so by `showNone`. Its owner's readers of flags and words hold back what a button or a choice sends: of
    /// such a piece only forget() is asked.
    StoredControl(WorkspaceObserver& group, QWidget& widget, const QStringList& keys,
                  std::function<void()> showNone = {});
    /// The same with keys that are known only when asked, as those of every mix of a mixer strip.
    StoredControl(WorkspaceObserver& group, QWidget& widget, const std::function<QStringList()>& keys,
                  std::function<void()> showNone = {});
    /// A plain slider and the text that shows its level, which writes ValueControl::unknownText where none is known.
    /// It reads a stored level in whole units.
    StoredControl(WorkspaceObserver& group, QSlider& slider, QLabel& text, const QString& key);
    ~StoredControl();

    /// Reads stored numbers another way than in whole units.
    StoredControl& readAs(Reading reading);
    /// Tells those that hold a copy of the value, after forget().
    StoredControl& whenForgotten(std::function<void()> tell);
    /// A value that is known only while something else is too, as a make-up gain worked out from a slope is.
    StoredControl& knownOnlyWhile(std::function<bool()> alsoKnown);
    /// A text beside the control that shows its value in words, as a pan's "L20" does: it shows that none is known
    /// with the control.
    StoredControl& withText(QLabel& text);

    /// Whether this is the piece of a widget.
    bool isFor(const QWidget* widget) const { return widget == &mWidget; }

    /// The key of the setting shown, and that of another.
    QString key() const { return keyIn(mSettings.shown()); }
    QString keyIn(const QString& setting) const { return mKeyIn(setting); }

    /// Whether the workspace holds a number for the setting shown, or for another: what a send may carry. A missing
    /// key is the default, and so is known.
    bool knows() const { return knowsIn(mSettings.shown()); }
    bool knowsIn(const QString& setting) const;

    /// The number stored for the setting shown, or for another, or none.
    std::optional<float> stored() const { return storedIn(mSettings.shown()); }
    std::optional<float> storedIn(const QString& setting) const;
    /// The keys, in every setting, that hold no value: what a load leaves in the file as it stands.
    QStringList unknownKeys() const;

    /// Shows the number that the workspace holds for the setting shown, silently, and returns it; or shows that none
    /// is known, and returns none. With `take`, that shows the number instead of the control alone.
    std::optional<float> restore(const Take& take = {}) const { return restoreIn(mSettings.shown(), take); }
    /// The same for another setting, which the control is about to show.
    std::optional<float> restoreIn(const QString& setting, const Take& take = {}) const;

    /// The user has moved another control whose send carries this one's value too, as a stereo fader carries its pans:
    /// where the setting shown knows no value, it takes `shown`, where the control stands and what the user hears, so
    /// that the move goes out. Nothing else makes it known but the user's own move of it or a report.
    void takeShown(float shown) const;

    /// Makes the control know no value, and has the workspace hold none under any of its keys, so that neither this
    /// run nor the next start sends one until the user or the interface sets it.
    void forget() const;

    /// Has every control of the widgets that load from the open workspace forget its value: the interface has changed
    /// them all and reports again only some, which then come back as they arrive.
    static void forgetAllListed();

private:
    /// How the widget shows a number, and that it knows none.
    struct Face {
        Take show;
        std::function<void()> showNone;
    };

    StoredControl(WorkspaceObserver& group, QWidget& widget, Face face, KeyIn keyIn, Settings settings);

    bool knowsKey(const QString& key) const;

    WorkspaceObserver& mGroup;
    QWidget& mWidget;
    Face mFace;
    KeyIn mKeyIn;
    Settings mSettings;
    Reading mReading;
    std::function<void()> mTellForgotten;
    std::function<bool()> mAlsoKnown;
};
