#pragma once

#include "AppSettingsObserver.h"
#include "CustomTreeWidget.h"

class QMenu;

/// The "Device" page of the J35's settings. Its controls work, but no value stands behind them: the page stores
/// and sends nothing. It is blank until it is told a language.
class J35_PrivateWidget4 : public CustomTreeWidget, public AppSettingsObserver {
    Q_OBJECT

public:
    /// The name is that of the settings observer.
    explicit J35_PrivateWidget4(QWidget* parent = nullptr, const QString& name = {});

    J35_PrivateWidget4& setName(const QString& name);
    J35_PrivateWidget4& setFont(const QFont& font);

    void AppSettingsChanged(const QString& objectName, const QString& attribute, const QString& value) override;

signals:
    /// Never emitted.
    void attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addOutputMenu(QPushButton* opener);
    void applySizes();

    QFont mFont;
    QList<QTreeWidgetItem*> mRows; ///< in the order of the table of rows
    QMenu* mMenuOutput = nullptr;
};
