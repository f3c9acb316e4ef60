#pragma once

#include "AppSettingsObserver.h"
#include "Language.h"
#include "ObserverList.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

/// The application's settings, which a default QSettings reads and writes, and the broadcasts of their changes.
class AppSettingsSubject : public QObject {
    Q_OBJECT

public:
    /// Names the organisation and the application before main() runs.
    static AppSettingsSubject mInstance;

    /// Empties a store that another generation of the program wrote, and fills in the missing defaults. What stands in
    /// the store's place and is no file is no store: it is replaced, or, where it cannot be, the settings of this run
    /// are not kept.
    void init();

    /// The stored settings, or their defaults where the store holds nonsense or is no file. The language is read before
    /// init(), by the tray icon, and by a second start whose first may be stuck.
    static Language language();
    static double scaleFactor();
    /// One of the flags of the settings: "FollowSystemScale", "AutoStartOnBoot", "AutoCheckForUpdates" or
    /// "AutoSaveWorkspace". What is no flag reads as the key's default, and any other key as off.
    static bool flag(const char* key);

    AppSettingsSubject& addObserver(AppSettingsObserver* observer);
    AppSettingsSubject& addObserverList(const QList<AppSettingsObserver*>& observers);
    AppSettingsSubject& removeObserver(AppSettingsObserver* observer);
    AppSettingsSubject& removeObserverAll();

    void changeLanguage(const QString& language);
    void changeScaleFactor(const QString& factor);

    /// The window on which dialogs size and centre themselves; null while there is none.
    QWidget* mainWindow() const { return mMainWindow; }
    void setMainWindow(QWidget* window) { mMainWindow = window; }

signals:
    void attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

private:
    AppSettingsSubject();

    void change(const QString& key, const QString& value);

    ObserverList<AppSettingsObserver> mObservers;
    QPointer<QWidget> mMainWindow;
};
