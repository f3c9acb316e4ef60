#pragma once

#include "WorkspaceSubject.h"

/// A fresh workspace in a folder of its own, open for as long as the fixture lives. One at a time.
///
///     TestWorkspace workspace({&strip});
///     workspace.plant("Input_IN1", {{"Input_IN1", true}, {"GAIN", "nan"}});
///     workspace.load();
///     QCOMPARE(workspace.text("Input_IN1", "GAIN"), "26");
class TestWorkspace {
    Q_DISABLE_COPY_MOVE(TestWorkspace)

public:
    /// Registers the observers without loading them.
    explicit TestWorkspace(const QList<WorkspaceObserver*>& observers = {});
    ~TestWorkspace();

    void add(WorkspaceObserver* observer);

    /// Opens the workspace again, through its file, and so loads every observer.
    void load();

    /// Opens another workspace, which is empty the first time, and loads every observer.
    void open(const QString& name);

    /// Change the open workspace without telling any observer.
    void plant(const QString& group, const QString& key, const QVariant& value);
    void plant(const QString& group, const QVariantMap& values);

    bool contains(const QString& group, const QString& key) const;
    QVariant value(const QString& group, const QString& key) const;

    /// The same before and after a trip through the file: "26", "true", and "a|b" for a list.
    QString text(const QString& group, const QString& key) const;

    /// The whole group as "key=text", sorted by key.
    QStringList entries(const QString& group) const;

    QString folder() const { return mFolder; }

private:
    QString mFolder;
};
