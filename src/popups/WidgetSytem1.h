#pragma once

#include "SettingsList.h"

/// The System page: language, scale, and the application's four switches. It applies what the user changes itself.
class WidgetSytem1 : public SettingsList {
    Q_OBJECT
public:
    explicit WidgetSytem1(QWidget* parent = nullptr, const QString& name = {});

    // These only move a control. A value that no item has changes nothing.
    void setLanguage(const QString& language);
    void setInterfaceScale(float factor);
    void setFollowSystem(bool on);
    void setAutoSaveWorkspace(bool on);
    void setAutoStart(bool on);
    void setAutoCheckUpdate(bool on);

    /// Also makes or removes the system's log-in entry.
    void setAutoStartByRegedit(bool on);

    QString getLanguage() const;
    float getInterfaceScale() const;
    bool isFollowSystem() const;
    bool isAutoSaveWorkspace() const;
    bool isAutoStart() const;
    bool isAutoCheckUpdate() const;

private:
    void addLanguageRow();
    void addScaleRow();

    /// A switch that applies its setting, then writes and reports it; one that cannot be applied changes nothing.
    QPushButton* addSettingSwitch(const Heading& heading, const char* key, const char* attribute,
                                  const std::function<bool(bool on)>& apply = {});
    bool applyAutoSave(bool on);
    bool applyScale(const QString& factor);

    QComboBox* mLanguage = nullptr;
    QComboBox* mScale = nullptr;
    QPushButton* mFollowSystem = nullptr;
    QPushButton* mAutoSave = nullptr;
    QPushButton* mAutoStart = nullptr;
    QPushButton* mAutoCheck = nullptr;
};
