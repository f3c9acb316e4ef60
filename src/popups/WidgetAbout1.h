#pragma once

#include "SettingsPage.h"

class QPushButton;
class UpdaterBase;

/// The About page: model, versions and home page. Whenever it is shown it compares firmware and application with the
/// last manifest, and offers an update, or to fetch the manifest again.
class WidgetAbout1 : public SettingsPage {
    Q_OBJECT
public:
    enum UpdateStatus : int { NoUpdate = 0, UpdateAvailable = 1, FetchFailed = 2 };

    explicit WidgetAbout1(QWidget* parent = nullptr, const QString& name = {});

    /// Also the name under which the manifest lists the firmware.
    void setDeviceName(const QString& name);
    void setHardwareVersion(const QString& version);

    void setFirmwareText(const QString& text);
    void setSoftwareText(const QString& text);
    void setFirmwareUpdateStatus(UpdateStatus status) { setStatus(mFirmware, status); }
    void setSoftwareUpdateStatus(UpdateStatus status) { setStatus(mSoftware, status); }

    /// Fill a version row from the manifest.
    void setFirmwareInfo();
    void setSoftwareInfo();

    void changeLanguage(const QString& language) override;

protected:
    void layOutRows(const RowMetrics& metrics) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Row {
        QLabel* caption = nullptr;
        QLabel* value = nullptr;
    };

    /// What tells the two version rows apart.
    struct Product {
        UpdaterBase& updater;
        const char* request; ///< the attribute that asks for its update
        int (*compare)(const QString&, const QString&);
        QString (*shown)(const QString& version);
    };

    struct VersionRow : Row {
        explicit VersionRow(const Product& product) : product(product) {}

        Product product;
        QPushButton* button = nullptr;
        UpdateStatus status = NoUpdate;
    };

    Row addValueRow(const Bilingual& caption, const QString& valueName);
    void addVersionRow(VersionRow& row, const Bilingual& caption, const QString& tipName);
    void addLinkRow();

    void showOffer(VersionRow& row, const QString& latest);
    void setStatus(VersionRow& row, UpdateStatus status);
    void showStatusTexts(const VersionRow& row);
    void showTip(const VersionRow& row, const QString& text);
    QString installedText(const VersionRow& row, const Bilingual& ending = {}) const;
    void fetchAgain(const VersionRow& row);

    static void layOutVersionRow(const VersionRow& row, const RowMetrics& metrics);

    QString mLanguage = languageName(Language::English);
    Row mModel;
    Row mHardware;
    VersionRow mFirmware;
    VersionRow mSoftware;
    QLabel* mLinkCaption = nullptr;
    QPushButton* mLink = nullptr;
};
