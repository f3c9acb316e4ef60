/*
 * Builds the connector's pages from a table of designs and reports what the user asks for on them.
 * The constructor turns each design into one page of a stacked widget, so a design's place in the
 * table is the index that showPage() takes. The row builders name the widgets after their page,
 * register the fixed texts with mCaptions, and sort labels, buttons and check boxes into the lists
 * from which fitFonts() sizes them. Clicks and ticks leave through report() as attributeChanged;
 * which page comes next is up to the receiver.
 */
#include "DeviceConnectorViewS1M1.h"

#include "GlobalFont.h"
#include "Styling.h"
#include "Versions.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

namespace {

constexpr char headlineStyle[] = "QLabel { color: rgb(255, 255, 255); }";
constexpr char detailStyle[] = "QLabel { color: rgb(102, 102, 102); }";
// buttonRow() fills %1 with one of the two colours below.
constexpr char buttonStyle[] =
    "QPushButton { background-color: %1; color: rgb(255, 255, 255); border: none; border-radius: 8px; }";
constexpr char cancelColour[] = "rgb(48, 48, 48)";
constexpr char confirmColour[] = "rgb(1, 150, 65)";
// %1 is the gap between mark and text, %2 the side of the square mark. fitFonts() fills in both
// again at each resize, since a style sheet cannot follow the height by itself.
constexpr char checkBoxStyle[] = "QCheckBox { color: rgb(255, 255, 255); spacing: %1px; }"
                                 "QCheckBox::indicator { width: %2px; height: %2px; }"
                                 "QCheckBox::indicator:unchecked { image: url(:/Icon/CheckBox_Uncheck.png); }"
                                 "QCheckBox::indicator:checked { image: url(:/Icon/CheckBox_Checked.png); }";
constexpr char progressBarStyle[] =
    "QProgressBar { background-color: rgb(51, 51, 51); border: none; border-radius: 2px; }"
    "QProgressBar::chunk { background-color: rgb(3, 149, 65); border-radius: 2px; }";

// Measures that follow the view's height.
constexpr int linesPerHeight = 12;
// Fractions of the view's height: at 200 pixels the gap is 4 pixels and the mark 10.
constexpr double checkBoxSpacingShare = 0.02;
constexpr double checkBoxMarkShare = 0.05;

/// By how many points the details and the check boxes are smaller than the rest.
constexpr int smallTextStep = 4;

/// Keeps a wrapped headline off the window's edge.
constexpr int textMargin = 12;

// modifyVersion() appends the version directly after the V. Page6 in pageDesigns() spells out the
// same leads for its placeholders, so a change of wording belongs in both places.
constexpr Bilingual latestVersionLead{"Available version : V", "最新版本 : V"};
constexpr Bilingual currentVersionLead{"Current version : V", "当前版本 : V"};

// The page must have its object name already, because the child's name is made from it: "Page6"
// and "Label1" give "Page6Label1", which the constructor later searches for.
template <typename Widget>
Widget* addChild(QWidget* page, const QString& role) {
    auto* widget = new Widget(page);
    widget->setObjectName(page->objectName() + role);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return widget;
}

/// The stretches alternate between a gap and a widget, and begin and end with a gap.
QLayout* rowOf(const QList<QWidget*>& widgets, const QList<int>& stretches = {0, 1, 0}) {
    // The row has no parent yet; it gets one when addPage() adds it to the page's column. The
    // widgets are children of the page from the start.
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addStretch(stretches.first());
    for (qsizetype index = 0; index < widgets.size(); ++index) {
        // Widget n takes stretch 2n + 1 and the gap after it 2n + 2, so the list needs two entries
        // per widget and one more. Two buttons with {13, 8, 1, 8, 13} get 8 of 43 parts of the
        // width each.
        row->addWidget(widgets[index], stretches[2 * index + 1]);
        row->addStretch(stretches[2 * index + 2]);
    }
    return row;
}

} // namespace

/// From top to bottom a page has a headline and any of: a progress bar, a detail line, buttons, a check box.
struct DeviceConnectorViewS1M1::PageDesign {
    struct Button {
        Bilingual text;
        void (DeviceConnectorViewS1M1::*onClicked)();
    };

