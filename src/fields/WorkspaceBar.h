#pragma once

#include "HeadBar.h"

class ComboBoxS1M1;
class ToolButtonS1M2;

/// A head bar that also has the workspace selector and its menu.
class WorkspaceBar : public HeadBar {
    Q_OBJECT

public:
    WorkspaceBar& setFont(const QFont& font) override;
    WorkspaceBar& setLanguage(const QString& language) override;

    /// Reports `current` as the workspace to open, or a new one when it is not among the names.
    virtual WorkspaceBar& modifyWorkspaceList(const QList<QString>& names, const QString& current);

    /// The page works on a workspace that has no file of the page, so the selector names none.
    void showNoWorkspace();

    /// From within a report of the selector: what it asked for has failed, so it is to stay as it was.
    void refuseWorkspaceRequest();

protected:
    WorkspaceBar(Shows shows, QWidget* parent);

    void layOut(Row& row, const QFont& captionFont) override;

private:
    void fillMenu();
    void in_mToolButtonWorkspace_actionChanged(const QString& action);
    void askHowToDownload();

    QLabel* mCaption;
    ComboBoxS1M1* mSelector;
    ToolButtonS1M2* mMenu;
};
