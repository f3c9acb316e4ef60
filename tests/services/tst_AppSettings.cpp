#include "AppSettingsSubject.h"
#include "FileFolders.h"
#include "FilePermissions.h"
#include "LastSent.h"
#include "SettingsStore.h"
#include "TestMain.h"
#include "UnreadTexts.h"

#include <QDir>
#include <QFileDialog>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

AppSettingsSubject& subject = AppSettingsSubject::mInstance;

QString storePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/QUARLIN/QUARLIN Consolair.conf";
}

bool writeStore(const QByteArray& text) {
    QFile file(storePath());
    return QDir().mkpath(QFileInfo(storePath()).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           file.write(text) == text.size();
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString lockPath() {
    return storePath() + ".lock";
}

/// The kernel's lock on a file, as another run holds the store's lock while it writes.
class HeldLock {
public:
    explicit HeldLock(const QString& path)
        : mDescriptor(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}
    ~HeldLock() { ::close(mDescriptor); }
    Q_DISABLE_COPY_MOVE(HeldLock)
    bool isHeld() const { return mDescriptor >= 0 && flock(mDescriptor, LOCK_EX | LOCK_NB) == 0; }

private:
    int mDescriptor;
};

class Follower : public AppSettingsObserver {
public:
    Follower(const QString& name, QStringList& log) : AppSettingsObserver(name), mLog(log) {}

    void AppSettingsChanged(const QString& objectName, const QString& attribute, const QString& newValue) override {
        mLog << QString("%1 (%2) %3=%4, stored %5")
                    .arg(observerName(), objectName, attribute, newValue, value(attribute).toString());
        if (onChange)
            onChange();
    }

    std::function<void()> onChange;

private:
    QStringList& mLog;
};

} // namespace

class AppSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initKeepsOnlyItsOwnGeneration();
    void broadcastsInOrder();
    void destroyedObserversAreNotTold();
    void nonsenseReadsAsTheDefault();
    void aFlagThatIsNoFlagTakesItsDefault_data() { UnreadTexts::addFlagRows(); }
    void aFlagThatIsNoFlagTakesItsDefault();
    void mainWindowEmptiesWhenItGoes();
    void theScaleInUseFitsTheScreen_data();
    void theScaleInUseFitsTheScreen();
    void aStoredScaleBelowTheListReadsAsItsSmallest();
    void qtsOwnTextsFollowTheLanguage();
    void aLinkedStoreIsNeverWrittenThrough();
    void whatIsPutInPlaceOfTheStoreDuringARunIsNeitherReadNorWrittenThrough_data();
    void whatIsPutInPlaceOfTheStoreDuringARunIsNeitherReadNorWrittenThrough();
    void aChangeKeepsWhatOthersChangedMeanwhile();
    void whatChangesNothingWritesNothing();
    void aRefusedChangeIsToldOnceAndOfferedAgain_data();
    void aRefusedChangeIsToldOnceAndOfferedAgain();
    void whatAKilledRunLeftInPlaceOfTheLockIsTakenOver_data();
    void whatAKilledRunLeftInPlaceOfTheLockIsTakenOver();
    void aLockHeldElsewhereRefusesTheChangeUntilItIsFree_data();
    void aLockHeldElsewhereRefusesTheChangeUntilItIsFree();
    void aFileDialogWritesNothingOfItsOwn();
    void foldersNamedLikeOursAreLeftAlone();
    /// Last: the run then keeps its store elsewhere.
    void aStoreThatCannotBeLookedAtIsLeftAndTheRunKeepsItsOwn();
};

