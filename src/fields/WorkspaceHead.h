#pragma once

#include "ActingHead.h"
#include "WorkspaceActions.h"
#include "WorkspaceBar.h"

/// A head that also manages the workspaces of its page. Handing it their list is what opens one.
template <std::derived_from<WorkspaceBar> Bar>
class WorkspaceHead : public ActingHead<Bar> {
public:
    WorkspaceHead& modifyWorkspaceList(const QList<QString>& names, const QString& current) override {
        mActions.adoptActivePage(names, current);
        Bar::modifyWorkspaceList(names, current);
        mActions.ensureOpenWorkspace();
        return *this;
    }

    void in_widgetBase_attributeChanged(const QString& name, const QString& key, const QString& value) override {
        if (name == u"Workspace")
            mActions.run(key, value);
        else if (name == u"WorkspaceSave" && key == u"Clicked")
            mActions.save();
        else if (name == u"WorkspaceDownload" && key == u"Clicked")
            emit this->attributeChanged(name, key, value);
        else
            ActingHead<Bar>::in_widgetBase_attributeChanged(name, key, value);
    }

protected:
    WorkspaceHead(QWidget* parent, const QString& name) : ActingHead<Bar>(parent, name) {}

private:
    WorkspaceActions mActions{*this};
};
