/*
 * Declares a view that holds its pages in a stacked widget and sends each request of the user out
 * as one signal. The connector pushes in font, language, versions and progress through the
 * overrides. In the other direction, a widget's click or tick runs a private slot, which calls
 * report() with the page's name and a fixed request word. The pointers and lists below are filled
 * while the constructor builds the pages and serve the overrides afterwards.
 */
#pragma once

#include "Captions.h"
#include "DeviceConnectorViewBase.h"

#include <QList>

#include <optional>

class QCheckBox;
class QLabel;
class QLayout;
class QProgressBar;
class QStackedWidget;

/// The thirteen connect and update pages of series Q.
class DeviceConnectorViewS1M1 : public DeviceConnectorViewBase {
    Q_OBJECT
public:
    explicit DeviceConnectorViewS1M1(QWidget* parent = nullptr);

    // Hides QWidget::setFont(), which is not virtual: a call through a plain QWidget pointer does
    // not come here.
    void setFont(const QFont& font) override;
    /// Also puts placeholders in the lines that the connector fills.
    void setLanguage(const QString& language) override;
    // Has no effect while mLanguage is empty.
    void modifyVersion(const QString& currentVersion, const QString& latestVersion) override;
    void modifyUpdateMessage(const QString& message) override;
    void modifyUpdateProgress(const QString& text) override;
    void modifyUpdateProgress(int percent) override;
    int currentPage() const override;
    void showPage(int index) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    // pageDesigns() binds these slots to their widgets. Several pages send the same "Cancel", so
    // the page name is what tells them apart.
    void on_Page6PushButton1_clicked() { report("Page6", "Cancel"); }
    void on_Page6PushButton2_clicked() { report("Page6", "UpdateSoftware"); }
    void on_Page6CheckBox_checkStateChanged(int state) { reportAutoCheck("Page6", state); }
    void on_Page7PushButton1_clicked() { report("Page7", "Cancel"); }
    void on_Page7PushButton2_clicked() { report("Page7", "RetryFetch"); }
    void on_Page7CheckBox_checkStateChanged(int state) { reportAutoCheck("Page7", state); }
    void on_Page9PushButton1_clicked() { report("Page9", "Cancel"); }
    void on_Page9PushButton2_clicked() { report("Page9", "RetryDownloadSoftware"); }
    void on_Page9CheckBox_checkStateChanged(int state) { reportAutoCheck("Page9", state); }
    void on_PageAPushButton1_clicked() { report("PageA", "Cancel"); }
    void on_PageAPushButton2_clicked() { report("PageA", "RetryDownloadFirmware"); }
    void on_PageBPushButton_clicked() { report("PageB", "Cancel"); }
    void on_PageCPushButton_clicked() { report("PageC", "Cancel"); }
    void on_PageDPushButton_clicked() { report("PageD", "Cancel"); }

private:
    // Defined in the source file, which is enough for the declarations here.
    struct PageDesign;

    static QList<PageDesign> pageDesigns();

    void addPage(const PageDesign& design);
    QLayout* headlineRow(QWidget* page, const PageDesign& design);
    QLayout* detailRow(QWidget* page, const PageDesign& design);
    QLayout* progressRow(QWidget* page);
    QLayout* buttonRow(QWidget* page, const PageDesign& design);
    QLayout* checkBoxRow(QWidget* page, const PageDesign& design);
    QLabel* addLabel(QWidget* page, const QString& role, const Bilingual& text, const char* styleSheet);
    void fitFonts();

    void report(const QString& page, const QString& request) { emit attributeChanged(page, "Update", request); }
    void reportAutoCheck(const QString& page, int state);

    // Owns the pages; their order is that of the Page enumeration.
    QStackedWidget* mPages;
    QLabel* mLatestVersion = nullptr;
    QLabel* mCurrentVersion = nullptr;
    QLabel* mMessage = nullptr;
    QLabel* mProgressText = nullptr;
    QProgressBar* mProgressBar = nullptr;
    // Headlines and buttons, which share one point size.
    QList<QWidget*> mLargeTexts;
    // Detail lines and check boxes, set a few points smaller.
    QList<QWidget*> mSmallTexts;
    // Also in mSmallTexts; listed again because their marks are scaled by style sheet.
    QList<QCheckBox*> mCheckBoxes;
    Captions mCaptions;
    QFont mFont;
    /// Nothing after a language that the program does not speak.
    std::optional<Language> mLanguage = Language::English;
};
