#pragma once

#include "AppSettingsObserver.h"
#include "FramelessWindow.h"

#include <QHash>
#include <QList>

#include <utility>

class QButtonGroup;
class QStackedWidget;

/// The settings window: a row of tabs over the page of the chosen one.
class TabWidgetS1M1 : public FramelessWindow, public AppSettingsObserver {
    Q_OBJECT
public:
    /// For each value of "Language", the titles by tab index.
    using Titles = QHash<QString, QList<std::pair<int, QString>>>;

    explicit TabWidgetS1M1(QWidget* parent = nullptr, const QString& name = {});

    TabWidgetS1M1& setName(const QString& name);
    TabWidgetS1M1& setFont(const QFont& font);
    void setScaleFactor(double factor);

    /// Takes the page over. The first tab is the chosen one.
    void addTab(QWidget* page, const QString& title);

    void registerLangage(const Titles& titles) { mTitles = titles; }

    void AppSettingsChanged(const QString& objectName, const QString& attribute, const QString& value) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layOutTabs();

    QButtonGroup* mTabs;
    QStackedWidget* mPages;
    Titles mTitles;
    QFont mFont;
};
