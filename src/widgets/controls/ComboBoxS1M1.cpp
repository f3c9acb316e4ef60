/*
 * Runs a box of workspace names with two action rows below them. Changes of the text, by mouse,
 * key or code, arrive in in_mComboBox_currentTextChanged(), which ignores them, limits a typed
 * name, runs an action or opens a workspace. Steps that the receiver may refuse go through
 * request() and are undone if it does. mCurrentName is the open workspace, to which the box
 * returns after an action or a refusal. New and Save As make the box editable until
 * doEditFinished() or stopEditing().
 */
#include "ComboBoxS1M1.h"

#include "Blending.h"
#include "ComboBoxS1M1_ItemS1M1.h"
#include "FontFitting.h"
#include "LayoutPass.h"
#include "MessageBoxWidget1.h"
#include "MessageBoxWidget2.h"
#include "RunMessageBox.h"
#include "Styling.h"
#include "WorkspaceNameValidator.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

#include <array>
#include <utility>

namespace {

/// New and Restore Default, which stand below the names.
constexpr int entryRowCount = 2;

template <typename Content>
Content* questionAbout(const QString& name, const QFont& font, Language language) {
    auto* content = new Content;
    content->setFont(font);
    content->setLanguage(languageName(language));
    content->showItemText("\" " + name + " \"");
    return content;
}

} // namespace

ComboBoxS1M1::ComboBoxS1M1(QWidget* parent)
    : HeadComboBox("QComboBox { combobox-popup: 0; } QComboBox QAbstractItemView { border: 1px solid #555; }", parent),
      mList(new QListWidget(this)), mNameValidator(new WorkspaceNameValidator(this)) {
    // The list's own model becomes the box's, so rows put into mList are the box's items. This has
    // to come before setView(), because a QListWidget can't be given another model.
    setModel(mList->model());
    setView(mList);
    // Otherwise Return in the editor would insert the text as a row by itself, past
    // doEditFinished().
    setInsertPolicy(NoInsert);
    setContextMenuPolicy(Qt::NoContextMenu);
    mList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // Only after setView() is the list's window the popup's container; before that it would be the
    // window around this box.
    mList->window()->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // Its style sheet fills it square, in the colour of the lists' rows.
    new Blending::Follower(mList->window(), {.ground = QColor(0x2E, 0x2E, 0x2E), .shape = {}});
    connect(this, &QComboBox::currentTextChanged, this, &ComboBoxS1M1::in_mComboBox_currentTextChanged);
}

ComboBoxS1M1::~ComboBoxS1M1() {
    // The base class destructors still have to run, and a text change during them must not reach a
    // slot whose members are gone.
    disconnect(this, &QComboBox::currentTextChanged, this, nullptr);
}

ComboBoxS1M1& ComboBoxS1M1::setLanguage(const QString& language) {
    // An unknown language name leaves the present language in place.
    mLanguage = languageNamed(language).value_or(mLanguage);
    // Before the first modifyItemList() there are no action rows, and nameCount() would be
    // negative.
    if (count() >= entryRowCount) {
        setItemText(nameCount(), textOf(Entry::New).in(mLanguage));
        setItemText(nameCount() + 1, textOf(Entry::RestoreDefault).in(mLanguage));
    }
    return *this;
}

ComboBoxS1M1& ComboBoxS1M1::modifyItemList(const QStringList& names, const QString& current) {
    // Clearing and filling the list change the current text, which must not pass for the user's
    // choice until the new rows are complete.
    mReady = false;
    stopEditing();
    mList->clear();
    for (const Entry entry : {Entry::New, Entry::RestoreDefault})
        insertRow(count(), textOf(entry).in(mLanguage))->setButtonDeleteVisible(false);
    // addItem() inserts above the last two rows, so the action rows must already be there: the
    // first name then lands in row 0.
    for (const QString& name : names)
        addItem(name);

    mCurrentName = current;
    mUnmadeName.clear();
    // With no row for the current name, a new workspace is asked for. If that is refused its row
    // stays, so that the box can show something, and mUnmadeName marks it for showNone() to
    // remove.
    if (!names.contains(current)) {
        mCurrentName = inventName();
        if (!request("NewItem", mCurrentName))
            mUnmadeName = mCurrentName;
        addItem(mCurrentName);
    }
    setCurrentText(mCurrentName);
    report("ItemChanged", mCurrentName);
    mReady = true;
    return *this;
}

