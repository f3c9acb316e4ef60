/*
 * Shows the device's model and hardware version, the installed firmware and software with a newer
 * version if one is offered, and a link to the web site. The two version rows share their code and
 * differ in the product data given at construction. When the page is shown, showOffer() compares
 * the installed version with the offered one and sets text and status. The status then decides
 * whether the button is seen, what it says and what a click does. A change of status asks for a
 * layout pass, since the button takes room from the text.
 */
#include "WidgetAbout1.h"

#include "BuildSettings.h"
#include "FontFitting.h"
#include "LayoutPass.h"
#include "PlainLabel.h"
#include "Styling.h"
#include "Theme.h"
#include "UpdaterFirmwareQ1.h"
#include "UpdaterSoftware.h"
#include "Versions.h"

#include <QDesktopServices>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace {

constexpr Bilingual updateText{"Update", "更新"};
constexpr Bilingual retryText{"Retry", "重试"};
// The endings are appended straight to a version, so they bring their own spacing.
constexpr Bilingual fetchFailedEnding{"  =>  Fetch failed", "  =>  获取失败"};
constexpr Bilingual fetchingEnding{"  =>  Fetching...", "  =>  获取中..."};

// Shares of a row's width.
constexpr double valueShare = 0.5;
constexpr double buttonShare = 0.12;
constexpr double leastLinkShare = 0.17;

constexpr double buttonCornerShare = 0.2; // of its height
constexpr double buttonTextShare = 0.9;   // of its width

// Takes the place that withBetaMark has in the software row, for versions shown as they are.
QString unmarked(const QString& version) {
    return version;
}

// Cuts the fraction off: 0.12 of 505 is 60.6 and gives 60.
int share(double fraction, int of) {
    return static_cast<int>(fraction * of);
}

void place(QLabel* label, const QRect& geometry, const QFont& font) {
    label->setGeometry(geometry);
    // Measures the text that the label holds now, so a longer text set later needs another layout
    // pass.
    Styling::setFont(label, shrunkToWidth(font, label->text(), geometry.width()));
}

} // namespace

WidgetAbout1::WidgetAbout1(QWidget* parent, const QString& name)
    : SettingsPage({22, 198, 24}, name, parent),
      mFirmware({UpdaterFirmwareQ1::instance(), "UpdateFirmware", compareFirmwareVersion, unmarked}),
      mSoftware({UpdaterSoftware::instance(), "UpdateSoftware", compareVersion, withBetaMark}) {
    // announce() sends the object name, so requests carry this one until setName() replaces it.
    setObjectName("WidgetAbout1");
    mModel = addValueRow({"Model", "设备型号"}, "labelModel");
    mHardware = addValueRow({"Hardware version", "设备硬件版本"}, "labelHard");
    addVersionRow(mFirmware, {"Firmware version", "设备固件版本"}, "labelFirmwareTip");
    addVersionRow(mSoftware, {"Software version", "设备软件版本"}, "labelSoftwareTip");
    addLinkRow();
    setHardwareVersion("1.00");
}

WidgetAbout1::Row WidgetAbout1::addValueRow(const Bilingual& caption, const QString& valueName) {
    QLabel* label = addRow(caption);
    return {label, plainLabel(label->parentWidget(), valueName, Qt::white, Qt::AlignRight | Qt::AlignVCenter)};
}

void WidgetAbout1::addVersionRow(VersionRow& row, const Bilingual& caption, const QString& tipName) {
    // Assigns through the base part, which fills in the caption and the value and leaves the
    // product from the constructor untouched.
    static_cast<Row&>(row) = addValueRow(caption, tipName);
    row.button = addToRow(new QPushButton, "button");
    row.button->setAutoDefault(false);
    row.button->hide();
    // The handler keeps a reference to the row, so the row must live as long as the page. Both
    // rows passed in are members, so they do.
    connect(row.button, &QPushButton::clicked, this, [this, &row] {
        // The status at the time of the click counts: an offered update is requested through
        // attributeChanged, a failed fetch is tried again, and anything else is ignored.
        if (row.status == UpdateAvailable)
            announce(row.product.request, "1");
        else if (row.status == FetchFailed)
            fetchAgain(row);
    });
}

void WidgetAbout1::addLinkRow() {
    const QUrl homePage(BuildSettings::homePage);
    mLinkCaption = addRow({"Official website", "访问官网"});
    // The text is just the host, while a click opens the whole address.
    mLink = addToRow(new QPushButton(homePage.host()), "button");
    mLink->setAutoDefault(false);
    mLink->setCursor(Qt::PointingHandCursor);
    mLink->setStyleSheet(
        "color: white; text-decoration: underline; background: transparent; border: none; text-align: right;");
    connect(mLink, &QPushButton::clicked, this, [homePage] { QDesktopServices::openUrl(homePage); });
}

void WidgetAbout1::setDeviceName(const QString& name) {
    mModel.value->setText(name);
}

void WidgetAbout1::setHardwareVersion(const QString& version) {
    mHardware.value->setText('V' + version);
}

void WidgetAbout1::setFirmwareText(const QString& text) {
    showTip(mFirmware, text);
}

void WidgetAbout1::setSoftwareText(const QString& text) {
    showTip(mSoftware, text);
}

void WidgetAbout1::setFirmwareInfo() {
    // The offer is looked up by the model name on show, so a name set later counts from the next
    // call on.
    showOffer(mFirmware, UpdaterFirmwareQ1::offeredVersion(mModel.value->text()));
}

void WidgetAbout1::setSoftwareInfo() {
    showOffer(mSoftware, UpdaterSoftware::offeredVersion());
}

