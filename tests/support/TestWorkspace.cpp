/*
 * Lets a test open, fill and read a workspace through the one WorkspaceSubject that the program
 * shares. Opening goes through the subject, which loads its observers, while planting and reading
 * go straight to the store beneath it. The helper store() ends the run with a message when no
 * workspace is open, so the accessors need no check of their own.
 */
#include "TestWorkspace.h"

#include <QDir>
#include <QFileInfo>

namespace {

WorkspaceSubject& subject = WorkspaceSubject::mInstance;

WorkspaceStore& store() {
    if (!subject.store())
        qFatal("No workspace is open");
    return *subject.store();
}

} // namespace

TestWorkspace::TestWorkspace(const QList<WorkspaceObserver*>& observers) {
    // The subject outlives each fixture, so observers registered elsewhere would otherwise be
    // loaded by the open() below.
    subject.removeObserverAll();
    subject.assignWorkspace("Test", "./Workspace/Test", "Test_Page_");
    subject.createWorkspace("First");
    open("First");
    // Kept here because the destructor needs the folder after the store is closed.
    mFolder = QFileInfo(store().fileName()).absolutePath();
    // Comes after open(), so that the new observers are not loaded yet.
    subject.addObserverList(observers);
}

TestWorkspace::~TestWorkspace() {
    subject.removeObserverAll();
    if (subject.store())
        store().abandon();
    subject.closeWorkspace();
    QDir(mFolder).removeRecursively();
}

void TestWorkspace::add(WorkspaceObserver* observer) {
    subject.addObserver(observer);
}

void TestWorkspace::load() {
    open(subject.openWorkspaceName());
}

void TestWorkspace::open(const QString& name) {
    if (!subject.modifyWorkspace(name, WorkspaceSubject::EditDirectly))
        qFatal("Cannot open the workspace \"%s\"", qPrintable(name));
}

void TestWorkspace::plant(const QString& group, const QString& key, const QVariant& value) {
    store().setValue(group, key, value);
}

void TestWorkspace::plant(const QString& group, const QVariantMap& values) {
    for (const auto& [key, value] : values.asKeyValueRange())
        plant(group, key, value);
}

bool TestWorkspace::contains(const QString& group, const QString& key) const {
    return store().contains(group, key);
}

QVariant TestWorkspace::value(const QString& group, const QString& key) const {
    return store().value(group, key);
}

QString TestWorkspace::text(const QString& group, const QString& key) const {
    const QVariant stored = value(group, key);
    // QVariant::toString() gives nothing for a list of several entries, hence the join.
    const bool isList = stored.typeId() == QMetaType::QStringList || stored.typeId() == QMetaType::QVariantList;
    return isList ? stored.toStringList().join('|') : stored.toString();
}

QStringList TestWorkspace::entries(const QString& group) const {
    QStringList texts = store().content().value(group).keys();
    for (QString& key : texts)
        key += '=' + text(group, key);
    return texts;
}