void AppSettingsTest::initKeepsOnlyItsOwnGeneration() {
    const auto storedAfterInit = [] {
        subject.init();
        const QSettings settings(storePath(), QSettings::IniFormat);
        QStringList entries = settings.allKeys();
        for (QString& key : entries)
            key += '=' + settings.value(key).toString();
        return entries.join(' ');
    };

    SettingsStore::setValue("Language", "Chinese");
    SettingsStore::setValue("Q91/PageID", 4);
    SettingsStore::remove("AutoSaveWorkspace");
    QCOMPARE(storedAfterInit(), "AutoCheckForUpdates=true AutoSaveWorkspace=true AutoStartOnBoot=false "
                                "FollowSystemScale=false Language=Chinese Q91/PageID=4 ResetFlag=6 ScaleFactor=1.5");

    SettingsStore::setValue("ResetFlag", 5);
    QCOMPARE(storedAfterInit(), "AutoCheckForUpdates=true AutoSaveWorkspace=true AutoStartOnBoot=false "
                                "FollowSystemScale=false Language=English ResetFlag=6 ScaleFactor=1.5");
}

void AppSettingsTest::broadcastsInOrder() {
    QStringList log;
    Follower first("first", log);
    Follower second("second", log);
    const QObject context;
    connect(&subject, &AppSettingsSubject::attributeChanged, &context,
            [&log](const QString& object, const QString& key, const QString& value) {
                log << object + ' ' + key + '=' + value;
            });

    subject.addObserver(&second).addObserverList({&first, &second});
    subject.changeLanguage("Chinese");
    QCOMPARE(log,
             QStringList({"AppSettings ModifyLanguage=Chinese", "AppSettings ChangeLanguage=1",
                          "second () Language=Chinese, stored Chinese", "first () Language=Chinese, stored Chinese",
                          "second () Language=Chinese, stored Chinese", "AppSettings ChangeLanguage=0"}));

    log.clear();
    subject.removeObserverAll().addObserver(&first).changeScaleFactor("1.25");
    QCOMPARE(log, QStringList({"AppSettings ModifyScaleFactor=1.25", "AppSettings ChangeScaleFactor=1",
                               "first () ScaleFactor=1.25, stored 1.25", "AppSettings ChangeScaleFactor=0"}));
    QCOMPARE(AppSettingsSubject::language(), Language::Chinese);
    QCOMPARE(AppSettingsSubject::scaleFactor(), 1.25);
}

void AppSettingsTest::destroyedObserversAreNotTold() {
    QStringList log;
    Follower first("first", log);
    auto doomed = std::make_unique<Follower>("doomed", log);
    Follower last("last", log);
    first.onChange = [&doomed] { doomed.reset(); };

    subject.addObserverList({&first, doomed.get(), &last}).changeLanguage("English");
    QCOMPARE(log,
             QStringList({"first () Language=English, stored English", "last () Language=English, stored English"}));
}

void AppSettingsTest::nonsenseReadsAsTheDefault() {
    for (const char* nonsense : {"", "nan", "inf", "Klingon"}) {
        SettingsStore::setValue("Language", nonsense);
        SettingsStore::setValue("ScaleFactor", nonsense);
        QCOMPARE(AppSettingsSubject::language(), Language::English);
        QCOMPARE(AppSettingsSubject::scaleFactor(), 1.5);
    }
}

/// Read as the key's default, and given it at the next start; a language is one of the two names, blanks aside.
void AppSettingsTest::aFlagThatIsNoFlagTakesItsDefault() {
    QFETCH(QString, stored);
    QFETCH(int, reads);
    const std::pair<const char*, bool> flags[] = {{"AutoCheckForUpdates", true}, {"AutoStartOnBoot", false}};
    for (const auto& [key, initial] : flags) {
        SettingsStore::setValue(key, stored);
        QCOMPARE(AppSettingsSubject::flag(key), reads == UnreadTexts::Kept ? initial : reads == UnreadTexts::On);
    }
    SettingsStore::setValue("Language", " Chinese ");
    QCOMPARE(AppSettingsSubject::language(), Language::Chinese);

    subject.init();
    for (const auto& [key, initial] : flags) {
        const QString expected = reads == UnreadTexts::Kept ? QString(initial ? "true" : "false") : stored;
        QCOMPARE(SettingsStore::value(key).toString(), expected);
    }
    QCOMPARE(SettingsStore::value("Language").toString(), " Chinese ");
    SettingsStore::setValue("Language", stored);
    subject.init();
    QCOMPARE(SettingsStore::value("Language").toString(), "English");
}