void WidgetAbout1::showEvent(QShowEvent*) {
    setFirmwareInfo();
    setSoftwareInfo();
}

void WidgetAbout1::changeLanguage(const QString& language) {
    // Stored first, since the status texts read it. The base class comes last: for a known
    // language it rewrites the captions and asks for the layout pass that the new texts need.
    mLanguage = language;
    showStatusTexts(mFirmware);
    showStatusTexts(mSoftware);
    SettingsPage::changeLanguage(language);
}

void WidgetAbout1::showOffer(VersionRow& row, const QString& latest) {
    // An empty version means that nothing could be fetched.
    if (latest.isEmpty()) {
        row.value->setText(installedText(row, fetchFailedEnding));
        setStatus(row, FetchFailed);
    } else if (row.product.compare(row.product.updater.currentVersion(), latest) < 0) {
        // The installed version compares as older here. With 1.2 installed and 1.3 offered, and no
        // mark added, the text reads "V1.2  =>  V1.3".
        row.value->setText(installedText(row) + "  =>  V" + row.product.shown(latest));
        setStatus(row, UpdateAvailable);
    } else {
        // The installed version is equal to the offered one or newer, and neither counts as an
        // update.
        row.value->setText(installedText(row));
        setStatus(row, NoUpdate);
    }
}

void WidgetAbout1::setStatus(VersionRow& row, UpdateStatus status) {
    row.status = status;
    // A status outside this range leaves the button's visibility as it was.
    if (status >= NoUpdate && status <= FetchFailed)
        row.button->setVisible(status != NoUpdate);
    showStatusTexts(row);
    requestLayoutPass(this);
}

void WidgetAbout1::showStatusTexts(const VersionRow& row) {
    // An unknown language yields no value, and the texts then stay as they are.
    const std::optional<Language> language = languageNamed(mLanguage);
    // With an update on offer just the button is reworded, since the value has no translated
    // ending. After a failed fetch both carry words.
    if (language && row.status == UpdateAvailable) {
        row.button->setText(updateText.in(*language));
    } else if (language && row.status == FetchFailed) {
        row.button->setText(retryText.in(*language));
        row.value->setText(installedText(row, fetchFailedEnding));
    }
}

void WidgetAbout1::showTip(const VersionRow& row, const QString& text) {
    row.value->setText(text);
    requestLayoutPass(this);
}

QString WidgetAbout1::installedText(const VersionRow& row, const Bilingual& ending) const {
    // Until a known language is set, endings are in Chinese.
    const Language language = languageNamed(mLanguage).value_or(Language::Chinese);
    return 'V' + row.product.shown(row.product.updater.currentVersion()) + ending.in(language);
}

void WidgetAbout1::fetchAgain(const VersionRow& row) {
    showTip(row, installedText(row, fetchingEnding));

    // Events are handled during the wait, and one of them may be the end of the window.
    const QPointer<WidgetAbout1> alive(this);
    row.product.updater.fetchUpdateData();
    // The row is part of the page, so once the page is gone neither may be touched.
    if (!alive)
        return;
    // Refreshes both rows, not just the clicked one. The result replaces the fetching text; after
    // another failure the button offers a retry again.
    setFirmwareInfo();
    setSoftwareInfo();
}

void WidgetAbout1::layOutRows(const RowMetrics& metrics) {
    const int middle = share(valueShare, metrics.width);
    for (const Row& row : {mModel, mHardware}) {
        place(row.caption, metrics.span(0, middle), metrics.font);
        place(row.value, metrics.span(middle, metrics.width), metrics.font);
    }
    layOutVersionRow(mFirmware, metrics);
    layOutVersionRow(mSoftware, metrics);

    // The link is as wide as its text plus a gap, but takes at least 17 per cent of the row. In a
    // row 500 wide that is 85; a text of 120 with a gap of 10 needs 130, so the caption ends at
    // 370.
    const int textWidth = QFontMetrics(metrics.font).horizontalAdvance(mLink->text()) + metrics.gap;
    const int linkLeft = metrics.width - std::max(share(leastLinkShare, metrics.width), textWidth);
    place(mLinkCaption, metrics.span(0, linkLeft), metrics.font);
    mLink->setGeometry(metrics.span(linkLeft, metrics.width));
    // Not shrunk, since the link's width was measured from this very font.
    Styling::setFont(mLink, metrics.font);
}

void WidgetAbout1::layOutVersionRow(const VersionRow& row, const RowMetrics& metrics) {
    const int buttonLeft = metrics.width - share(buttonShare, metrics.width);
    // In a row 500 wide with a gap of 10, the button starts at 440 and the value at 180. The value
    // ends at 430 beside a button and at 500 without one, so the caption's room stays the same
    // when the button comes or goes.
    const int tipLeft = buttonLeft - metrics.gap - share(valueShare, metrics.width);
    const int tipRight = row.button->isHidden() ? metrics.width : buttonLeft - metrics.gap;
    place(row.caption, metrics.span(0, tipLeft), metrics.font);
    place(row.value, metrics.span(tipLeft, tipRight), metrics.font);

    // Set for a hidden button too, and before the styling, which reads the new size: a height of
    // 38 gives a corner radius of 7.6, and a width of 60 leaves 54 for the text.
    row.button->setGeometry(metrics.span(buttonLeft, metrics.width));
    Styling::setStyleSheet(row.button, QStringLiteral("color: white; background: %1; border-radius: %2px")
                                           .arg(Theme::accent.name())
                                           .arg(buttonCornerShare * row.button->height()));
    Styling::setFont(row.button,
                     shrunkToWidth(metrics.font, row.button->text(), share(buttonTextShare, row.button->width())));
}
