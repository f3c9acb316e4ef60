#pragma once

#include "AppSettingsObserver.h"
#include "Language.h"
#include "WorkspaceObserver.h"

#include <QList>
#include <QWidget>

class MenuS1M1;

/// A narrow column of menus at the edge of a page, a third as wide as it is high. It keeps no state, and shows no
/// scene as chosen: the device changes scenes by its own button too, without telling.
class ConfigMenuPanel : public QWidget, public WorkspaceObserver, public AppSettingsObserver {
    Q_OBJECT
public:
    ConfigMenuPanel& setName(const QString& name);
    ConfigMenuPanel& setFont(const QFont& font);

    void loadSettings() override {}
    void AppSettingsChanged(const QString& objectName, const QString& attribute, const QString& value) override;

signals:
    /// The attribute is the English text of the button that was clicked.
    void attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

protected:
    struct Menu {
        Bilingual title;
        QList<Bilingual> buttons;
        int titlePercent;

        // In thousandths of the column's height.
        int top;
        int height;
    };

    static Menu sceneMenu(int top);
    static Menu presetMenu(int top);

    ConfigMenuPanel(const QList<Menu>& menus, const QString& name, QWidget* parent);

    void resizeEvent(QResizeEvent* event) override;

private:
    struct Entry {
        Menu design;
        MenuS1M1* menu;
    };

    QWidget* mFrame;
    QList<Entry> mEntries;
};
