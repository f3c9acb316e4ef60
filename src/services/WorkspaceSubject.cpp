#include "WorkspaceSubject.h"

#include "AppSettingsSubject.h"
#include "OwnFile.h"
#include "PlainFile.h"
#include "SettingsStore.h"
#include "StoredValue.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>

namespace {

constexpr QLatin1StringView extension(".ini");

constexpr char notAssigned[] = "workspace info is empty";
constexpr char targetFailed[] = "failed to copy file to target folder";
constexpr char copyFailed[] = "failed to copy file to temp folder";
constexpr char copyBackFailed[] = "failed to copy file from temp folder";

bool fail(const char* operation, const char* reason) {
    qWarning("WorkspaceSubject::%s //%s", operation, reason);
    return false;
}

QDir folderOf(const QString& path) {
    return QFileInfo(path).absoluteDir();
}

/// Gives each named file of one folder the content of its namesake in another. One that has no namesake is removed
/// when `clearsMissing` holds, and is otherwise left as it is.
bool carryFiles(const QStringList& names, const QDir& from, const QDir& to, bool clearsMissing) {
    return std::all_of(names.begin(), names.end(), [&](const QString& name) {
        const QString source = from.filePath(name);
        const QFileInfo target(to.filePath(name));
        if (!OwnFile::isOwn(source) || !QFileInfo(source).isFile())
            return !clearsMissing || !(target.exists() || target.isSymLink()) || QFile::remove(target.filePath());
        return OwnFile::replaceWithCopy(target.filePath(), source);
    });
}

/// What some files of ours held, so that a write of several of them that stops half-way can be undone.
class FilesBefore {
public:
    /// One larger than any file of ours is left out: a workspace that large is never written over, and a curve copy
    /// that large is none of ours.
    explicit FilesBefore(const QStringList& paths) {
        for (const QString& path : paths) {
            if (QFileInfo(path).size() <= largestKept)
                mFiles.append({path, bytesOf(path)});
        }
    }

    /// Gives each file that has changed what it held, and removes each that was not there.
    bool restore() const {
        // Every file is tried, whichever failed before it.
        bool restored = true;
        for (const auto& [path, before] : mFiles)
            restored = restoreFile(path, before) && restored;
        return restored;
    }

private:
    static constexpr qint64 largestKept = 16 * 1024 * 1024;

    static bool restoreFile(const QString& path, const std::optional<QByteArray>& before) {
        if (bytesOf(path) == before)
            return true;
        if (!before)
            return QFile::remove(path);
        return OwnFile::write(path, [&before](QIODevice& device) { return device.write(*before) == before->size(); });
    }

    /// Null when nothing of that name is there; an unreadable file counts as empty, and is never made anew.
    static std::optional<QByteArray> bytesOf(const QString& path) {
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            return std::nullopt;
        QFile file;
        return PlainFile::open(file, path) ? file.readAll() : QByteArray();
    }

