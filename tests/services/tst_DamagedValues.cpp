#include "AppSettingsSubject.h"
#include "SettingsStore.h"
#include "TestMain.h"
#include "WorkspaceSubject.h"

#include <QStandardPaths>

namespace {

WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;

class Strip : public WorkspaceObserver {
public:
    using WorkspaceObserver::WorkspaceObserver;
    void loadSettings() override {}
};

QString workspaceFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Workspace/Q91/Prof/Q91_Prof_Gig.ini";
}

/// The settings store, which is read when the settings are initialised.
QString storePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/QUARLIN/QUARLIN Consolair.conf";
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/// Qt's binary form of a list that claims two thousand million items.
constexpr char endless[] = R"(Variant(\0\0\0\t\x7f\xff\xff\xff))";

QByteArray nested(const QByteArray& at) {
    return at + R"(Variant()" + QByteArray(R"(\0\0\0\t\0\0\0\x1)").repeated(100000) + R"(\0\0\0\n\0\0\0\0))";
}

} // namespace

/// Values in Qt's binary form that none of our values takes, which QSettings' own reader cannot survive, and the
/// invalid value that Qt writes itself. In a workspace each is a value of no kind, which a control keeps as it keeps
/// any other that it cannot read, where a missing key reads as the default; an export that holds one fails its check,
/// and in the settings store each reads as the key's default.
class DamagedValuesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { workspaces.assignWorkspace("Q91", "./Workspace/Q91/Prof", "Q91_Prof_"); }
    void cleanup() { workspaces.closeWorkspace(); }

    void readAsTheDefault_data();
    void readAsTheDefault();
    void keptAsTheFileHoldsThem_data();
    void keptAsTheFileHoldsThem();
    void aHugeStoreReadsAsEmpty();
};

