#pragma once

#include "AppSettingsObserver.h"
#include "Language.h"
#include "ObserverList.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

/// The application's settings, kept in the settings store, and the broadcasts of their changes.
class AppSettingsSubject : public QObject {
    Q_OBJECT

public:
    /// Names the organisation and the application before main() runs.
    static AppSettingsSubject mInstance;

    /// Reads the store, empties one that another generation of the program wrote, and fills in the missing defaults.
    /// What stands in the store's place and is no file is no store: it is replaced, or, where it cannot be, the
    /// settings of this run are not kept.
    void init();

    /// The stored settings, or their defaults where the store holds nonsense or is no file. The language is read before
    /// init(), by the tray icon, and by a second start whose first may be stuck.
    static Language language();

    /// The scale in use, by which every window and pop-up sizes itself: the stored choice, or, while a main window
    /// fits the scale to its screen (fitScale()), the largest step of the scale list up to that choice at which the
    /// main window lies wholly on its screen. The stored choice itself is for a larger screen, and only this class
    /// reads it.
    static double scaleFactor();
    /// One of the flags of the settings: "FollowSystemScale", "AutoStartOnBoot", "AutoCheckForUpdates" or
    /// "AutoSaveWorkspace". What is no flag reads as the key's default, and any other key as off.
    static bool flag(const char* key);

    AppSettingsSubject& addObserver(AppSettingsObserver* observer);
    AppSettingsSubject& addObserverList(const QList<AppSettingsObserver*>& observers);
    AppSettingsSubject& removeObserver(AppSettingsObserver* observer);
    AppSettingsSubject& removeObserverAll();

    void changeLanguage(const QString& language);
    /// Stores the choice, and broadcasts the scale that is then in use.
    void changeScaleFactor(const QString& factor);
    /// Broadcasts the stored choice again, as a start does, fitted to the main window's screen.
    void announceScaleFactor();

    /// Whether the main window fits its screen at a scale.
    using ScaleFit = std::function<bool(double factor)>;
    /// From now on, and for as long as `owner` lives, the scale in use is fitted by `fits`; at least the smallest step
    /// is in use, where not even that fits. Broadcasts the scale when that changes the one in use. Called again, it
    /// fits the scale once more, as after the window has moved.
    void fitScale(const QObject& owner, const ScaleFit& fits);
    /// Whether a choice would be in use as it is: the main window fits its screen at it, or it is no larger than the
    /// smallest step.
    bool takesScale(double factor) const;
    /// The largest step of the scale list at which the main window fits its screen; none where it fits at none.
    std::optional<double> largestScale() const;

    /// The window on which dialogs size and centre themselves; null while there is none.
    QWidget* mainWindow() const { return mMainWindow; }
    void setMainWindow(QWidget* window) { mMainWindow = window; }

signals:
    void attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

    /// The store has begun to refuse the changes, which this run keeps.
    void storeRefused();

private:
    AppSettingsSubject();

    void change(const QString& key, const QString& value);
    void broadcast(const QString& key, const QString& value);
    /// The scale in use for a choice.
    double fitted(double choice) const;
    bool fits(double factor) const;

    ObserverList<AppSettingsObserver> mObservers;
    QPointer<QWidget> mMainWindow;
    QPointer<const QObject> mScaleFitOwner;
    ScaleFit mScaleFit;
    double mScaleInUse = 0; ///< Only while the owner of the fit lives.
};