    QList<std::pair<QString, std::optional<QByteArray>>> mFiles;
};

std::optional<QString> writeCopyIn(const QDir& folder, const QString& storedPath, const WorkspaceContent& content,
                                   const QStringList& companions) {
    const QString path = folder.filePath(QFileInfo(storedPath).fileName());
    if (!folder.mkpath(".") || !WorkspaceFile::write(path, content) ||
        !carryFiles(companions, folderOf(storedPath), folder, true))
        return std::nullopt;
    return path;
}

QString usualCopyFolder() {
    const QString runtimeFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtimeFolder.isEmpty() ? QString()
                                   : runtimeFolder + '/' + QCoreApplication::applicationName() + " Workspace";
}

/// Made once, in the runtime folder, which Qt sees to it that only this user can reach; gone when the run ends.
std::optional<QDir> folderOfThisRun() {
    if (usualCopyFolder().isEmpty())
        return std::nullopt;
    static const QTemporaryDir folder(usualCopyFolder() + "-XXXXXX");
    return folder.isValid() ? std::optional(QDir(folder.path())) : std::nullopt;
}

/// Writes the temporary copy of a stored file, with the companion files, and returns its path. Whatever stands in the
/// place of the usual folder must not keep a workspace from opening, so a folder of this run's own then takes its
/// place.
std::optional<QString> writeCopy(const QString& storedPath, const WorkspaceContent& content,
                                 const QStringList& companions) {
    if (usualCopyFolder().isEmpty())
        return std::nullopt;
    if (std::optional<QString> path = writeCopyIn(QDir(usualCopyFolder()), storedPath, content, companions))
        return path;
    const std::optional<QDir> folder = folderOfThisRun();
    return folder ? writeCopyIn(*folder, storedPath, content, companions) : std::nullopt;
}

/// The store has a timer and a thread, neither of which may outlive the application object.
void closeWithApplication() {
    qAddPostRoutine([] { WorkspaceSubject::mInstance.closeWorkspace(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(closeWithApplication)

WorkspaceSubject WorkspaceSubject::mInstance;

WorkspaceSubject::FilePreprocessing WorkspaceSubject::preferredPreprocessing() {
    return AppSettingsSubject::flag("AutoSaveWorkspace") ? EditDirectly : EditCopy;
}

bool WorkspaceSubject::isValidName(const QString& name) {
    constexpr QStringView reserved = u"\\*?\"<>|/";
    return !name.isEmpty() && std::none_of(name.begin(), name.end(), [reserved](QChar character) {
        return character.isNull() || reserved.contains(character);
    });
}

WorkspaceSubject& WorkspaceSubject::addObserver(WorkspaceObserver* observer) {
    observer->mListed = true;
    mObservers.add(observer);
    // One that joins a temporary copy is to find its files there as they are stored, not as an earlier copy left them.
    if (editsCopy() &&
        !carryFiles(observer->companionFiles(), folderOf(mStoredPath), folderOf(mStore->fileName()), true))
        fail("addObserver", copyFailed);
    return *this;
}

WorkspaceSubject& WorkspaceSubject::addObserverList(const QList<WorkspaceObserver*>& observers) {
    for (WorkspaceObserver* observer : observers)
        addObserver(observer);
    return *this;
}

WorkspaceSubject& WorkspaceSubject::removeObserver(WorkspaceObserver* observer) {
    observer->mListed = false;
    observer->mKeptOpening = mOpening;
    mObservers.remove(observer);
    return *this;
}

WorkspaceSubject& WorkspaceSubject::removeObserverAll() {
    mObservers.forEach([this](WorkspaceObserver& observer) { removeObserver(&observer); });
    return *this;
}

WorkspaceStore* WorkspaceSubject::storeFor(const WorkspaceObserver& observer) const {
    return observer.mListed || observer.mKeptOpening == mOpening ? mStore.get() : nullptr;
}

void WorkspaceSubject::assignWorkspace(const QString& model, const QString& folder, const QString& prefix) {
    // This page's widgets must not go on to write into another page's workspace of the run.
    if (mRunOnly && prefix != mPrefix)
        closeWorkspace();
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    mModel = model;
    mFolder = folder.isEmpty() ? QString() : QDir::cleanPath(dataFolder + '/' + folder);
    mPrefix = prefix;
}

QString WorkspaceSubject::shownFolder() const {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).relativeFilePath(mFolder);
}

QStringList WorkspaceSubject::getWorkspaceList() const {
    if (!isAssigned("getWorkspaceList"))
        return {};

    QList<std::pair<QString, QString>> datesAndNames;
    for (const QString& file : QDir(mFolder).entryList(QDir::Files)) {
        if (!file.startsWith(mPrefix) || !file.endsWith(extension))
            continue;
        // A file that cannot be opened would leave the page without a workspace when it is the last one opened.
        const QString name = file.chopped(extension.size()).mid(mPrefix.size());
        if (!isValidName(name))
            continue;
        if (const std::optional<WorkspaceContent> content = readWorkspace(pathOf(name)))
            datesAndNames.append({WorkspaceFile::createDate(*content), name});
    }
    std::sort(datesAndNames.begin(), datesAndNames.end());

    QStringList names;
    for (const auto& [date, name] : datesAndNames)
        names.append(name);
    return names;
}

bool WorkspaceSubject::hasWorkspace(const QString& name) const {
    const QFileInfo file(mFolder.isEmpty() || !isValidName(name) ? QString() : pathOf(name));
    return file.exists() || file.isSymLink();
}

QString WorkspaceSubject::lastWorkspaceName() const {
    // A name that is no text is none, and the page starts with a new workspace.
    return StoredValue::text(SettingsStore::value(lastWorkspaceKey())).value_or(QString());
}

bool WorkspaceSubject::modifyWorkspace(const QString& name, FilePreprocessing mode) {
    if (!accepts("modifyWorkspace", name) || !openFile(name, mode)) {
        // This page's widgets must not go on to write into another page's workspace.
        if (!mRunOnly && !isOpen(pathOf(mOpenName)))
            closeWorkspace();
        return false;
    }

    mRunOnly = false;
    SettingsStore::setValue(lastWorkspaceKey(), mOpenName);
    loadObservers();
    return true;
}

bool WorkspaceSubject::openForThisRun() {
    if (!isAssigned("openForThisRun"))
        return false;
    // Its values live in memory, and nothing of it outlasts the run: a folder that refuses its file, a full one, or
    // none that can be made keeps no page from its strips.
    if (usualCopyFolder().isEmpty())
        return fail("openForThisRun", "there is no runtime folder");
    const std::optional<QDir> runFolder = folderOfThisRun();
    const QString name = "Run/" + mPrefix + "Workspace" + extension;
    const QString path = runFolder ? runFolder->filePath(name) : usualCopyFolder() + "-unmade/" + name;
    const WorkspaceContent content = WorkspaceFile::withDeviceName({}, deviceName());
    if (!runFolder)
        fail("openForThisRun", "no folder of the run can be made, so the workspace is kept in memory only");
    else if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !WorkspaceFile::write(path, content))
        fail("openForThisRun", "failed to write file, so the workspace is kept in memory only");

    closeWorkspace();
    mStore = makeStore(path, content, false);
    mStoredPath = path;
    mRunOnly = true;
    loadObservers();
    mRunOnlyKept = mStore->content();
    return true;
}

void WorkspaceSubject::loadObservers() {
    const QDir edited = folderOf(mStore->fileName());
    for (const QString& companion : companionFiles())
        OwnFile::dropForeignLink(edited.filePath(companion));
    emit attributeChanged("Workspace", "ModifyFile", mStore->fileName());
    emit attributeChanged("Workspace", "LoadSettings", "1");
    mObservers.forEach([](WorkspaceObserver& observer) { observer.loadSettings(); });
    emit attributeChanged("Workspace", "LoadSettings", "0");
}

bool WorkspaceSubject::modifyWorkspacePreprocessing(FilePreprocessing mode) {
    if (!mStore)
        return fail("modifyWorkspacePreprocessing", notAssigned);
    // Nothing of it is ever kept, either way.
    if (mRunOnly)
        return true;
    if ((mode == EditCopy) == editsCopy())
        return true;

    const WorkspaceContent content = mStore->content();
    if (mode == EditDirectly &&
        !writeWithCompanions(mStoredPath, [this, &content] { return WorkspaceFile::write(mStoredPath, content); })) {
        // The copy stays in use, and nothing reaches the file until it can be written.
        emit writeFailed(mStore->fileName());
        return fail("modifyFilePreprocessing", copyBackFailed);
    }
    const std::optional<QString> edited =
        mode == EditCopy ? writeCopy(mStoredPath, content, companionFiles()) : mStoredPath;
    if (!edited)
        return fail("modifyFilePreprocessing", copyFailed);

    releaseStore();
    mStore = makeStore(*edited, content, mode == EditDirectly);
    return true;
}

void WorkspaceSubject::closeWorkspace() {
    releaseStore();
    if (std::exchange(mRunOnly, false))
        QFile::remove(mStoredPath);
    mStoredPath.clear();
    mOpenName.clear();
    ++mOpening;
}

bool WorkspaceSubject::keepsUnwrittenChanges() {
    // What was changed in the workspace of the run is kept nowhere else, unless it was saved under a name.
    if (mRunOnly)
        return mStore && mStore->content() != mRunOnlyKept;
    return mStore && !editsCopy() && isOpen(pathOf(mOpenName)) && !mStore->flush();
}

bool WorkspaceSubject::createWorkspace(const QString& name) {
    if (!accepts("createWorkspace", name))
        return false;
    // A link of that name makes way, and what it leads to stays as it is.
    const WorkspaceContent content = WorkspaceFile::stamped(WorkspaceFile::withDeviceName({}, deviceName()));
    return writeStored(pathOf(name), content, QFileInfo(pathOf(name)).isSymLink()) ||
           fail("createWorkspace", "failed to write file");
}

bool WorkspaceSubject::removeWorkspace(const QString& name) {
    if (!accepts("removeWorkspace", name))
        return false;

    const QString path = pathOf(name);
    if (isOpen(path))
        mStore->flush();
    if (QFile::exists(path) && !QFile::remove(path))
        return fail("removeWorkspace", "failed to remove file");
    if (isOpen(path)) {
        mStore->abandon();
        closeWorkspace();
    }
    return true;
}

bool WorkspaceSubject::clearWorkspace() {
    if (!isAssigned("clearWorkspace") || !mStore)
        return false;
    return writeStored(mStoredPath, WorkspaceFile::headerOf(mStore->content())) || fail("saveFile", copyBackFailed);
}

bool WorkspaceSubject::clearWorkspace(const QString& name) {
    if (!accepts("clearWorkspace", name))
        return false;
    const std::optional<WorkspaceContent> content = readWorkspace(pathOf(name));
    if (!content)
        return fail("clearWorkspace", "file does not exist");
    return writeStored(pathOf(name), WorkspaceFile::headerOf(*content)) ||
           fail("clearWorkspace", "failed to write file");
}

bool WorkspaceSubject::saveWorkspace() {
    if (!isAssigned("saveWorkspace") || !mStore)
        return false;
    if (mRunOnly)
        return fail("saveWorkspace", "workspace lives for this run only");
    if (!editsCopy())
        return mStore->flush();
    return writeWithCompanions(mStoredPath, [this] { return writeStored(mStoredPath, mStore->content()); }) ||
           fail("saveFile", copyBackFailed);
}

bool WorkspaceSubject::workspaceSaveAs(const QString& name) {
    if (!accepts("workspaceSaveAs", name) || !mStore)
        return false;
    mStore->flush();
    const QString path = pathOf(name);
    const bool saved = writeWithCompanions(
        path, [this, &path] { return writeStored(path, WorkspaceFile::stamped(mStore->content())); });
    if (saved && mRunOnly)
        mRunOnlyKept = mStore->content();
    return saved || fail("fileSaveAs", targetFailed);
}

bool WorkspaceSubject::importWorkspace(const QString& file, const QString& name) {
    if (!isAssigned("importWorkspace"))
        return false;
    if (file.isEmpty() || name.isEmpty())
        return fail("importWorkspace", "file or workspaceName is empty");
    if (!accepts("importWorkspace", name))
        return false;

    const std::optional<WorkspaceContent> content = WorkspaceFile::read(file);
    return (content && writeStored(pathOf(name), WorkspaceFile::withoutDigest(*content))) ||
           fail("importWorkspace", targetFailed);
}

bool WorkspaceSubject::exportWorkspace(const QString& file, const QString& name) {
    if (!isAssigned("exportWorkspace"))
        return false;
    if (file.isEmpty())
        return fail("exportWorkspace", "file is empty");

    std::optional<WorkspaceContent> content;
    if (!name.isEmpty()) {
        if (!accepts("exportWorkspace", name))
            return false;
        content = readWorkspace(pathOf(name));
    } else if (mStore) {
        mStore->flush();
        content = mStore->content();
    }
    if (content)
        content = WorkspaceFile::withDigest(WorkspaceFile::stamped(*content));
    return (content && WorkspaceFile::write(file, *content)) || fail("exportWorkspace", targetFailed);
}

bool WorkspaceSubject::isValid(const QString& file) const {
    const std::optional<WorkspaceContent> content = WorkspaceFile::read(file);
    return content && WorkspaceFile::deviceName(*content) == deviceName() && WorkspaceFile::matchesDigest(*content);
}

bool WorkspaceSubject::isAssigned(const char* operation) const {
    return (!mModel.isEmpty() && !mFolder.isEmpty() && !mPrefix.isEmpty()) || fail(operation, notAssigned);
}

bool WorkspaceSubject::accepts(const char* operation, const QString& name) const {
    return isAssigned(operation) && (isValidName(name) || fail(operation, "workspace name is not allowed"));
}

QString WorkspaceSubject::pathOf(const QString& name) const {
    return mFolder + '/' + mPrefix + name + extension;
}

QString WorkspaceSubject::lastWorkspaceKey() const {
    return mModel + '/' + mPrefix + "Workspace";
}

/// A file that is being edited directly may lag behind its store.
std::optional<WorkspaceContent> WorkspaceSubject::readStored(const QString& path) const {
    if (!OwnFile::isOwn(path))
        return std::nullopt;
    if (isOpen(path) && !editsCopy() && !mStore->flush())
        return mStore->content();
    return WorkspaceFile::read(path);
}

/// Whatever is not a workspace of this page may be anything of the user's: text, another page's workspace, a file
/// that its owner keeps from being read.
std::optional<WorkspaceContent> WorkspaceSubject::readWorkspace(const QString& path) const {
    std::optional<WorkspaceContent> content = readStored(path);
    if (content && WorkspaceFile::deviceName(*content) != deviceName())
        content.reset();
    return content;
}

/// When the file is that of the open workspace, what is being edited follows it. A file that is there and does not
/// read as a workspace of this page is never written over.
bool WorkspaceSubject::writeStored(const QString& path, const WorkspaceContent& content, bool replacesLink) {
    const QFileInfo file(path);
    if (!isOpen(path) && !(replacesLink && file.isSymLink()) && (file.exists() || file.isSymLink()) &&
        !readWorkspace(path))
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!isOpen(path))
        return WorkspaceFile::write(path, content);
    return (!editsCopy() || WorkspaceFile::write(path, content)) && mStore->replace(content);
}

bool WorkspaceSubject::openFile(const QString& name, FilePreprocessing mode) {
    const QString path = pathOf(name);
    std::optional<WorkspaceContent> content;
    if (hasWorkspace(name)) {
        content = readWorkspace(path);
        if (!content)
            return fail("modifyFile", "file is damaged");
    } else {
        content = WorkspaceFile::withDeviceName({}, deviceName());
        if (!writeStored(path, *content))
            return fail("modifyFile", "file does not exist");
    }

    // A copy that cannot be reset makes way for a new one, as at any other opening.
    if (isOpen(path) && editsCopy() == (mode == EditCopy) && reopenFile(*content))
        return true;

    // Pages may share the name of their temporary copy, which the old store must leave alone from here on.
    if (mStore)
        mStore->flush();
    std::optional<QString> edited = mode == EditCopy ? writeCopy(path, *content, companionFiles()) : path;
    // The workspace reads fine and must not stay shut for want of a copy: it is then edited directly, as when
    // auto-save cannot be turned off, and the caller tells the user so.
    if (!edited) {
        qWarning("WorkspaceSubject::modifyFile //failed to copy file to temp folder, editing the file directly");
        edited = path;
    }
    if (!mStore || mStore->fileName() != *edited)
        releaseStore();

    // Edited directly for want of a copy, it is the stored file, whose failed writes are told as such.
    mStore = makeStore(*edited, *content, *edited == path);
    if (std::exchange(mStoredPath, path) != path)
        ++mOpening;
    mOpenName = name;
    return true;
}

/// Keeps a store that has changes which it could not write yet.
bool WorkspaceSubject::reopenFile(const WorkspaceContent& stored) {
    if (editsCopy()) {
        const bool reset = mStore->replace(stored) &&
                           carryFiles(companionFiles(), folderOf(mStoredPath), folderOf(mStore->fileName()), true);
        return reset || fail("modifyFile", copyFailed);
    }
    if (mStore->flush())
        mStore = makeStore(mStoredPath, stored, true);
    return true;
}

/// A file that is edited directly loses what it refuses when another workspace is opened, so that is made known.
std::unique_ptr<WorkspaceStore> WorkspaceSubject::makeStore(const QString& file, const WorkspaceContent& content,
                                                            bool isStoredFile) {
    auto store = std::make_unique<WorkspaceStore>(file, content);
    if (isStoredFile)
        store->setFailureHandler([this, file] { emit writeFailed(file); });
    return store;
}

QStringList WorkspaceSubject::companionFiles() const {
    QStringList names;
    mObservers.forEach([&names](const WorkspaceObserver& observer) { names += observer.companionFiles(); });
    return names;
}

/// A workspace saved without its curves would open with others, those of its folder, and the user has been told that
/// no file was changed: so what was written is taken back.
bool WorkspaceSubject::writeWithCompanions(const QString& path, const std::function<bool()>& writeFile) {
    const QDir folder = folderOf(path);
    QStringList paths{path};
    for (const QString& name : companionFiles())
        paths.append(folder.filePath(name));
    const FilesBefore before(paths);
    if (writeFile() && carryCompanionsInto(folder))
        return true;
    if (!before.restore())
        fail("writeWithCompanions", "failed to take back what was written");
    return false;
}

/// The copy, and the workspace of the run, keep theirs in a folder apart from the page's.
bool WorkspaceSubject::carryCompanionsInto(const QDir& folder) const {
    const QDir edited = folderOf(mStore->fileName());
    return edited == folder || carryFiles(companionFiles(), edited, folder, false);
}

void WorkspaceSubject::releaseStore() {
    if (editsCopy()) {
        mStore->abandon();
        QFile::remove(mStore->fileName());
    }
    mStore.reset();
}
