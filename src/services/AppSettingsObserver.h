#pragma once

#include <QAnyStringView>
#include <QString>
#include <QVariant>

/// Mix-in of a widget that follows the language and the scale. It leaves the subject's list when it is destroyed.
class AppSettingsObserver {
    Q_DISABLE_COPY_MOVE(AppSettingsObserver)

public:
    explicit AppSettingsObserver(const QString& name = {}) : mObserverName(name) {}
    virtual ~AppSettingsObserver();

    QString observerName() const { return mObserverName; }
    void setObserverName(const QString& name) { mObserverName = name; }

    /// An application setting.
    virtual QVariant value(QAnyStringView key) const;

    /// Called with an empty object name and the attribute "Language" or "ScaleFactor", after the value is stored.
    virtual void AppSettingsChanged(const QString& objectName, const QString& attribute, const QString& value) = 0;

private:
    QString mObserverName;
};