void AppSettingsTest::mainWindowEmptiesWhenItGoes() {
    auto window = std::make_unique<QWidget>();
    subject.setMainWindow(window.get());
    QCOMPARE(subject.mainWindow(), window.get());
    window.reset();
    QCOMPARE(subject.mainWindow(), nullptr);
}

void AppSettingsTest::theScaleInUseFitsTheScreen_data() {
    QTest::addColumn<double>("widest"); // the largest scale at which the main window fits its screen
    QTest::addColumn<QString>("choice");
    QTest::addColumn<double>("inUse");
    QTest::addColumn<double>("largestStep"); // 0 for none
    QTest::newRow("fits") << 2.25 << "2.25" << 2.25 << 2.25;
    QTest::newRow("too large") << 1.5 << "2.25" << 1.5 << 1.5;
    QTest::newRow("between two steps") << 1.6 << "2" << 1.5 << 1.5;
    QTest::newRow("off the list, and fits") << 1.5 << "1.3" << 1.3 << 1.5;
    QTest::newRow("off the list, too large") << 1.5 << "1.6" << 1.5 << 1.5;
    QTest::newRow("not even the smallest step fits") << 0.5 << "2.25" << 1.0 << 0.0;
    QTest::newRow("the smallest step, which does not fit") << 0.3 << "1" << 1.0 << 0.0;
}

/// Smaller, the windows' layouts fall over each other; nothing in the list leads there.
void AppSettingsTest::aStoredScaleBelowTheListReadsAsItsSmallest() {
    for (const char* stored : {"0.25", "-0.0", "0", "-3", "0.99"}) {
        QSettings().setValue("ScaleFactor", stored);
        QCOMPARE(AppSettingsSubject::scaleFactor(), 1.0);
    }
}

void AppSettingsTest::theScaleInUseFitsTheScreen() {
    QFETCH(double, widest);
    QFETCH(QString, choice);
    QFETCH(double, inUse);
    QFETCH(double, largestStep);
    QStringList log;
    Follower follower("follower", log);
    subject.removeObserverAll().addObserver(&follower);
    subject.changeScaleFactor(choice);

    auto window = std::make_unique<QObject>();
    subject.fitScale(*window, [widest](double factor) { return factor <= widest; });
    QCOMPARE(AppSettingsSubject::scaleFactor(), inUse);
    QCOMPARE(subject.largestScale().value_or(0), largestStep);
    QCOMPARE(subject.takesScale(choice.toDouble()), inUse == choice.toDouble());
    QCOMPARE(log.size(), inUse == choice.toDouble() ? 1 : 2); // the fit told of a change
    // The choice is kept for a larger screen, and a start announces the scale in use.
    log.clear();
    subject.announceScaleFactor();
    QCOMPARE(SettingsStore::value("ScaleFactor").toString(), choice);
    QCOMPARE(log, QStringList{"follower () ScaleFactor=" + numberText(inUse) + ", stored " + choice});

    window.reset();
    QCOMPARE(AppSettingsSubject::scaleFactor(), choice.toDouble());
    QVERIFY(subject.takesScale(choice.toDouble()));
}

void AppSettingsTest::qtsOwnTextsFollowTheLanguage() {
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    SettingsStore::setValue("Language", "Chinese");
    subject.init();
    QCOMPARE(lookIn(), "查找范围：");
    subject.changeLanguage("English");
    QCOMPARE(lookIn(), "Look in:");
    subject.changeLanguage("Chinese");
    QCOMPARE(lookIn(), "查找范围：");
    subject.changeLanguage("Klingon");
    QCOMPARE(lookIn(), "Look in:");
}