    // Names the page and begins the names of its widgets. The slots in the header repeat it as a
    // literal in what they report, so both must change together.
    const char* name;
    /// Alternating between a gap and a row, beginning and ending with a gap.
    QList<int> stretches;
    Bilingual headline;
    std::optional<Bilingual> detail = {};
    bool hasProgressBar = false;
    /// The last one confirms.
    QList<Button> buttons = {};
    // Null where the page has no check box.
    void (DeviceConnectorViewS1M1::*onCheckBoxChanged)(int state) = nullptr;
};

// The order must be that of DeviceConnectorViewBase::Page, since the position becomes the page
// index: "PageA" is the eleventh entry, index 10, which is FirmwareDownloadFailed. A new page goes
// to the same place in both.
QList<DeviceConnectorViewS1M1::PageDesign> DeviceConnectorViewS1M1::pageDesigns() {
    using View = DeviceConnectorViewS1M1;
    const QList<int> notice{9, 3, 12};
    // This and the next list both add up to 63, and 12 + 5 + 10 makes the 27 at the end of this
    // one, so the buttons keep their place with or without a check box below. Page6 fits in as
    // well: its 13 + 5 + 1 + 5 above the buttons' gap equals 19 + 5 here.
    const QList<int> question{19, 5, 5, 7, 27};
    const QList<int> questionOverCheckBox{19, 5, 5, 7, 12, 5, 10};
    constexpr Bilingual cancel{"Cancel", "取消"};
    constexpr Bilingual retry{"Retry", "重试"};
    constexpr Bilingual ok{"Ok", "确定"};
    constexpr Bilingual downloadFailed{"Download failed.", "下载失败"};

    return {
        {"Page0", notice, {"No device connected", "无设备连接"}},
        {"Page1", notice, {"Connecting to device...", "设备连接中......"}},
        {"Page2", notice, {"Please install the driver", "请安装驱动"}},
        {"Page3", notice, {"Connection failed", "连接失败"}},
        {"Page4",
         notice,
         {"Multiple devices detected. Please disconnect extra devices.", "检测到多个设备，请断开不必要的设备"}},
        {"Page5", notice, {"Checking for updates......", "检查更新中......"}},
        {.name = "Page6",
         .stretches = {13, 5, 1, 5, 5, 7, 12, 5, 10},
         .headline = {"Available version : V0.1.0", "最新版本 : V0.1.0"},
         .detail = Bilingual{"Current version : V0.0.0", "当前版本 : V0.0.0"},
         .buttons = {{cancel, &View::on_Page6PushButton1_clicked},
                     {{"Update", "更新"}, &View::on_Page6PushButton2_clicked}},
         .onCheckBoxChanged = &View::on_Page6CheckBox_checkStateChanged},
        {.name = "Page7",
         .stretches = questionOverCheckBox,
         .headline = {"Network error", "网络错误"},
         .buttons = {{cancel, &View::on_Page7PushButton1_clicked}, {retry, &View::on_Page7PushButton2_clicked}},
         .onCheckBoxChanged = &View::on_Page7CheckBox_checkStateChanged},
        {.name = "Page8",
         .stretches = {25, 10, 6, 1, 4, 10, 40},
         .headline = {"ProgressText", "进度文本"},
         .detail = Bilingual{"ProgressMessages", "进度信息"},
         .hasProgressBar = true},
        {.name = "Page9",
         .stretches = questionOverCheckBox,
         .headline = downloadFailed,
         .buttons = {{cancel, &View::on_Page9PushButton1_clicked}, {retry, &View::on_Page9PushButton2_clicked}},
         .onCheckBoxChanged = &View::on_Page9CheckBox_checkStateChanged},
        {.name = "PageA",
         .stretches = question,
         .headline = downloadFailed,
         .buttons = {{cancel, &View::on_PageAPushButton1_clicked}, {retry, &View::on_PageAPushButton2_clicked}}},
        {.name = "PageB",
         .stretches = question,
         .headline = {"DFU failed. Please restart the device and try again.", "固件升级失败，请重启设备重试升级"},
         .buttons = {{ok, &View::on_PageBPushButton_clicked}}},
        {.name = "PageC",
         .stretches = question,
         .headline = {"DFU successful. Please restart the device.", "固件升级成功，请重启设备"},
         .buttons = {{ok, &View::on_PageCPushButton_clicked}}},
        // The download was whole, and another would fail in the same way: there is nothing to retry.
        {.name = "PageD",
         .stretches = question,
         .headline = {"The update was downloaded, but it could not be installed.", "更新已下载，但无法安装"},
         .buttons = {{ok, &View::on_PageDPushButton_clicked}}},
    };
}