ComboBoxS1M1& ComboBoxS1M1::showNone() {
    // Restores the earlier state, so a box that was not ready yet doesn't become so here.
    const QScopedValueRollback ready(mReady, false);
    if (!mUnmadeName.isEmpty() && findText(mUnmadeName) >= 0)
        removeItem(std::exchange(mUnmadeName, {}));
    mCurrentName.clear();
    setCurrentIndex(-1);
    return *this;
}

/// A box that names no workspace has no row to go back to.
void ComboBoxS1M1::showCurrentName() {
    if (mCurrentName.isEmpty())
        setCurrentIndex(-1);
    else
        setCurrentText(mCurrentName);
}

void ComboBoxS1M1::showPopup() {
    if (isEditable())
        return;
    HeadComboBox::showPopup();
    mList->scrollToTop();
    // The viewport gets its final width when the popup is shown, so the row widgets are fitted
    // after the base call.
    for (int row = 0; row < count(); ++row)
        mList->itemWidget(mList->item(row))->setFixedWidth(mList->viewport()->width());
}

void ComboBoxS1M1::hidePopup() {
    mList->scrollToTop();
    HeadComboBox::hidePopup();
}

void ComboBoxS1M1::keyPressEvent(QKeyEvent* event) {
    const bool finishes = isEditable() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
    // The base call changes the selection and emits its signal before it returns, so run() can
    // tell by this flag that a key is the cause.
    const QScopedValueRollback handlingKey(mHandlingKey, true);
    HeadComboBox::keyPressEvent(event);
    if (finishes) {
        // Keeps Return from travelling on to the parent, where it could press a dialog's default
        // button.
        event->accept();
        finishEditingSoon();
    }
}

void ComboBoxS1M1::focusOutEvent(QFocusEvent* event) {
    // Only a mouse click elsewhere ends the editing. Losing focus to another window or a popup
    // leaves the typed name open.
    if (isEditable() && event->reason() == Qt::MouseFocusReason)
        finishEditingSoon();
    HeadComboBox::focusOutEvent(event);
}

const Bilingual& ComboBoxS1M1::textOf(Entry entry) {
    // The blanks set an entry apart from a workspace of the same name.
    static constexpr std::array<Bilingual, 5> texts{{{"New Workspace      ", "新建工作区      "},
                                                     {"Restore Default      ", "恢复默认      "},
                                                     {"Save Workspace as...      ", "另存为工作区      "},
                                                     {"Import Workspace      ", "导入工作区      "},
                                                     {"Export Workspace      ", "导出工作区      "}}};
    // The texts must stand in the order of Entry, whose value is the index.
    return texts[size_t(entry)];
}

// Compares with both languages whatever the present one is. The blanks count: "New Workspace"
// without them is an ordinary name.
std::optional<ComboBoxS1M1::Entry> ComboBoxS1M1::entryShowing(const QString& text) {
    for (const Entry entry : {Entry::New, Entry::RestoreDefault, Entry::SaveAs, Entry::Import, Entry::Export}) {
        if (text == textOf(entry).in(Language::English) || text == textOf(entry).in(Language::Chinese))
            return entry;
    }
    return std::nullopt;
}

void ComboBoxS1M1::in_mComboBox_currentTextChanged(const QString& text) {
    if (!mReady)
        return;
    if (isEditable()) {
        limitNameLength(text);
    } else if (const std::optional<Entry> entry = entryShowing(text)) {
        run(*entry);
    } else if (text != mCurrentName) {
        // The name is replaced before the receiver is asked. On a refusal the old one must be back
        // before showCurrentName(), whose change of text comes through this slot again and stops
        // because it equals mCurrentName.
        const QString before = std::exchange(mCurrentName, text);
        if (!request("ItemChanged", text)) {
            mCurrentName = before;
            showCurrentName();
        }
    }
}