/// A store kept through a link into a folder that this user may not enter may be a file all the same: it is neither
/// removed nor written, the run starts from the defaults, and it keeps its changes for itself.
void AppSettingsTest::aStoreThatCannotBeLookedAtIsLeftAndTheRunKeepsItsOwn() {
    bindFilePermissionsForEveryone();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString store = config + "/QUARLIN/QUARLIN Consolair.conf";
    const QString locked = config + "/locked";
    const QByteArray kept = "[General]\nResetFlag=6\nLanguage=Chinese\n";
    QVERIFY(QDir().mkpath(locked));
    {
        QFile file(locked + "/store.conf");
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kept) == kept.size());
    }
    QVERIFY(QFile::remove(store) && QFile::link(locked + "/store.conf", store));
    QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0) == 0);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^AppSettingsSubject::init //the settings store cannot be "
                                                          "looked at \\(.+\\), and was left as it is$"));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^AppSettingsSubject::init //the settings store cannot be used as it is"));
    subject.init();
    QCOMPARE(AppSettingsSubject::language(), Language::English);
    subject.changeLanguage("Chinese");
    QCOMPARE(AppSettingsSubject::language(), Language::Chinese);
    QCOMPARE(QFileInfo(store).symLinkTarget(), locked + "/store.conf");

    QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0700) == 0);
    QFile file(locked + "/store.conf");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kept);
}

/// A store that is a link to a file elsewhere keeps its settings, but the file that it led to is never written: Qt
/// would write into whatever the link leads to.
void AppSettingsTest::aLinkedStoreIsNeverWrittenThrough() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString store = config + "/QUARLIN/QUARLIN Consolair.conf";
    const QString elsewhere = config + "/notes.txt";
    const QByteArray kept = "[General]\nResetFlag=6\nLanguage=Chinese\n";
    {
        QFile file(elsewhere);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kept) == kept.size());
    }
    QVERIFY(SettingsStore::sync());
    QVERIFY(QDir().mkpath(QFileInfo(store).absolutePath()));
    QFile::remove(store);
    QVERIFY(QFile::link(elsewhere, store));

    subject.init();
    QCOMPARE(AppSettingsSubject::language(), Language::Chinese);
    subject.changeLanguage("English");
    SettingsStore::sync();
    QVERIFY(!QFileInfo(store).isSymLink());
    QCOMPARE(AppSettingsSubject::language(), Language::English);
    QFile file(elsewhere);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kept);
}

void AppSettingsTest::whatIsPutInPlaceOfTheStoreDuringARunIsNeitherReadNorWrittenThrough_data() {
    QTest::addColumn<bool>("fifo");
    QTest::newRow("link to a file elsewhere") << false;
    QTest::newRow("FIFO") << true;
}

/// The store is read at the start only, and each change of the settings replaces whatever stands in its place then: a
/// link's file keeps its bytes, and a FIFO, which would block a read for good, is never opened.
void AppSettingsTest::whatIsPutInPlaceOfTheStoreDuringARunIsNeitherReadNorWrittenThrough() {
    QFETCH(bool, fifo);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString store = config + "/QUARLIN/QUARLIN Consolair.conf";
    const QString elsewhere = config + "/diary.txt";
    const QByteArray kept = "[General]\nLanguage=Chinese\nwritten by hand\n";
    {
        QFile file(elsewhere);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kept) == kept.size());
    }
    subject.init();
    subject.changeLanguage("English");
    QVERIFY(QFile::remove(store));
    QVERIFY(fifo ? ::mkfifo(QFile::encodeName(store).constData(), 0600) == 0 : QFile::link(elsewhere, store));

    QCOMPARE(AppSettingsSubject::language(), Language::English);
    subject.changeLanguage("Chinese");
    SettingsStore::sync();
    QCOMPARE(AppSettingsSubject::language(), Language::Chinese);
    const QFileInfo written(store);
    QVERIFY(written.isFile() && !written.isSymLink());
    QSettings read(store, QSettings::IniFormat);
    QCOMPARE(read.value("Language").toString(), "Chinese");
    QFile file(elsewhere);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kept);
}