DeviceConnectorViewS1M1::DeviceConnectorViewS1M1(QWidget* parent)
    : DeviceConnectorViewBase(parent), mPages(new QStackedWidget(this)) {
    setObjectName("DeviceConnectorViewS1M1");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(30, 20);
    resize(300, 200);

    auto* layout = new QGridLayout(this);
    layout->setObjectName("gridLayout");
    layout->setContentsMargins({});
    layout->addWidget(mPages);
    mPages->setObjectName("stackedWidget");
    for (const PageDesign& design : pageDesigns())
        addPage(design);

    // These lines are filled at run time, so their labels are looked up once, after all pages
    // exist. The modify functions use the pointers without a check, so the names must stay those
    // that headlineRow() and detailRow() give.
    mLatestVersion = findChild<QLabel*>("Page6Label1");
    mCurrentVersion = findChild<QLabel*>("Page6Label2");
    mMessage = findChild<QLabel*>("Page8Label1");
    mProgressText = findChild<QLabel*>("Page8Label2");
}

// Each row takes two stretches, the gap above it and its own, and the last number is the gap at
// the bottom. Page8 has {25, 10, 6, 1, 4, 10, 40}: headline 10, bar 1, detail 10, and 40 left
// below. A design therefore needs twice as many numbers as rows, plus one; with fewer, the
// iterator would run past the end.
void DeviceConnectorViewS1M1::addPage(const PageDesign& design) {
    auto* page = new QWidget(mPages);
    page->setObjectName(design.name);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins({});
    column->setSpacing(0);

    auto stretch = design.stretches.begin();
    const auto addRow = [&](QLayout* row) {
        column->addStretch(*stretch++);
        column->addLayout(row, *stretch++);
    };
    // The order of these calls decides which stretches a row gets, so it must match the order in
    // which the designs list them.
    addRow(headlineRow(page, design));
    if (design.hasProgressBar)
        addRow(progressRow(page));
    if (design.detail)
        addRow(detailRow(page, design));
    if (!design.buttons.isEmpty())
        addRow(buttonRow(page, design));
    if (design.onCheckBoxChanged)
        addRow(checkBoxRow(page, design));
    column->addStretch(*stretch);
    mPages->addWidget(page);
}

QLayout* DeviceConnectorViewS1M1::headlineRow(QWidget* page, const PageDesign& design) {
    // Only a page with exactly one button has a plain "Label". A page without buttons gets
    // "Label1" too, and the lookup of "Page8Label1" depends on that.
    QLabel* label = addLabel(page, design.buttons.size() == 1 ? "Label" : "Label1", design.headline, headlineStyle);
    label->setWordWrap(true);
    label->setContentsMargins(textMargin, 0, textMargin, 0);
    mLargeTexts.append(label);
    return rowOf({label});
}

QLayout* DeviceConnectorViewS1M1::detailRow(QWidget* page, const PageDesign& design) {
    // addPage() comes here only when there is a detail; the fallback merely spares an unchecked
    // access.
    QLabel* label = addLabel(page, "Label2", design.detail.value_or(Bilingual()), detailStyle);
    mSmallTexts.append(label);
    return rowOf({label});
}

QLayout* DeviceConnectorViewS1M1::progressRow(QWidget* page) {
    // There is one pointer for the bar, so only one design may ask for one; a second would take
    // over the updates from the first.
    mProgressBar = addChild<QProgressBar>(page, "ProgressBar");
    // An explicit minimum replaces the bar's own size hint, which would keep it from shrinking to
    // its thin row: 1 of 96 parts of the height.
    mProgressBar->setMinimumSize(1, 1);
    mProgressBar->setTextVisible(false);
    mProgressBar->setValue(0);
    mProgressBar->setStyleSheet(progressBarStyle);
    return rowOf({mProgressBar}, {10, 25, 10});
}

QLayout* DeviceConnectorViewS1M1::buttonRow(QWidget* page, const PageDesign& design) {
    const bool alone = design.buttons.size() == 1;
    QList<QWidget*> buttons;
    for (const auto& [text, onClicked] : design.buttons) {
        const qsizetype number = buttons.size() + 1;
        // A lone button has no number, as in "PageBPushButton"; otherwise counting starts at 1.
        auto* button = addChild<QPushButton>(page, "PushButton" + (alone ? QString() : QString::number(number)));
        // The last button gets the confirming colour, and so does a lone one, being first and last
        // at once.
        button->setStyleSheet(QString(buttonStyle).arg(number == design.buttons.size() ? confirmColour : cancelColour));
        connect(button, &QPushButton::clicked, this, onClicked);
        buttons.append(mCaptions.add(button, text));
    }
    mLargeTexts.append(buttons);
    return alone ? rowOf(buttons, {100, 40, 100}) : rowOf(buttons, {13, 8, 1, 8, 13});
}

