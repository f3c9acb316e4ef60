#pragma once

#include "Language.h"
#include "MessageBoxUnsaved.h"

#include <optional>

class WorkspaceBar;

/// Carries out what a head bar's workspace selector and menu ask for.
///
/// An action that fails opens nothing, so the device keeps its state, and leaves the selector on the open workspace.
/// The user is told of every workspace that could not be opened or written.
class WorkspaceActions {
public:
    explicit WorkspaceActions(WorkspaceBar& bar);

    /// From now on the bar's names are those of the page that is active. Tells the user when the workspace to open
    /// is there but not among them, since it cannot be opened: the bar then opens a new one in its place.
    void adoptActivePage(const QList<QString>& names, const QString& current);

    /// Once the bar has tried to open a workspace of the page: when none could be opened or written, the page works on
    /// one for this run only, the bar names none, and the user is told that once, in place of the notices of each try.
    void ensureOpenWorkspace();

    /// Takes a report of the selector. The bar, and this with it, may be destroyed while the import box is up.
    void run(const QString& key, const QString& name);

    /// Tells the user when it fails.
    void save();

private:
    enum class Answer { Leave, Stay, Gone };

    struct Notice {
        MessageBoxUnsaved::Kind kind;
        QString name;
        bool operator==(const Notice&) const = default;
    };

    bool isPageActive() const;

    /// Returns false when a request has failed, which the user has then been told of.
    bool change(const QString& key, const QString& name);
    bool open(const QString& name);
    bool written(bool isWritten, const QString& name);
    /// Tells the user of a failure of that kind.
    bool told(bool succeeded, MessageBoxUnsaved::Kind failure, const QString& name);

    void askForImport();
    void askForExport(const QString& proposedName);

    /// Imports and opens a file, or returns what to tell the user in the import box.
    std::optional<Bilingual> importFile(const QString& path, const QString& name);

    /// Whether the request would drop changes that the open workspace's file has refused.
    bool dropsUnwrittenChanges(const QString& key, const QString& name);
    /// Gone: the bar has been destroyed meanwhile, and this with it.
    Answer askBeforeLeaving();

    MessageBoxUnsaved* about(MessageBoxUnsaved::Kind kind, const QString& name) const;

    /// Once, however often it is asked for before it has been shown.
    void tell(MessageBoxUnsaved::Kind kind, const QString& name);
    void tellNotSaved();
    static QString shownName();
    void showDue();

    WorkspaceBar& mBar;
    QString mPagePrefix;
    bool mLeaving = false; ///< the user has agreed to drop the changes
    bool mQuestionOpen = false;
    QList<Notice> mDue;
    qsizetype mDueBeforeAdopting = 0;
    std::optional<Notice> mShown;
};
