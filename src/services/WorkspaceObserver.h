#pragma once

#include <QAnyStringView>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <limits>
#include <utility>

class WorkspaceStore;

/// Mix-in of a widget that keeps its state in one group of the open workspace.
///
/// WorkspaceSubject::addObserver binds it for good: it then reads and writes whichever workspace is open, also
/// after it has left the subject's list, which it does at the latest when it is destroyed. While it is unbound or
/// no workspace is open, writes do nothing and every value is the integer 0.
class WorkspaceObserver {
    Q_DISABLE_COPY_MOVE(WorkspaceObserver)

public:
    using Defaults = std::initializer_list<std::pair<QString, QVariant>>;

    explicit WorkspaceObserver(const QString& name = {}) : mGroupName(name) {}
    virtual ~WorkspaceObserver();

    /// The observer's name, which is the name of its group.
    QString groupName() const { return mGroupName; }
    void setGroupName(const QString& name) { mGroupName = name; }

    virtual void setValue(QAnyStringView key, const QVariant& value);

    /// Invalid when the key is missing.
    virtual QVariant value(QAnyStringView key) const;

    /// Called when a workspace has been opened.
    virtual void loadSettings() = 0;

    bool hasValue(QAnyStringView key) const;
    void setValueIfAbsent(QAnyStringView key, const QVariant& value);

    /// The marker is a key named like the group; it says that the group has been given its defaults.
    bool hasMarker() const { return hasValue(mGroupName); }
    void setMarker() { setValue(mGroupName, true); }

    /// Gives a group that has no marker the marker and these values. Returns whether it had none.
    bool initialiseGroup(Defaults defaults);

    bool storedFlag(QAnyStringView key) const { return value(key).toBool(); }
    QString storedText(QAnyStringView key) const { return value(key).toString(); }

    /// Always within the bounds. What is missing, not a number or not finite reads as the fallback.
    int storedInt(QAnyStringView key, int minimum = std::numeric_limits<int>::min(),
                  int maximum = std::numeric_limits<int>::max(), int fallback = 0) const;
    double storedDouble(QAnyStringView key, double minimum, double maximum, double fallback = 0) const;

    /// The folder of the file being edited, which may be a temporary copy; empty while unbound.
    QString workspaceFolder() const;

private:
    friend class WorkspaceSubject;

    WorkspaceStore* store() const;

    QString mGroupName;
    bool mRegistered = false;
};