QLayout* DeviceConnectorViewS1M1::checkBoxRow(QWidget* page, const PageDesign& design) {
    // The caption is negative: a tick means that checks are to stop, which reportAutoCheck()
    // translates.
    auto* box = mCaptions.add(addChild<QCheckBox>(page, "CheckBox"), {"Don't check for updates", "不再检查更新"});
    connect(box, &QCheckBox::stateChanged, this, design.onCheckBoxChanged);
    mSmallTexts.append(box);
    mCheckBoxes.append(box);
    return rowOf({box}, {2, 5, 10});
}

QLabel* DeviceConnectorViewS1M1::addLabel(QWidget* page, const QString& role, const Bilingual& text,
                                          const char* styleSheet) {
    auto* label = addChild<QLabel>(page, role);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText); // A version is whatever the update server says.
    label->setStyleSheet(styleSheet);
    // Registered here so that setLanguage() can replace the text later, including that of labels
    // which are filled at run time.
    return mCaptions.add(label, text);
}

void DeviceConnectorViewS1M1::setFont(const QFont& font) {
    mFont = font;
    fitFonts();
}

void DeviceConnectorViewS1M1::setLanguage(const QString& language) {
    // With an unknown name the captions stay in the language they had, while mLanguage becomes
    // empty and modifyVersion() does nothing until a known language is set.
    mLanguage = languageNamed(language);
    if (mLanguage)
        mCaptions.setLanguage(*mLanguage);
}

void DeviceConnectorViewS1M1::modifyVersion(const QString& currentVersion, const QString& latestVersion) {
    if (!mLanguage)
        return;
    // setLanguage() overwrites both lines with placeholders, so the versions have to be set again
    // after it.
    mLatestVersion->setText(latestVersionLead.in(*mLanguage) + withBetaMark(latestVersion));
    mCurrentVersion->setText(currentVersionLead.in(*mLanguage) + withBetaMark(currentVersion));
}

void DeviceConnectorViewS1M1::modifyUpdateMessage(const QString& message) {
    mMessage->setText(message);
}

void DeviceConnectorViewS1M1::modifyUpdateProgress(const QString& text) {
    mProgressText->setText(text);
}

// The bar keeps its default range of 0 to 100 and ignores a value outside it.
void DeviceConnectorViewS1M1::modifyUpdateProgress(int percent) {
    mProgressBar->setValue(percent);
}

int DeviceConnectorViewS1M1::currentPage() const {
    return mPages->currentIndex();
}

void DeviceConnectorViewS1M1::showPage(int index) {
    // An index without a page leaves the current one showing.
    mPages->setCurrentIndex(index);
}

// Font sizes and check box marks depend on the height, which no layout passes on to them.
void DeviceConnectorViewS1M1::resizeEvent(QResizeEvent*) {
    fitFonts();
}

void DeviceConnectorViewS1M1::fitFonts() {
    // The division is between integers: a height of 200 gives 200 / 12 = 16 as the line height to
    // fit. The small texts then get four points less than the result.
    const int pointSize = GlobalFont::getSuitablePointSize(mFont, height() / linesPerHeight);
    for (QWidget* text : std::as_const(mLargeTexts))
        Styling::setFont(text, Styling::withPointSize(mFont, pointSize));
    for (QWidget* text : std::as_const(mSmallTexts))
        Styling::setFont(text, Styling::withPointSize(mFont, pointSize - smallTextStep));

    // The first arg() fills %1, the second both places of %2, so the mark stays square.
    const QString style = QString(checkBoxStyle).arg(height() * checkBoxSpacingShare).arg(height() * checkBoxMarkShare);
    for (QCheckBox* box : std::as_const(mCheckBoxes))
        Styling::setStyleSheet(box, style);
}

void DeviceConnectorViewS1M1::reportAutoCheck(const QString& page, int state) {
    // Ticked means off, because the box says "Don't check for updates".
    report(page, state == Qt::Checked ? "AutoCheckOFF" : "AutoCheckON");
}