/// Another run of the same user, or the user by hand, changed other keys since this run read the store: a change of
/// this run keeps theirs, and a key that this run changes is this run's.
void AppSettingsTest::aChangeKeepsWhatOthersChangedMeanwhile() {
    subject.init();
    subject.changeLanguage("English");
    QVERIFY(SettingsStore::sync());
    QVERIFY(writeStore("[General]\nResetFlag=6\nLanguage=English\nAutoStartOnBoot=true\nScaleFactor=2\n"
                       "[Q91]\nPageID=4\n"));

    subject.changeLanguage("Chinese");
    subject.changeScaleFactor("1.25");
    QVERIFY(SettingsStore::sync());
    const QSettings read(storePath(), QSettings::IniFormat);
    QCOMPARE(read.allKeys(), QStringList({"AutoStartOnBoot", "Language", "Q91/PageID", "ResetFlag", "ScaleFactor"}));
    QCOMPARE(read.value("Language"), "Chinese");
    QCOMPARE(read.value("ScaleFactor"), "1.25");
    QCOMPARE(read.value("AutoStartOnBoot"), "true");
    QCOMPARE(read.value("Q91/PageID"), "4");
}

/// A start over a whole store, and a setting given the value that it has, leave the store as it is: a link to the
/// user's own file stays a link.
void AppSettingsTest::whatChangesNothingWritesNothing() {
    subject.init();
    const QString kept = QFileInfo(storePath()).absolutePath() + "/kept.conf";
    QFile::remove(kept);
    QVERIFY(QFile::rename(storePath(), kept) && QFile::link(kept, storePath()));

    subject.init();
    subject.changeLanguage(languageName(AppSettingsSubject::language()));
    SettingsStore::setValue("ResetFlag", "6");
    QVERIFY(SettingsStore::sync());
    QVERIFY(QFileInfo(storePath()).isSymLink());
    QVERIFY(QFile::remove(storePath()) && QFile::rename(kept, storePath()));
}

void AppSettingsTest::aRefusedChangeIsToldOnceAndOfferedAgain_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("a folder in its place") << true;
    QTest::newRow("a text that would be too large to read") << false;
}

/// The changes stay in this run, and the next change offers them all again. A value of control characters is
/// written three times its size, so that a store read well within the reader's limit would be written beyond it, and
/// the next start would lose every setting: the old store stays instead.
void AppSettingsTest::aRefusedChangeIsToldOnceAndOfferedAgain() {
    QFETCH(bool, folder);
    const QByteArray junk = folder ? QByteArray("x") : QByteArray(SettingsStore::largestStore / 2, '\x01');
    QVERIFY(writeStore("[General]\nResetFlag=6\nLanguage=English\nScaleFactor=1.5\nFollowSystemScale=false\n"
                       "AutoStartOnBoot=false\nAutoCheckForUpdates=true\nAutoSaveWorkspace=true\nJunk=" +
                       junk + '\n'));
    subject.init();
    if (folder)
        QVERIFY(QFile::remove(storePath()) && QDir().mkdir(storePath()));
    const QByteArray before = folder ? QByteArray() : bytesOf(storePath());
    const QSignalSpy told(&subject, &AppSettingsSubject::storeRefused);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^SettingsStore::sync //failed to write"));
    if (!folder)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^SettingsStore //the settings would be larger than"));
    subject.changeLanguage("Chinese");
    QVERIFY(!SettingsStore::sync());
    if (!folder)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^SettingsStore //the settings would be larger than"));
    subject.changeScaleFactor("2");
    QVERIFY(!SettingsStore::sync());
    QCOMPARE(told.size(), 1);
    QCOMPARE(AppSettingsSubject::language(), Language::Chinese);
    QCOMPARE(folder ? QFileInfo(storePath()).isDir() : bytesOf(storePath()) == before, true);

    if (folder)
        QVERIFY(QDir().rmdir(storePath()));
    else
        SettingsStore::remove("Junk");
    subject.changeScaleFactor("1.25");
    QVERIFY(SettingsStore::sync());
    const QSettings read(storePath(), QSettings::IniFormat);
    QCOMPARE(read.value("Language"), "Chinese");
    QCOMPARE(read.value("ScaleFactor"), "1.25");
    QCOMPARE(read.contains("Junk"), false);
    QCOMPARE(told.size(), 1);
}

