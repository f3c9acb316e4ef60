#pragma once

#include "ObserverList.h"
#include "WorkspaceObserver.h"
#include "WorkspaceStore.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QDir;

/// The workspaces of the active page, the one of them that is open, and the widgets that load from it.
///
/// An operation returns whether it worked and logs why it did not. One that fails changes no file.
class WorkspaceSubject : public QObject {
    Q_OBJECT

public:
    enum FilePreprocessing {
        EditDirectly = 0, ///< Every change reaches the stored file.
        EditCopy = 1,     ///< Changes go to a temporary copy until they are saved.
    };

    static WorkspaceSubject mInstance;

    /// The mode that the setting "AutoSaveWorkspace" asks for.
    static FilePreprocessing preferredPreprocessing();

    /// A name becomes part of a file name: it is not empty and holds no slash, backslash or any of * ? < > | ".
    static bool isValidName(const QString& name);

    WorkspaceSubject& addObserver(WorkspaceObserver* observer);
    WorkspaceSubject& addObserverList(const QList<WorkspaceObserver*>& observers);
    WorkspaceSubject& removeObserver(WorkspaceObserver* observer);
    WorkspaceSubject& removeObserverAll();

    /// Chooses the page whose workspaces the other operations mean. The folder lies in the user's application data.
    void assignWorkspace(const QString& model, const QString& folder, const QString& prefix);

    QString prefix() const { return mPrefix; }
    /// The page's folder as the user is shown it: within the application's data, where every page has its own.
    QString shownFolder() const;

    /// The prefix without its last character: names the page in a file's header, and is the extension of exports.
    QString deviceName() const { return mPrefix.left(mPrefix.size() - 1); }

    /// Oldest first. Only files that open are listed: those that cannot be read, are refused as damaged (links
    /// elsewhere, too large) or are no workspace of this page are left out.
    QStringList getWorkspaceList() const;

    /// Whether a file, or a link, of that name is there, as the file system sees it, which may ignore case.
    bool hasWorkspace(const QString& name) const;

    /// The name under which modifyWorkspace last opened a workspace of this page, in this run or an earlier one.
    QString lastWorkspaceName() const;

    /// Opens a workspace, which is created when missing, and has every observer load from it.
    /// Unsaved changes in a temporary copy are dropped. When no temporary copy can be made, the workspace is edited
    /// directly all the same; preprocessing() then tells.
    bool modifyWorkspace(const QString& name, FilePreprocessing mode);

    /// How the open workspace is edited.
    FilePreprocessing preprocessing() const { return editsCopy() ? EditCopy : EditDirectly; }

    /// Opens a new workspace that lives for this run only, outside the page's folder, and has every observer load from
    /// it: the page's widgets need one when none of its own can be opened or written. It has no name, is never saved
    /// and is not remembered as the page's last workspace. Opening it again starts it afresh. Where the run's folder
    /// refuses its file, it lives in memory alone; false only where no folder of the run can be made.
    bool openForThisRun();
    bool isRunOnly() const { return mRunOnly; }

    /// Changes how the open workspace is edited. Leaving EditCopy saves it.
    bool modifyWorkspacePreprocessing(FilePreprocessing mode);

    /// Also happens when the application ends. Unsaved changes in a temporary copy are dropped.
    void closeWorkspace();

    /// Whether this page's open workspace, edited directly, has changes that its file refuses, trying once more; or
    /// whether the workspace of the run has changes that were not saved under a name. Opening another workspace drops
    /// them.
    bool keepsUnwrittenChanges();

    /// Empty and null while no workspace is open.
    QString openWorkspaceName() const { return mOpenName; }
    WorkspaceStore* store() const { return mStore.get(); }

    /// What the observer may read and write; null when that is no workspace.
    WorkspaceStore* storeFor(const WorkspaceObserver& observer) const;

    bool createWorkspace(const QString& name);
    bool removeWorkspace(const QString& name);

    /// Leaves only the header, in the stored file too. No observer is told.
    bool clearWorkspace();
    bool clearWorkspace(const QString& name);

    bool saveWorkspace();
    bool workspaceSaveAs(const QString& name);

    bool importWorkspace(const QString& file, const QString& name);

    /// Without a name, exports the open workspace with its unsaved changes.
    bool exportWorkspace(const QString& file, const QString& name = {});

    /// Whether the file is an unchanged export from a page like this one.
    bool isValid(const QString& file) const;

signals:
    void attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

    /// A workspace file that is edited directly has begun to refuse the changes, which are kept in memory.
    void writeFailed(const QString& file);

private:
    WorkspaceSubject() = default;

    bool isAssigned(const char* operation) const;
    bool accepts(const char* operation, const QString& name) const;
    QString pathOf(const QString& name) const;
    QString lastWorkspaceKey() const;
    bool isOpen(const QString& path) const { return mStore && mStoredPath == path; }
    bool editsCopy() const { return mStore && mStore->fileName() != mStoredPath; }

    std::optional<WorkspaceContent> readStored(const QString& path) const;
    std::optional<WorkspaceContent> readWorkspace(const QString& path) const;
    bool writeStored(const QString& path, const WorkspaceContent& content, bool replacesLink = false);
    bool openFile(const QString& name, FilePreprocessing mode);
    void loadObservers();
    bool reopenFile(const WorkspaceContent& stored);
    void releaseStore();
    std::unique_ptr<WorkspaceStore> makeStore(const QString& file, const WorkspaceContent& content, bool isStoredFile);

    /// Those of the listed observers.
    QStringList companionFiles() const;
    /// Writes a workspace file with `writeFile` and brings the companion files into its folder: both, or neither.
    bool writeWithCompanions(const QString& path, const std::function<bool()>& writeFile);
    /// From the folder of the file being edited into another.
    bool carryCompanionsInto(const QDir& folder) const;

    QString mModel;
    QString mFolder;
    QString mPrefix;

    QString mOpenName;
    QString mStoredPath;
    std::unique_ptr<WorkspaceStore> mStore;
    bool mRunOnly = false;
    WorkspaceContent mRunOnlyKept; ///< the workspace of the run as it was loaded or last saved under a name
    quint64 mOpening = 1;          ///< counts the workspaces opened one after the other; 0 stands for none
    ObserverList<WorkspaceObserver> mObservers;
};
