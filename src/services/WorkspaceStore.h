#pragma once

#include "WorkspaceFile.h"

#include <QTimer>

#include <functional>
#include <future>

/// The workspace that is being edited. Its values live in memory; changes are gathered for a moment
/// and then written by another thread, so that a drag never waits for the disk.
class WorkspaceStore {
    Q_DISABLE_COPY_MOVE(WorkspaceStore)

public:
    /// Takes over a file that already holds this content.
    WorkspaceStore(const QString& fileName, const WorkspaceContent& content);

    /// Flushes.
    ~WorkspaceStore();

    QString fileName() const { return mFileName; }
    WorkspaceContent content() const { return mContent; }

    bool contains(const QString& group, const QString& key) const;
    QVariant value(const QString& group, const QString& key) const;
    void setValue(const QString& group, const QString& key, const QVariant& value);

    /// Returns once the file is up to date, or false when it cannot be written; the store then keeps trying.
    bool flush();

    /// Changes the whole content and the file together, or neither.
    bool replace(const WorkspaceContent& content);

    /// Forgets what has not reached the file yet, for a file that is about to be deleted.
    void abandon();

    /// Called when the file cannot be written, once until it can again.
    void setFailureHandler(std::function<void()> handler) { mFailureHandler = std::move(handler); }

private:
    void startWriting();
    void finishWriting();
    bool recordResult(bool written);

    QString mFileName;
    WorkspaceContent mContent;
    QTimer mGathering;
    std::future<bool> mWriting;
    bool mUnwritten = false;
    bool mFailing = false;
    std::function<void()> mFailureHandler;
};
