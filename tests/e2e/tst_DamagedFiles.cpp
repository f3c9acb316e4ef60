#include "PageProgram.h"
#include "StripBase.h"
#include "TestMain.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <functional>

namespace {

/// Qt's binary form of a list, with a count of two thousand million, plainly and with its "@" escaped.
const QString endlessList = R"(@Variant(\0\0\0\t\x7f\xff\xff\xff))";
const QString escapedEndlessList = R"(\x40Variant(\0\0\0\t\x7f\xff\xff\xff))";

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray noise(qsizetype size, QRandomGenerator& random) {
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(random.generate());
    return bytes;
}

QMap<QString, QByteArray> damagedFiles(const QByteArray& whole) {
    QRandomGenerator random(14);
    QMap<QString, QByteArray> files{{"empty", {}},
                                    {"noise", noise(whole.size(), random)},
                                    {"zeros", QByteArray(whole.size(), '\0')},
                                    {"without line ends", QByteArray(whole).replace('\n', ' ')}};
    for (const int fifths : {1, 2, 3, 4})
        files.insert(QString("%1/5 of it").arg(fifths), whole.left(whole.size() * fifths / 5));

    QByteArray scratched = whole;
    for (int scratch = 0; scratch < 200; ++scratch)
        scratched[random.bounded(whole.size())] = char(random.generate());
    files.insert("scratched", scratched);

    for (const QString& bad :
         {QString("1e300"), QString("-2147483648"), QString("nan, inf"), endlessList, escapedEndlessList}) {
        const QString text = QString::fromUtf8(whole).replace(QRegularExpression("=.*"), '=' + bad);
        files.insert("every value " + bad, text.toUtf8());
    }
    return files;
}

} // namespace

class tst_DamagedFiles : public QObject {
    Q_OBJECT

private slots:
    void aDamagedFileOpensAndLeavesNoTrace_data() {
        QTest::addColumn<QString>("page");
        for (const QString& page : PageProgram::pagesWithWorkspaces)
            QTest::newRow(qPrintable(page)) << page;
    }

    void aDamagedFileOpensAndLeavesNoTrace() {
        QFETCH(QString, page);
        PageProgram program(page);
        program.startFully();
        program.showPopups();
        WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
        const QString name = workspaces.openWorkspaceName();
        const QString path = program.store().fileName();
        const auto open = [&](const QByteArray& bytes) {
            workspaces.closeWorkspace();
            return write(path, bytes) && workspaces.modifyWorkspace(name, WorkspaceSubject::EditDirectly);
        };
        const QStringList commands = program.reopenWorkspace();
        const auto deviceState = [&] {
            QStringList values;
            for (const QString& command : commands) {
                const quint16 id = command.section('=', 0, 0).toUShort(nullptr, 16);
                values.append(Simulation::text(id, program.simulation->value(id)));
            }
            return values;
        };
        const QStringList before = deviceState();
        QVERIFY(program.store().flush());
        const QByteArray whole = bytesOf(path);

        const QMap<QString, QByteArray> files = damagedFiles(whole);
        for (const auto& [damage, bytes] : files.asKeyValueRange()) {
            QVERIFY2(open(bytes), qPrintable(damage));
            const QString faults = program.outOfRange(program.settle());
            QVERIFY2(faults.isEmpty(), qPrintable(damage + ": " + faults));
            QVERIFY2(program.store().flush(), qPrintable(damage));
        }

        // A new window also lists the workspaces by their dates, and loads its first one differently.
        QVERIFY(write(QString(path).replace(name, "other"), files["every value " + endlessList]));
        QVERIFY(open(files["every value 1e300"]));
        QCOMPARE(program.outOfRange(program.reconnect()), QString());
        QVERIFY(open(whole));
        program.settle();
        QCOMPARE(deviceState(), before);
    }

    void aRefusedLastWorkspaceMakesWayForANewOne_data() {
        QTest::addColumn<bool>("isLink");
        QTest::newRow("larger than any workspace") << false;
        QTest::newRow("a link to a file elsewhere") << true;
    }

    /// The page would show no strip without a workspace.
    void aRefusedLastWorkspaceMakesWayForANewOne() {
        QFETCH(bool, isLink);
        PageProgram program("live");
        program.startFully();
        WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
        const QString name = workspaces.openWorkspaceName();
        const QString path = program.store().fileName();
        const QString elsewhere = QDir::temp().filePath("notes.txt");
        QVERIFY(write(elsewhere, "Call the venue at nine.\n"));
        workspaces.closeWorkspace();
        QVERIFY(QFile::remove(path));
        QVERIFY(isLink ? QFile::link(elsewhere, path) : write(path, "[Input_IN1]\n") && QFile(path).resize(1 << 30));

        // A new workspace is named after the second it is made in, and a quick machine is still in the refused one's.
        QTRY_VERIFY(QDateTime::currentDateTime().toString("yyyy-MMdd-hhmm-ss") > name);
        program.reconnect();
        QVERIFY(workspaces.store());
        QCOMPARE_NE(workspaces.openWorkspaceName(), name);
        const QList<StripBase*> strips = program.page().findChildren<StripBase*>();
        QVERIFY(std::any_of(strips.begin(), strips.end(), std::mem_fn(&QWidget::isVisible)));
        QCOMPARE(bytesOf(elsewhere), "Call the venue at nine.\n");
        QCOMPARE(QFileInfo(path).size(), isLink ? QFileInfo(elsewhere).size() : 1 << 30);
    }
};

QCC_TEST_MAIN(tst_DamagedFiles)
#include "tst_DamagedFiles.moc"
