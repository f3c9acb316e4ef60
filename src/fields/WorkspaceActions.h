#pragma once

#include "Language.h"

#include <optional>

class WorkspaceBar;

/// Carries out what a head bar's workspace selector and menu ask for.
///
/// An action that fails opens nothing, so the device keeps its state, and leaves the selector on the open workspace.
class WorkspaceActions {
public:
    explicit WorkspaceActions(WorkspaceBar& bar) : mBar(bar) {}

    /// From now on the bar's names are those of the page that is active.
    void adoptActivePage();

    /// Takes a report of the selector. The bar, and this with it, may be destroyed while the import box is up.
    void run(const QString& key, const QString& name);

    void save() const;

private:
    bool isPageActive() const;
    void askForImport();
    void askForExport(const QString& proposedName) const;

    /// Imports and opens a file, or returns what to tell the user.
    std::optional<Bilingual> importFile(const QString& path, const QString& name);

    WorkspaceBar& mBar;
    QString mPagePrefix;
};