enum class LeftAsLock { EmptyFile, QtsLockOfADeadProcess, LinkToAFile, LinkToNothing, Fifo, Folder };

void AppSettingsTest::whatAKilledRunLeftInPlaceOfTheLockIsTakenOver_data() {
    QTest::addColumn<LeftAsLock>("left");
    QTest::newRow("the lock of a run that was killed") << LeftAsLock::EmptyFile;
    QTest::newRow("Qt's lock of a program that died") << LeftAsLock::QtsLockOfADeadProcess;
    QTest::newRow("a link to a file of the user's") << LeftAsLock::LinkToAFile;
    QTest::newRow("a link that leads nowhere") << LeftAsLock::LinkToNothing;
    QTest::newRow("a FIFO") << LeftAsLock::Fifo;
    QTest::newRow("a folder") << LeftAsLock::Folder;
}

/// No lock outlives the run that held it, so what stands in its place is taken as it is, or cleared away without
/// being followed, and the change is written. The lock goes with the write.
void AppSettingsTest::whatAKilledRunLeftInPlaceOfTheLockIsTakenOver() {
    QFETCH(LeftAsLock, left);
    subject.init();
    subject.changeLanguage("English");
    QVERIFY(SettingsStore::sync());
    const QString usersFile = QFileInfo(storePath()).absolutePath() + "/notes.txt";
    const QByteArray notes = "the user's own notes\n";
    {
        QFile file(usersFile);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(notes) == notes.size());
    }
    const QByteArray name = QFile::encodeName(lockPath());
    switch (left) {
    case LeftAsLock::EmptyFile:
        QVERIFY(QFile(lockPath()).open(QIODevice::WriteOnly));
        break;
    case LeftAsLock::QtsLockOfADeadProcess: {
        QFile lock(lockPath());
        QVERIFY(lock.open(QIODevice::WriteOnly) && lock.write("999999999\nq-control-center\nhost\n") > 0);
        break;
    }
    case LeftAsLock::LinkToAFile:
        QVERIFY(QFile::link(usersFile, lockPath()));
        break;
    case LeftAsLock::LinkToNothing:
        QVERIFY(QFile::link(usersFile + ".gone", lockPath()));
        break;
    case LeftAsLock::Fifo:
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);
        break;
    case LeftAsLock::Folder:
        QVERIFY(QDir().mkpath(lockPath()) && QFile(lockPath() + "/kept").open(QIODevice::WriteOnly));
        break;
    }
    if (left != LeftAsLock::EmptyFile && left != LeftAsLock::QtsLockOfADeadProcess)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^SettingsStore::sync //the store's lock was"));

    subject.changeLanguage("Chinese");
    QVERIFY(SettingsStore::sync());
    QCOMPARE(QSettings(storePath(), QSettings::IniFormat).value("Language"), "Chinese");
    QVERIFY(!QFileInfo::exists(lockPath()) && !QFileInfo(lockPath()).isSymLink());
    QCOMPARE(bytesOf(usersFile), notes);
    QVERIFY(!QFileInfo::exists(usersFile + ".gone"));
    if (left == LeftAsLock::Folder) {
        QVERIFY(QFileInfo::exists(lockPath() + ".1/kept"));
        QVERIFY(QDir(lockPath() + ".1").removeRecursively());
    }
}

