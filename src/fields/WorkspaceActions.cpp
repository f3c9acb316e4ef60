#include "WorkspaceActions.h"

#include "FileFolders.h"
#include "MessageBoxWidget7.h"
#include "RunMessageBox.h"
#include "Styling.h"
#include "WorkspaceBar.h"
#include "WorkspaceNameValidator.h"
#include "WorkspaceSubject.h"

#include <QFile>
#include <QFileDialog>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

constexpr Bilingual verificationFailed{"File verification failed", "校验文件失败"};
constexpr Bilingual nameTaken{"Workspace already exists", "工作区已存在"};
constexpr Bilingual exportTitle{"Save Workspace File", "保存工作区文件"};

WorkspaceSubject& workspaces() {
    return WorkspaceSubject::mInstance;
}

} // namespace

WorkspaceActions::WorkspaceActions(WorkspaceBar& bar) : mBar(bar) {
    QObject::connect(&workspaces(), &WorkspaceSubject::writeFailed, &mBar, [this](const QString& file) {
        const WorkspaceStore* open = workspaces().store();
        if (open && open->fileName() == file && !mPagePrefix.isEmpty() && mPagePrefix == workspaces().prefix())
            tellNotSaved();
    });
}

void WorkspaceActions::adoptActivePage(const QList<QString>& names, const QString& current) {
    mPagePrefix = workspaces().prefix();
    mDueBeforeAdopting = mDue.size();
    // The list leaves out what cannot be opened, and the bar then starts a new workspace in its place.
    if (!names.contains(current) && workspaces().hasWorkspace(current))
        tell(MessageBoxUnsaved::Kind::NotOpened, current);
}

void WorkspaceActions::ensureOpenWorkspace() {
    if (!isPageActive() || workspaces().store() || !workspaces().openForThisRun())
        return;
    mDue.resize(std::min(mDue.size(), mDueBeforeAdopting));
    mBar.showNoWorkspace();
    tell(MessageBoxUnsaved::Kind::RunOnly, shownName());
}

void WorkspaceActions::run(const QString& key, const QString& name) {
    if (key == u"Import") {
        askForImport();
        return;
    }
    if (key == u"Export") {
        askForExport(name);
        return;
    }
    const Answer answer = dropsUnwrittenChanges(key, name) ? askBeforeLeaving() : Answer::Leave;
    if (answer == Answer::Gone)
        return;
    if (answer == Answer::Stay || !isPageActive() || !change(key, name))
        mBar.refuseWorkspaceRequest();
}

void WorkspaceActions::save() {
    if (isPageActive() && !workspaces().saveWorkspace())
        tellNotSaved();
}

bool WorkspaceActions::change(const QString& key, const QString& name) {
    if (key == u"ItemChanged")
        return open(name);
    if (key == u"NewItem")
        return written(workspaces().createWorkspace(name), name);
    if (key == u"ItemSaveAs")
        return written(workspaces().workspaceSaveAs(name), name);
    if (key == u"RemoveItem")
        return told(workspaces().removeWorkspace(name), MessageBoxUnsaved::Kind::NotDeleted, name);
    if (key == u"RestoreDefault" && workspaces().isRunOnly() && name.isEmpty())
        return workspaces().openForThisRun();
    if (key == u"RestoreDefault") {
        const bool isOpen = name == workspaces().openWorkspaceName();
        return written(isOpen ? workspaces().clearWorkspace() : workspaces().clearWorkspace(name), name) && open(name);
    }
    return true;
}

/// A workspace for which no temporary copy can be made opens edited directly, and the user learns that each change
/// reaches its file although auto-save is off.
bool WorkspaceActions::open(const QString& name) {
    const WorkspaceSubject::FilePreprocessing asked = WorkspaceSubject::preferredPreprocessing();
    const bool isThere = workspaces().hasWorkspace(name);
    if (!workspaces().modifyWorkspace(name, asked)) {
        tell(isThere ? MessageBoxUnsaved::Kind::NotOpened : MessageBoxUnsaved::Kind::NotCreated, name);
        return false;
    }
    if (workspaces().preprocessing() != asked)
        tell(MessageBoxUnsaved::Kind::AutoSaveStaysOn, name);
    return true;
}

bool WorkspaceActions::written(bool isWritten, const QString& name) {
    return told(isWritten, MessageBoxUnsaved::Kind::NotWritten, name);
}

bool WorkspaceActions::told(bool succeeded, MessageBoxUnsaved::Kind failure, const QString& name) {
    if (!succeeded)
        tell(failure, name);
    return succeeded;
}

/// The interface may change its mode, and so the page, while a question is up. The answer must not then delete or
/// overwrite the other page's workspace of the same name.
bool WorkspaceActions::isPageActive() const {
    if (mPagePrefix.isEmpty() || mPagePrefix == workspaces().prefix())
        return true;
    qWarning("WorkspaceActions::isPageActive //the page has changed meanwhile");
    return false;
}