void ComboBoxS1M1::in_mListWidgetItemAll_deleteClicked(const QString& name) {
    enum { Cancel = 2, Delete };
    hidePopup();
    const auto answer = runMessageBox(questionAbout<MessageBoxWidget1>(name, font(), mLanguage), this,
                                      {{"Cancel", Cancel}, {"Ok", Delete}}, MessageBoxSize::compact);
    // The row is looked up afresh, since the list may have changed while the question was open.
    if (!answer || answer->code != Delete || findText(name) < 0)
        return;
    moveAwayFrom(findText(name));
    // If the receiver refused to open another workspace, this one is still current and is kept.
    if (name != mCurrentName && request("RemoveItem", name))
        removeItem(name);
}

void ComboBoxS1M1::click(Entry entry) {
    if (mReady && !isEditable())
        run(entry);
}

void ComboBoxS1M1::run(Entry entry) {
    // Leaves the action's row at once. The signal comes only when the text changes, so the same
    // action could not be chosen twice in a row otherwise.
    showCurrentName();
    switch (entry) {
    case Entry::New:
    case Entry::SaveAs:
        startEditing(entry == Entry::SaveAs);
        break;
    case Entry::RestoreDefault:
        // End, or the entry's initial, lands here with the list closed. A stray key must not wipe a workspace.
        if (!mHandlingKey)
            report("RestoreDefault", mCurrentName);
        break;
    case Entry::Import:
        report("Import", "1");
        break;
    case Entry::Export:
        report("Export", mCurrentName);
        break;
    }
}

/// Reports, and returns whether the receiver let it pass.
bool ComboBoxS1M1::request(const QString& attribute, const QString& name) {
    // Cleared each time, or one refusal would spoil later requests. The receiver has to refuse
    // while the report is still running, as the flag is read right after it.
    mRefused = false;
    report(attribute, name);
    return !mRefused;
}

void ComboBoxS1M1::startEditing(bool savingAs) {
    mSavingAs = savingAs;
    // Must come first: it creates the line edit that the completer, validator and text below
    // belong to. The completer is removed because it would fill in existing names while typing.
    setEditable(true);
    setCompleter(nullptr);
    setValidator(mNameValidator);
    setFocus(Qt::OtherFocusReason);
    clearEditText();
    requestLayoutPass(this);
}

void ComboBoxS1M1::stopEditing() {
    if (!isEditable())
        return;
    // Arrow keys, and a typed text that matches a row, have moved the selection without opening anything.
    const QSignalBlocker blocker(this);
    setEditable(false);
    showCurrentName();
    requestLayoutPass(this);
}

void ComboBoxS1M1::limitNameLength(const QString& text) {
    const QFont limitFont = Styling::withPointSize(fittedFont(), WorkspaceNameValidator::limitPointSize);
    const QString name = fittingStart(text, limitFont, WorkspaceNameValidator::limitWidth);
    // Comes back through the slot with the shortened name, which then equals its own fitting start
    // and ends the recursion.
    if (name != text)
        setEditText(name);
}

/// Not at once, because finishing deletes the editor that is still handling the event.
void ComboBoxS1M1::finishEditingSoon() {
    QTimer::singleShot(0, this, &ComboBoxS1M1::doEditFinished);
}

void ComboBoxS1M1::doEditFinished() {
    // Return and a click elsewhere can both queue a call. The later one finds the editor closed or
    // the overwrite question open, and does nothing.
    if (mFinishing || !isEditable())
        return;
    const QString name = verifyItem(lineEdit()->text());
    // With a workspace "Mix", typing "mix" asks about "Mix", and the existing spelling is the one
    // that gets overwritten.
    if (const QString taken = existingSpelling(name); !taken.isEmpty()) {
        askToOverwrite(taken);
        return;
    }
    // Editing ends first, while the old workspace is still current. If the request passes,
    // setCurrentText() goes through the slot and sends ItemChanged like any chosen row; if not,
    // the added row is taken out again.
    stopEditing();
    addItem(name);
    if (request(mSavingAs ? "ItemSaveAs" : "NewItem", name))
        setCurrentText(name);
    else
        removeItem(name);
}

