/*
 * Runs the real install.sh in a temporary folder, with small scripts under the names of the system
 * tools placed first in PATH. A table of signers, image contents and failing tools decides whether
 * the new application must replace the old one or the old one must stay; either way one of them is
 * opened again and nothing is left over. A last test covers HostInstaller, which starts the
 * script, by giving it a script that only records its arguments.
 */
#include "TestMain.h"
#include "host/HostInstaller.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace {

/// A disk image is a folder here, and a bundle is signed by whoever its file "signer" names. Each tool fails when
/// FAILING names it.
constexpr std::pair<const char*, const char*> StandIns[] = {
    {"hdiutil", R"(
        [[ $1 == detach ]] && exec find "$2" -mindepth 1 -delete
        [[ $FAILING != hdiutil ]] && cp -R "$2/." "$4")"},
    {"ditto", R"(cp -R "$1" "$2" && [[ $FAILING != ditto ]])"},
    {"codesign", R"(
        signer=$(cat "${!#}/signer") || exit 1
        [[ $1 == --display ]] && exec echo "designated => team $signer"
        [[ $1 == --verify && $5 == "=team $signer" ]])"},
    {"mv", R"([[ $FAILING == mv && $1 == */new.app ]] && exit 1; exec /bin/mv "$@")"},
    {"open", R"(cat "$1/version" >>"$OPENED")"},
};

/// A name that would do harm if it ever became script text.
constexpr const char* Application = "Applications/Q \"$(touch pwned)\" 'Center'.app";

} // namespace

// The helpers take names relative to mRoot, which is empty until init has run, so they may be used
// only from init onwards.
class tst_InstallScript : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> mRoot;
    // Taken once, before init changes the variable. Building on the current value instead would
    // add the tools folder of each earlier row to PATH.
    const QByteArray mPath = qgetenv("PATH");

    QString path(const QString& name) const { return mRoot->filePath(name); }

    void write(const QString& name, const QByteArray& content) const {
        QFile file(path(name));
        QVERIFY(QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly));
        file.write(content);
        // The files under tools need this bit, or the shell would not run them; on the others it
        // has no effect here.
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    }

    // A file that does not exist reads as empty, so an application that was not opened again shows
    // up as a difference from "old" or "new".
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // An unsigned bundle has no file "signer" at all, which makes the codesign script exit with 1.
    void writeBundle(const QString& name, const QByteArray& version, const QByteArray& signer) const {
        write(name + "/version", version);
        if (!signer.isEmpty())
            write(name + "/signer", signer);
    }