void WorkspaceActions::askForImport() {
    auto* content = new MessageBoxWidget7;
    content->setFont(mBar.barFont());
    content->setLanguage(mBar.language());
    content->setFileFilter(workspaces().deviceName());
    content->setNameLenthLimit(Styling::withPointSize(mBar.barFont(), WorkspaceNameValidator::limitPointSize),
                               WorkspaceNameValidator::limitWidth);

    const auto takeAnswer = [this, content](const QString& key, const QString&) -> std::optional<int> {
        if (key == u"Cancel")
            return MessageBoxResult::closed;
        if (key != u"Import")
            return std::nullopt;
        const std::optional<Bilingual> notice = importFile(content->path(), content->name());
        if (!notice)
            return MessageBoxResult::closed;
        if (const std::optional<Language> language = languageNamed(mBar.language()))
            content->setNotice(notice->in(*language));
        return std::nullopt;
    };
    static_cast<void>(runMessageBox(content, &mBar, takeAnswer));
}

std::optional<Bilingual> WorkspaceActions::importFile(const QString& path, const QString& name) {
    if (!isPageActive() || !workspaces().isValid(path) || !WorkspaceSubject::isValidName(name))
        return verificationFailed;
    if (workspaces().hasWorkspace(name))
        return nameTaken;

    // The list that follows opens the import at once, and cannot be refused.
    if (workspaces().keepsUnwrittenChanges() && askBeforeLeaving() != Answer::Leave)
        return std::nullopt;

    if (!written(workspaces().importWorkspace(path, name), name))
        return std::nullopt;
    const QStringList names = workspaces().getWorkspaceList();
    if (!names.contains(name))
        return verificationFailed;
    const QScopedValueRollback leaving(mLeaving, true);
    mBar.modifyWorkspaceList(names, name);
    return std::nullopt;
}

bool WorkspaceActions::dropsUnwrittenChanges(const QString& key, const QString& name) {
    const bool opensAnother =
        (key == u"ItemChanged" || key == u"RestoreDefault") && name != workspaces().openWorkspaceName();
    return opensAnother && !mLeaving && workspaces().keepsUnwrittenChanges();
}

WorkspaceActions::Answer WorkspaceActions::askBeforeLeaving() {
    enum { Stay = 2, Leave };
    mQuestionOpen = true;
    const std::optional<MessageBoxResult> answer =
        runMessageBox(about(MessageBoxUnsaved::Kind::Question, shownName()), &mBar,
                      {{"Cancel", Stay}, {"Discard", Leave}}, MessageBoxSize::compact);
    if (!answer)
        return Answer::Gone;
    mQuestionOpen = false;
    return answer->code == Leave ? Answer::Leave : Answer::Stay;
}

MessageBoxUnsaved* WorkspaceActions::about(MessageBoxUnsaved::Kind kind, const QString& name) const {
    auto* content = new MessageBoxUnsaved(kind);
    content->setFont(mBar.barFont());
    content->setLanguage(mBar.language());
    content->showItemText("\" " + name + " \"");
    return content;
}

void WorkspaceActions::tellNotSaved() {
    tell(workspaces().isRunOnly() ? MessageBoxUnsaved::Kind::RunOnly : MessageBoxUnsaved::Kind::Notice, shownName());
}

/// The workspace of the run has no name of its own, and is known by the folder it stands in for.
QString WorkspaceActions::shownName() {
    return workspaces().isRunOnly() ? workspaces().shownFolder() : workspaces().openWorkspaceName();
}

void WorkspaceActions::tell(MessageBoxUnsaved::Kind kind, const QString& name) {
    const Notice notice{kind, name};
    if (mDue.contains(notice) || mShown == notice)
        return;
    mDue.append(notice);
    if (!mShown && mDue.size() == 1)
        QTimer::singleShot(0, &mBar, [this] { showDue(); });
}

/// One after the other. A question that is open meanwhile tells that the open workspace is not saved.
void WorkspaceActions::showDue() {
    while (!mShown && !mDue.isEmpty()) {
        const Notice notice = mDue.takeFirst();
        if (notice.kind == MessageBoxUnsaved::Kind::Notice && mQuestionOpen)
            continue;
        mShown = notice;
        if (!runMessageBox(about(notice.kind, notice.name), &mBar, {{"Ok", MessageBoxResult::closed}},
                           MessageBoxSize::compact))
            return;
        mShown.reset();
    }
}

void WorkspaceActions::askForExport(const QString& proposedName) {
    const QString extension = workspaces().deviceName();
    auto* dialog = new QFileDialog(mBar.window(), HeadBar::inLanguage(exportTitle, mBar.language()),
                                   FileFolders::startFor(FileFolders::Kind::Workspace),
                                   QStringLiteral("Workspace Files (*.%1)").arg(extension));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // The import wants the extension. The dialog adds it, but only to a name without a dot.
    dialog->setDefaultSuffix(extension);
    dialog->selectFile(proposedName.contains('.') ? proposedName + '.' + extension : proposedName);

    QObject::connect(dialog, &QFileDialog::fileSelected, &mBar, [this, extension](const QString& path) {
        FileFolders::remember(FileFolders::Kind::Workspace, path);
        if (!isPageActive())
            return;
        const QString file = path.endsWith('.' + extension) ? path : path + '.' + extension;
        if (file != path && QFile::exists(file))
            askForExport(path); // The dialog has not asked whether that one may be replaced.
        else
            written(workspaces().exportWorkspace(file), QFileInfo(file).fileName());
    });
    dialog->open();
}