/// The name that a typed text stands for. An entry's own text would make a row that can never be opened.
QString ComboBoxS1M1::verifyItem(const QString& text) const {
    if (text.isEmpty())
        return inventName();
    return entryShowing(text) ? text.trimmed() : text;
}

void ComboBoxS1M1::askToOverwrite(const QString& name) {
    enum { Overwrite = 2, KeepEditing };
    // The question takes the focus from the editor, and a finish queued meanwhile must not open a
    // second one.
    mFinishing = true;
    const auto answer = runMessageBox(questionAbout<MessageBoxWidget2>(name, font(), mLanguage), this,
                                      {{"Override", Overwrite}, {"Continue", KeepEditing}});
    if (!answer)
        return;
    mFinishing = false;

    if (answer->code == KeepEditing) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    stopEditing();
    // A new workspace over an existing one is requested as a reset of that one. Its row is already
    // there, so none is added.
    if (answer->code == Overwrite && request(mSavingAs ? "ItemSaveAs" : "RestoreDefault", name))
        setCurrentText(name);
}

/// Makes sure that another workspace is open before the one in this row goes.
void ComboBoxS1M1::moveAwayFrom(int row) {
    // A refused request leaves one name, and the step below then stays on row 0, so the caller
    // sees that nothing has moved.
    if (nameCount() == 1) {
        const QString name = inventName();
        if (request("NewItem", name))
            addItem(name);
    }
    // The remainder wraps within the names and never reaches the action rows: with three names,
    // row 2 goes to row 0.
    if (row == currentIndex())
        setCurrentIndex((row + 1) % nameCount());
}

ComboBoxS1M1_ItemS1M1* ComboBoxS1M1::insertRow(int row, const QString& text) {
    auto* widget = new ComboBoxS1M1_ItemS1M1;
    mList->insertItem(row, text);
    // The item keeps the text as well, because findText() and the closed box read it there and not
    // from the widget.
    mList->setItemWidget(mList->item(row), widget);
    return widget;
}

void ComboBoxS1M1::addItem(const QString& name) {
    ComboBoxS1M1_ItemS1M1& row = insertRow(nameCount(), name)->setItemName(name);
    connect(&row, &ComboBoxS1M1_ItemS1M1::deleteClicked, this, &ComboBoxS1M1::in_mListWidgetItemAll_deleteClicked);
}

/// The list releases the row's widget with deleteLater, so its dustbin can finish the click.
void ComboBoxS1M1::removeItem(const QString& name) {
    // takeItem() hands the item over to the caller, who must delete it. For a name not found it
    // returns null, and nothing happens.
    delete mList->takeItem(findText(name));
}

int ComboBoxS1M1::nameCount() const {
    return count() - entryRowCount;
}

/// Names that differ only in case can be one file. Empty when the name is free.
QString ComboBoxS1M1::existingSpelling(const QString& name) const {
    const int exact = findText(name);
    // MatchFixedString ignores case. The exact spelling is tried first, so it wins over a row that
    // differs only in case.
    const int row = exact >= 0 ? exact : findText(name, Qt::MatchFixedString);
    return row >= 0 && row < nameCount() ? itemText(row) : QString();
}

/// The date and time, or the first second after it that no workspace is named after.
QString ComboBoxS1M1::inventName() const {
    // The name ends in seconds, so each step gives a different one, and workspaces made within the
    // same second don't collide.
    for (QDateTime time = QDateTime::currentDateTime();; time = time.addSecs(1)) {
        const QString name = time.toString("yyyy-MMdd-hhmm-ss");
        if (findText(name) < 0)
            return name;
    }
}