void AppSettingsTest::aLockHeldElsewhereRefusesTheChangeUntilItIsFree_data() {
    QTest::addColumn<bool>("byQt");
    QTest::newRow("by another run") << false;
    QTest::newRow("by Qt's settings class in another program") << true;
}

/// Another run that holds the lock for longer than a write takes is stuck: the change waits for the next one, and the
/// user is told that the store did not take it, as for a full disk.
void AppSettingsTest::aLockHeldElsewhereRefusesTheChangeUntilItIsFree() {
    QFETCH(bool, byQt);
    subject.init();
    subject.changeLanguage("English");
    QVERIFY(SettingsStore::sync());
    const QByteArray before = bytesOf(storePath());
    const QSignalSpy told(&subject, &AppSettingsSubject::storeRefused);
    {
        std::optional<HeldLock> held;
        std::optional<QLockFile> qtsLock;
        if (byQt) {
            qtsLock.emplace(lockPath());
            QVERIFY(qtsLock->tryLock());
        } else {
            held.emplace(lockPath());
            QVERIFY(held->isHeld());
        }
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^SettingsStore::sync //the store's lock cannot be taken"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^SettingsStore::sync //failed to write"));
        subject.changeLanguage("Chinese");
        QVERIFY(!SettingsStore::sync());
        QCOMPARE(told.size(), 1);
        QCOMPARE(bytesOf(storePath()), before);
        QCOMPARE(AppSettingsSubject::language(), Language::Chinese);
        if (!byQt)
            QFile::remove(lockPath());
    }
    subject.changeScaleFactor("2");
    QVERIFY(SettingsStore::sync());
    const QSettings read(storePath(), QSettings::IniFormat);
    QCOMPARE(read.value("Language"), "Chinese");
    QCOMPARE(read.value("ScaleFactor"), "2");
    QVERIFY(!QFileInfo::exists(lockPath()));
}

/// Qt's file dialog keeps its state in a settings file of Qt's own in the user's settings folder, and writes it as it
/// closes, with a lock beside it; our dialogs, which start where the program says, leave the folder as it was.
void AppSettingsTest::aFileDialogWritesNothingOfItsOwn() {
    const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const auto names = [&config] { return config.entryList(QDir::AllEntries | QDir::Hidden | QDir::System); };
    const QStringList before = names();
    {
        QFileDialog dialog(nullptr, "Open", FileFolders::startFor(FileFolders::Kind::Workspace));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.reject();
    }
    QCOMPARE(names(), before);
}

/// Nothing of the settings lies outside the store, so a start removes no folder of a name like those of the store's
/// old copies, a user's own or another process's.
void AppSettingsTest::foldersNamedLikeOursAreLeftAlone() {
    const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    const QStringList folders{runtime.filePath("settings-backup"), runtime.filePath("settings-a1B2c3"),
                              QDir::temp().filePath(QCoreApplication::applicationName() + "-backup")};
    using Clock = std::filesystem::file_time_type::clock;
    for (const QString& folder : folders) {
        QFile file(folder + "/kept");
        QVERIFY(QDir().mkpath(folder) && file.open(QIODevice::WriteOnly));
        std::error_code error;
        std::filesystem::last_write_time(folder.toStdString(), Clock::now() - std::chrono::minutes(10), error);
        QVERIFY(!error);
    }
    subject.init();
    subject.changeLanguage("English");
    QVERIFY(SettingsStore::sync());
    for (const QString& folder : folders) {
        QVERIFY2(QFileInfo(folder + "/kept").isFile(), qPrintable(folder));
        QDir(folder).removeRecursively();
    }
}

QCC_TEST_MAIN(AppSettingsTest)
#include "tst_AppSettings.moc"
