#pragma once

#include "StoredValue.h"

#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

class WorkspaceStore;

/// Mix-in of a widget that keeps its state in one group of the open workspace.
///
/// It reads and writes whichever workspace is open while it is on the subject's list. Once off the list, it keeps
/// only the workspace that was open then, until another one is opened: a widget of a page that is not active must
/// not write into the active page's workspace. Without a workspace, writes do nothing and every value is the
/// integer 0. It leaves the list when it is destroyed.
class WorkspaceObserver {
    Q_DISABLE_COPY_MOVE(WorkspaceObserver)

public:
    using Defaults = std::initializer_list<std::pair<QString, QVariant>>;

    explicit WorkspaceObserver(const QString& name = {}) : mGroupName(name) {}
    virtual ~WorkspaceObserver();

    /// The observer's name, which is the name of its group.
    QString groupName() const { return mGroupName; }
    void setGroupName(const QString& name) { mGroupName = name; }

    /// Whether it loads from the open workspace, as the widgets of the active page do.
    bool isListed() const { return mListed; }

    virtual void setValue(QAnyStringView key, const QVariant& value);

    /// Called when a workspace has been opened.
    virtual void loadSettings() = 0;

    bool hasValue(QAnyStringView key) const;
    void setValueIfAbsent(QAnyStringView key, const QVariant& value);

    /// The marker is a key named like the group; it says that the group has been given its defaults.
    bool hasMarker() const { return hasValue(mGroupName); }
    void setMarker() { setValue(mGroupName, true); }

    /// Gives a group that has no marker the marker and these values. Returns whether it had none.
    bool initialiseGroup(Defaults defaults);

    /// The stored values of each kind, as StoredValue reads them. A missing key reads as off, or as the empty text;
    /// a missing choice is none. A key that is there but holds no value of the kind, a damaged one too, gives none.
    Stored<bool> storedFlag(QAnyStringView key) const;
    Stored<QString> storedText(QAnyStringView key) const;
    Stored<QString> storedChoice(QAnyStringView key, const QStringList& choices) const;
    /// A missing list reads as the empty one.
    Stored<QStringList> storedTexts(QAnyStringView key) const;

    /// Always within the bounds. What is missing, not a number or not finite reads as the fallback.
    int storedInt(QAnyStringView key, int minimum = std::numeric_limits<int>::min(),
                  int maximum = std::numeric_limits<int>::max(), int fallback = 0) const;
    double storedDouble(QAnyStringView key, double minimum, double maximum, double fallback = 0) const;
    /// For a control of whole units, as StoredNumber::toWhole() reads it: `kept` is the control's present value.
    double storedWhole(QAnyStringView key, double minimum, double maximum, double kept) const;
    /// The same within a control's range, keeping the value that it shows.
    template <typename Control>
    float storedWholeFor(QAnyStringView key, const Control& control) const {
        return float(storedWhole(key, control.minimum(), control.maximum(), control.value()));
    }

    /// Whether the key holds a text that is no number, as StoredNumber::isNoNumber() says.
    bool holdsNoNumber(QAnyStringView key) const;
    /// Whether the key holds something that is no flag. A missing key is not such a value.
    bool holdsNoFlag(QAnyStringView key) const { return !storedFlag(key).isRead(); }

    /// The folder of the file being edited, which may be a temporary copy; empty while unbound.
    QString workspaceFolder() const;

    /// Files of the observer's own that lie in workspaceFolder(), by name. A temporary copy takes them along from the
    /// workspace folder, and saving it brings them back.
    virtual QStringList companionFiles() const { return {}; }

private:
    friend class WorkspaceSubject;

    /// The value as the file holds it, and none when the key is missing. A key that is there holds a value, which is
    /// invalid where the file holds a damaged one (`@Invalid()`, a broken binary value): that is no missing key, and
    /// no reader takes it. Nothing but the typed readers above looks at it, so that every place says what it keeps
    /// where the file holds no value of the kind that it reads.
    virtual std::optional<QVariant> value(QAnyStringView key) const;

    WorkspaceStore* store() const;

    QString mGroupName;
    bool mListed = false;
    quint64 mKeptOpening = 0; ///< the opening of a workspace that was current when the observer left the list
};
