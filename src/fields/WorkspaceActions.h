#pragma once

#include "Language.h"

#include <optional>

class WorkspaceBar;

/// Carries out what a head bar's workspace selector and menu ask for.
///
/// An action that fails opens nothing, so the device keeps its state, and leaves the selector on the open workspace.
class WorkspaceActions {
public:
    explicit WorkspaceActions(WorkspaceBar& bar);

    /// From now on the bar's names are those of the page that is active.
    void adoptActivePage();

    /// Takes a report of the selector. The bar, and this with it, may be destroyed while the import box is up.
    void run(const QString& key, const QString& name);

    /// Tells the user when it fails.
    void save();

private:
    enum class Answer { Leave, Stay, Gone };

    bool isPageActive() const;
    void askForImport();
    void askForExport(const QString& proposedName) const;

    /// Imports and opens a file, or returns what to tell the user.
    std::optional<Bilingual> importFile(const QString& path, const QString& name);

    /// Whether the request would drop changes that the open workspace's file has refused.
    bool dropsUnwrittenChanges(const QString& key, const QString& name);
    /// Gone: the bar has been destroyed meanwhile, and this with it.
    Answer askBeforeLeaving();

    /// Once, however often it is asked for before the event loop comes round.
    void tellNotSaved();
    void showNotSaved();

    WorkspaceBar& mBar;
    QString mPagePrefix;
    bool mLeaving = false; ///< the user has agreed to drop the changes
    bool mNoticeDue = false;
    bool mBoxOpen = false;
};