void DamagedValuesTest::readAsTheDefault_data() {
    QTest::addColumn<QByteArray>("value");
    const std::pair<const char*, QByteArray> rows[] = {
        {"nested a hundred thousand deep", nested("@")},
        {"nested, its @ escaped in hexadecimal", nested(R"(\x40)")},
        {"nested, its @ escaped in octal", nested(R"(\100)")},
        {"endless", QByteArray("@") + endless},
        {"endless, its @ escaped", QByteArray(R"(\x40)") + endless},
        {"endless, its @ escaped with digits that do not fit", QByteArray(R"(\x10040)") + endless},
        {"endless, in quotes", QByteArray(R"("\x40)") + endless + '"'},
        {"endless, as an item of a list", QByteArray(R"(1, \x40)") + endless},
        {"a list of one text that is endless", R"(@Variant(\0\0\0\t\0\0\0\x1\0\0\0\n\x7f\xff\xff\xfe))"},
        {"a list of one list", R"(@Variant(\0\0\0\t\0\0\0\x1\0\0\0\t\0\0\0\x1\0\0\0\n\0\0\0\0))"},
        {"a date", R"(@DateTime(\0\0\0\x10\x7f\xff\xff\xff\xff\xff\xff\xff))"},
        {"invalid", "@Invalid()"},
    };
    for (const auto& [name, value] : rows)
        QTest::newRow(name) << value;
}

void DamagedValuesTest::readAsTheDefault() {
    QFETCH(QByteArray, value);

    QVERIFY(writeBytes(workspaceFile(), "[ConfigFileHeader]\nDeviceName=Q91_Prof\n[Input]\nGAIN=" + value +
                                            "\nMUTE=true\nSOLO=" + value + "\n[ExportCheckSum]\nExportCheckSum=0\n"));
    QVERIFY(!workspaces.isValid(workspaceFile()));
    Strip input("Input");
    workspaces.addObserver(&input);
    QVERIFY(workspaces.modifyWorkspace("Gig", WorkspaceSubject::EditDirectly));
    QCOMPARE(input.storedDouble("GAIN", -90, 12, -6), -6);
    QVERIFY(input.holdsNoNumber("GAIN"));
    QCOMPARE(input.storedWhole("GAIN", -90, 12, -6), -6);
    QCOMPARE(input.storedFlag("MUTE").read(), true);
    QVERIFY(input.holdsNoFlag("SOLO"));
    QVERIFY(!input.storedText("SOLO").isRead());
    // Only a missing key takes the default.
    QCOMPARE(input.storedFlag("ANTI").read(), false);
    QVERIFY(!input.holdsNoNumber("Pan"));
    QCOMPARE(input.storedWhole("Pan", -90, 12, -6), 0);

    // A store larger than its reader takes reads as empty as a whole (below).
    const QByteArray store = "[General]\nResetFlag=6\nScaleFactor=" + value + "\nFollowSystemScale=" + value +
                             "\nAutoCheckForUpdates=" + value + "\nLanguage=Chinese\n";
    if (store.size() > SettingsStore::largestStore)
        return;
    QVERIFY(writeBytes(storePath(), store));
    QCOMPARE(AppSettingsSubject::scaleFactor(), 1.5);
    AppSettingsSubject::mInstance.init();
    QCOMPARE(SettingsStore::value("FollowSystemScale"), false);
    QCOMPARE(SettingsStore::value("AutoCheckForUpdates"), true);
    QCOMPARE(AppSettingsSubject::language(), Language::Chinese);
}

void DamagedValuesTest::keptAsTheFileHoldsThem_data() {
    QTest::addColumn<QByteArray>("value");
    // Qt reads these as a text and a number, which none of our values is in its binary form.
    QTest::newRow("a text in Qt's binary form") << QByteArray(R"(@Variant(\0\0\0\n\0\0\0\x4\0\x61\0\x62))");
    QTest::newRow("a number in Qt's binary form") << QByteArray(R"(@Variant(\0\0\0\x2\0\0\0\x1a))");
    QTest::newRow("endless, as an item of a list") << QByteArray(R"(1, \x40)") + endless;
    QTest::newRow("a date") << QByteArray(R"(@DateTime(\0\0\0\x10\x7f\xff\xff\xff\xff\xff\xff\xff))");
}

/// A value that is of no kind here may be one that Qt reads, or that a later version does: a save, an export and a
/// write of the settings keep its text byte for byte, whatever else they change.
void DamagedValuesTest::keptAsTheFileHoldsThem() {
    QFETCH(QByteArray, value);
    const auto holds = [&value](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("\nGAIN=" + value + '\n');
    };

    QVERIFY(writeBytes(workspaceFile(),
                       "[ConfigFileHeader]\nDeviceName=Q91_Prof\n[Input]\nGAIN=" + value + "\nMUTE=true\n"));
    Strip input("Input");
    workspaces.addObserver(&input);
    QVERIFY(workspaces.modifyWorkspace("Gig", WorkspaceSubject::EditDirectly));
    QVERIFY(input.holdsNoNumber("GAIN"));
    workspaces.store()->setValue("Input", "MUTE", false);
    QVERIFY(workspaces.store()->flush());
    QVERIFY(holds(workspaceFile()));
    const QString exported = QFileInfo(workspaceFile()).absolutePath() + "/Gig.Q91_Prof";
    QVERIFY(workspaces.exportWorkspace(exported, QString()));
    QVERIFY(holds(exported));
    QVERIFY(workspaces.isValid(exported));

    QVERIFY(writeBytes(storePath(), "[General]\nResetFlag=6\n[Q91]\nGAIN=" + value + '\n'));
    SettingsStore::open();
    SettingsStore::setValue("Language", "Chinese");
    QVERIFY(SettingsStore::sync());
    QVERIFY(holds(storePath()));
}

/// No real store comes near the limit; one beyond is not read at all, so that every key takes its default.
void DamagedValuesTest::aHugeStoreReadsAsEmpty() {
    const QByteArray padding(SettingsStore::largestStore, 'x');
    QVERIFY(
        writeBytes(storePath(), "[General]\nResetFlag=6\nLanguage=Chinese\nScaleFactor=2\nPadding=" + padding + '\n'));
    AppSettingsSubject::mInstance.init();
    QCOMPARE(AppSettingsSubject::language(), Language::English);
    QCOMPARE(AppSettingsSubject::scaleFactor(), 1.5);

    QVERIFY(writeBytes(storePath(), "[General]\nResetFlag=6\nLanguage=Chinese\nScaleFactor=2\n"));
    AppSettingsSubject::mInstance.init();
    QCOMPARE(AppSettingsSubject::language(), Language::Chinese);
}

QCC_TEST_MAIN(DamagedValuesTest)
#include "tst_DamagedValues.moc"