private slots:
    void init() {
        // Runs before each row; emplace removes the folder of the row before and makes a new one,
        // so no row sees another's files.
        mRoot.emplace();
        for (const auto& [tool, text] : StandIns)
            write(QString("tools/") + tool, QByteArray("#!/bin/bash\n") + text);
        // The tools come first and hide the system's own, while the rest of PATH still supplies
        // cat, cp and find.
        qputenv("PATH", path("tools").toUtf8() + ':' + mPath);
        qputenv("OPENED", path("opened").toUtf8());
        QVERIFY(QDir().mkpath(path("private")) && QFile::copy(":/Script/install.sh", path("private/install.sh")));
    }

    void replacesTheApplicationOrLeavesIt_data() {
        QTest::addColumn<QByteArray>("oldSigner");
        QTest::addColumn<QByteArray>("newSigner");
        QTest::addColumn<int>("bundlesOnImage");
        QTest::addColumn<QByteArray>("failingTool");
        QTest::addColumn<QByteArray>("complaint");
        const auto row = [](const char* name, const char* oldSigner, const char* newSigner, int bundles,
                            const char* failingTool, const char* complaint) {
            QTest::newRow(name) << QByteArray(oldSigner) << QByteArray(newSigner) << bundles << QByteArray(failingTool)
                                << QByteArray(complaint);
        };
        row("same signer", "us", "us", 1, "", "");
        row("other signer", "us", "them", 1, "", "not signed like the installed one");
        // A new bundle without a signature fails the check like one from another signer, so the
        // complaint is the same.
        row("new one unsigned", "us", "", 1, "", "not signed like the installed one");
        // Two unsigned bundles do not count as alike: the installed one offers nothing to check
        // the new one against.
        row("both unsigned", "", "", 1, "", "installed application is not signed");
        row("empty image", "us", "us", 0, "", "exactly one application");
        row("two applications", "us", "us", 2, "", "exactly one application");
        row("damaged image", "us", "us", 1, "hdiutil", "cannot be opened");
        // The ditto script copies first and fails afterwards, so there is a finished copy that has
        // to be cleared away.
        row("copy fails", "us", "us", 1, "ditto", "cannot be copied");
        // The mv script refuses only a source that ends in /new.app, so moving the old application
        // back still works.
        row("rename fails", "us", "us", 1, "mv", "cannot be put in place");
    }

    void replacesTheApplicationOrLeavesIt() {
        QFETCH(QByteArray, oldSigner);
        QFETCH(QByteArray, newSigner);
        QFETCH(int, bundlesOnImage);
        QFETCH(QByteArray, failingTool);
        QFETCH(QByteArray, complaint);
        writeBundle(Application, "old", oldSigner);
        // The file makes the image folder exist even with no bundle in it, and it must not be
        // counted as an application.
        write("an image/readme", "");
        for (int i = 0; i < bundlesOnImage; ++i)
            writeBundle(QString("an image/New %1.app").arg(i), "new", newSigner);
        qputenv("FAILING", failingTool);

        QProcess application;
        // Without arguments cat reads its input until that closes, so it serves as an application
        // that runs until the test lets it end.
        application.start("cat", QStringList());
        QVERIFY(application.waitForStarted());
        QProcess script;
        script.setWorkingDirectory(mRoot->path());
        script.start("/bin/bash", {path("private/install.sh"), path("an image"), path(Application),
                                   QString::number(application.processId())});
        // The script has to be still waiting after 150 ms, because the process whose number it got
        // is alive.
        QVERIFY2(!script.waitForFinished(150), "it waits for the application to end");
        application.closeWriteChannel();
        QVERIFY(application.waitForFinished() && script.waitForFinished());

        const QByteArray errors = script.readAllStandardError();
        // Every text contains the empty one, so a row without a complaint rests on the exit code 0
        // alone. A row with one needs both the message and another code.
        QVERIFY2(errors.contains(complaint) && (script.exitCode() == 0) == complaint.isEmpty(), errors);
        const QByteArray version = complaint.isEmpty() ? "new" : "old";
        QCOMPARE(read(QString(Application) + "/version"), version);
        // The open script appends, so the exact text also shows that the application was opened
        // once: twice would give "newnew".
        QCOMPARE(read("opened"), version);
        const auto entries = [this](const char* name) {
            return QDir(path(name)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        };
        QCOMPARE(entries("Applications").size(), 1);
        // The folder "private" is absent, so the script has removed its own copy, and no "pwned"
        // shows that the application's name was never run as a command.
        QCOMPARE(entries("."), (QStringList{"Applications", "an image", "opened", "tools"}));
    }

    void hostStartsTheScriptOnlyWhereItCanWork() {
        write("echo.sh", R"(printf '%s\n' "$@" >"$OPENED")");
        HostInstaller installer;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is no application bundle"));
        QVERIFY(!installer.start({path("echo.sh"), "an image", "/usr"}));

        // Only the path is judged here, as no bundle was written for this test.
        QVERIFY(installer.start({path("echo.sh"), "an image", Application}));
        const QString arguments =
            QString("an image\n%1\n%2\n").arg(Application).arg(QCoreApplication::applicationPid());
        // The script runs on after start has returned, so its output is awaited. The name must
        // arrive unchanged, followed by the number of this very process, for whose end the script
        // waits.
        QTRY_COMPARE(read("opened"), arguments.toUtf8());

        // The refusal expected below depends on the rest of PATH having no codesign either.
        QVERIFY(QFile::remove(path("tools/codesign")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("this system has no codesign"));
        QVERIFY(!installer.start({path("echo.sh"), "an image", Application}));
    }
};

QCC_TEST_MAIN(tst_InstallScript)
#include "tst_InstallScript.moc"
