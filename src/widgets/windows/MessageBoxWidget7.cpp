/*
 * Collects a file path, typed or browsed, and a workspace name, and reports both as one value. A
 * new path goes through checkPath(), which either shows a notice or derives a name from the file.
 * Changes of the name pass through cutName(), and both the Import button and Return in the name
 * line end in answer().
 */
#include "MessageBoxWidget7.h"

#include "FileFolders.h"
#include "FontFitting.h"
#include "SvgButton.h"
#include "WorkspaceNameValidator.h"
#include "WorkspaceSubject.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr Bilingual fileDialogTitle{"Select Workspace File", "选择工作区文件"};
constexpr Bilingual fileNotFound{"File not found", "文件不存在"};
constexpr Bilingual incompatibleFile{"Incompatible file", "文件不适配"};

constexpr qreal captionHeight = 10;
constexpr qreal lineHeight = 14;

constexpr char lineStyle[] = "QLineEdit { background: #161616; color: #E5E5E5; border: 1px solid #3C3C3C;"
                             " border-radius: 5px; padding: 0 5px; selection-background-color: #009641 }"
                             "QLineEdit:focus { border-color: #43CF7C }";

} // namespace

MessageBoxWidget7::MessageBoxWidget7(QWidget* parent) : MessageBoxContent(parent) {
    mPath = addLine("linePath", {"Template file path:", "模板文件路径:"}, 2, 73);
    auto* fileButton = new SvgButton(this, ":/Icon/folder.svg");
    fileButton->setObjectName("buttonFile");
    // The top, 2 + 10 + 1 = 13, is that of the path line, which ends at 8 + 73 = 81, just left of
    // the button.
    place(fileButton, Role::Button, {82, 2 + captionHeight + 1, 10, lineHeight});

    mName = addLine("lineName", {"Workspace name:", "新工作区名称:"}, 32, 84);
    mName->setValidator(new WorkspaceNameValidator(this));

    mNotice = addLabel(Role::Note, {8, 60, 84, 12}, {}, Qt::AlignLeft);
    mNotice->setObjectName("labelNotice");
    setColour(mNotice, Theme::phantomPower);
    addAnswers({cancelText, "Cancel"}, {{"Import", "导入"}, "Import", Theme::buttonOn});

    connect(fileButton, &QPushButton::clicked, this, &MessageBoxWidget7::browse);
    // This signal also comes when the line merely loses focus. Checking an unchanged path again
    // would clear a name the user has typed.
    connect(mPath, &QLineEdit::editingFinished, this, [this] {
        if (path() != mCheckedPath)
            checkPath();
    });
    connect(mName, &QLineEdit::textChanged, this, &MessageBoxWidget7::cutName);
    connect(mName, &QLineEdit::returnPressed, this, [this] { answer("Import"); });
}

QLineEdit* MessageBoxWidget7::addLine(const char* objectName, const Bilingual& caption, qreal top, qreal width) {
    addLabel(Role::Body, {8, top, 84, captionHeight}, caption, Qt::AlignLeft);
    auto* line = new QLineEdit(this);
    line->setObjectName(objectName);
    line->setStyleSheet(lineStyle);
    line->setContextMenuPolicy(Qt::NoContextMenu);
    place(line, Role::Body, {8, top + captionHeight + 1, width, lineHeight});
    return line;
}

void MessageBoxWidget7::setNameLenthLimit(const QFont& font, int width) {
    mLimitFont = font;
    mLimitWidth = width;
    // A name entered before the limit was set has to obey it too.
    cutName();
}

void MessageBoxWidget7::setNotice(const QString& notice) {
    showText(mNotice, notice);
}

QString MessageBoxWidget7::path() const {
    return mPath->text();
}

QString MessageBoxWidget7::name() const {
    return mName->text();
}

// Path "/a/b.ws" and name "b" give "/a/b.ws@b". With an empty name, Import reports nothing and the
// box stays as it is.
void MessageBoxWidget7::answer(const QString& key) {
    if (key != u"Import")
        MessageBoxContent::answer(key);
    else if (!name().isEmpty())
        emit attributeChanged({}, key, path() + '@' + name());
}

// The dialog is opened, not run, so that nothing of this box is on the stack should it be destroyed meanwhile.
void MessageBoxWidget7::browse() {
    auto* dialog = new QFileDialog(this, fileDialogTitle.in(mCaptions.language()),
                                   FileFolders::startFor(FileFolders::Kind::Workspace),
                                   QStringLiteral("Workspace Files (*.%1)").arg(mExtension));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& file) {
        FileFolders::remember(FileFolders::Kind::Workspace, file);
        mPath->setText(file);
        // Setting the text from code does not emit editingFinished, so the check is called here.
        checkPath();
    });
    dialog->open();
}

void MessageBoxWidget7::checkPath() {
    mCheckedPath = path();
    const QFileInfo file(path());
    // Clearing first keeps the name of an earlier file from staying beside a path that fails.
    mName->clear();
    if (path().isEmpty()) {
        setNotice({});
    } else if (!file.isFile()) {
        setNotice(fileNotFound.in(mCaptions.language()));
    } else if (!path().endsWith('.' + mExtension)) {
        // The comparison is case-sensitive: with the extension "ws", "a.WS" is refused.
        setNotice(incompatibleFile.in(mCaptions.language()));
    } else {
        setNotice({});
        // Only the last suffix goes, so "my.set.ws" yields "my.set" before filtering. The filter
        // is needed because a validator does not stop setText().
        mName->setText(file.completeBaseName().removeIf([](QChar c) { return !WorkspaceSubject::isValidName(c); }));
    }
}

void MessageBoxWidget7::cutName() {
    const QString text = fittingStart(name(), mLimitFont, mLimitWidth);
    // Emits textChanged and so enters cutName() again; the nested call stops once the text comes
    // back uncut.
    if (text != name())
        mName->setText(text);
}
