/*
 * Shows a notice and two buttons made of pictures, and turns a click on either button into the
 * signal firmwareChosen: with an empty path for the online update, or with the path of a file that
 * the user picked. The pictures come from style sheets, which are set when the page is shown and
 * again when the language changes while it is visible.
 */
#include "FactoryPage.h"

#include "FileFolders.h"
#include "Styling.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>

#include <initializer_list>
#include <utility>

namespace {

constexpr Bilingual fileDialogTitle{"Select Firmware File", "选择固件文件"};

/// A widget that is as large as its share of the page, whatever the size of its picture.
template <typename Widget>
Widget* makePicture(const char* objectName) {
    auto* widget = new Widget;
    widget->setObjectName(objectName);
    widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return widget;
}

/// Each cell is a stretch and what fills it, if anything.
QLayout* row(std::initializer_list<std::pair<int, QWidget*>> cells) {
    // The layout has no parent yet; the addLayout() call that receives it takes it over.
    auto* layout = new QHBoxLayout;
    for (const auto& [stretch, widget] : cells) {
        if (widget)
            layout->addWidget(widget, stretch);
        else
            layout->addStretch(stretch);
    }
    return layout;
}

} // namespace

FactoryPage::FactoryPage(const QString& model)
    : Page("Fcty"), mModel(model), mNotice(makePicture<QLabel>("PageFctyLabel")),
      mOnline(makePicture<QPushButton>("PageFctyPushButton1")),
      mFromFile(makePicture<QPushButton>("PageFctyPushButton2")) {
    setContent(&mHead, makeBody());
    setUpHead(mHead);
    connect(mOnline, &QPushButton::clicked, this, [this] { emit firmwareChosen({}); });
    connect(mFromFile, &QPushButton::clicked, this, &FactoryPage::chooseFile);
}

QWidget* FactoryPage::makeBody() {
    mNotice->setAlignment(Qt::AlignCenter);
    mOnline->setCursor(Qt::PointingHandCursor);
    mFromFile->setCursor(Qt::PointingHandCursor);

    auto* content = new QVBoxLayout;
    // The stretches add up to 180, so the notice gets 100/180 of the width, leaving spacing aside.
    content->addLayout(row({{40, nullptr}, {100, mNotice}, {40, nullptr}}), 100);
    content->addStretch(5);
    // Here they add up to 270, so each button gets a ninth of the width.
    content->addLayout(row({{100, nullptr}, {30, mOnline}, {10, nullptr}, {30, mFromFile}, {100, nullptr}}), 20);

    QGridLayout* grid = addFrame("FrameBody");
    grid->addLayout(content, 1, 0);
    // Rows 0 and 2 stay empty and take a quarter of the height each, which centres the content.
    grid->setRowStretch(0, 50);
    grid->setRowStretch(1, 100);
    grid->setRowStretch(2, 50);
    grid->parentWidget()->setStyleSheet("QPushButton { border: none; outline: none; }");
    return grid->parentWidget();
}

void FactoryPage::activate(QMainWindow& window) {
    window.statusBar()->hide();
    // A fixed size also keeps the user from resizing the window while this page is active.
    window.setFixedSize(scaled(baseSize.width()), scaled(baseSize.height()));
}

void FactoryPage::setLanguage(Language language) {
    mLanguage = language;
    // A hidden page only notes the language, and showEvent() applies it later.
    if (isVisible())
        showPictures();
}

void FactoryPage::showEvent(QShowEvent* /*event*/) {
    showPictures();
}

/// Only for a page that is seen, which it hardly ever is: a style sheet decodes its picture at once.
void FactoryPage::showPictures() {
    const auto show = [language = mLanguage](QWidget* widget, const QString& picture) {
        // The class name serves as selector, so the English notice gets "QLabel { image:
        // url(:/Image/FactoryNoticeEN.png); }". A language other than Chinese takes the EN
        // picture.
        const QString sheet = QStringLiteral("%1 { image: url(:/Image/%2%3.png); }");
        Styling::setStyleSheet(
            widget, sheet.arg(widget->metaObject()->className(), picture, language == Language::Chinese ? "CN" : "EN"));
    };
    show(mNotice, "FactoryNotice");
    show(mOnline, "FactoryUpdateOnline");
    show(mFromFile, "FactoryUpdateManual");
}

void FactoryPage::chooseFile() {
    // arg() replaces each %1, so a model "X" gives "X_FW Files (X_FW*.bin X_FW*.zip)".
    const QString filter = QStringLiteral("%1_FW Files (%1_FW*.bin %1_FW*.zip)").arg(mModel);
    constexpr FileFolders::Kind kind = FileFolders::Kind::Firmware;
    const QString path = QFileDialog::getOpenFileName(window(), fileDialogTitle.in(AppSettingsSubject::language()),
                                                      FileFolders::startFor(kind), filter);
    FileFolders::remember(kind, path);
    // A cancelled dialog returns an empty path. Emitting that would start the online update, since
    // an empty path is what the other button sends.
    if (!path.isEmpty())
        emit firmwareChosen(path);
}
