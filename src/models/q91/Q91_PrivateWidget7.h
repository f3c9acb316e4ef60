#pragma once

#include "SettingsList.h"

/// The Device page of the Q91's settings window: the settings that the interface itself keeps.
class Q91_PrivateWidget7 : public SettingsList {
    Q_OBJECT
public:
    explicit Q91_PrivateWidget7(QWidget* parent = nullptr, const QString& name = {});

    // What the device reports. Nothing is sent back, and a value that no choice has changes nothing.
    void setBluetooth(bool on);
    void setBrightness(const QString& word);
    void setOtgDirection(bool discharges);
    void setUsbCCharging(const QString& word);
    void setMainButtonSingleClick(int index);
    void setMainButtonDoubleClick(int index);

    /// The device's flag is the opposite of the switch.
    void setAutoPowerOff(bool value);

    /// The mode of the page on show, which need not be one of the choices. Choosing that mode reports nothing.
    void setDisplayMode(const QString& word);

    void changeLanguage(const QString& language) override;

protected:
    int visibleHeight() const override;

private:
    struct Item {
        QString word;
        Bilingual text;
    };

    QComboBox* addWordChoice(const Heading& heading, double widthShare, const QList<Item>& items,
                             const std::function<void(const QString& word)>& onChosen);
    QComboBox* addFunctionChoice(const Heading& heading, const char* attribute);
    void addPowerRows();
    void addModeRow();
    void askForFactoryReset();

    QPushButton* mBluetooth = nullptr;
    QComboBox* mBrightness = nullptr;
    QComboBox* mOtgPower = nullptr;
    QComboBox* mUsbCPower = nullptr;
    QComboBox* mMode = nullptr;
    QPushButton* mAutoPower = nullptr;
    QComboBox* mSingleClick = nullptr;
    QComboBox* mDoubleClick = nullptr;

    struct ItemText {
        QComboBox* choice;
        int index;
        Bilingual text;
    };
    QList<ItemText> mItemTexts;

    QString mDisplayMode;
    QString mLanguage;
};
