#include "IniText.h"
#include "TestMain.h"

#include <QDataStream>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

namespace {

/// The type and the value together, so that a text "1" and a number 1 differ.
QByteArray serialised(const QVariant& value) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

/// What QSettings' own reader makes of a text that it can read safely.
QMap<QString, QByteArray> readByQSettings(const QByteArray& text) {
    const QTemporaryDir folder;
    QFile file(folder.filePath("read.ini"));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    file.close();
    const QSettings ini(file.fileName(), QSettings::IniFormat);
    QMap<QString, QByteArray> values;
    // It also lists keys of empty names, which it never finds again.
    static const QRegularExpression unreadable(R"(\A/|/\z|//|\A\z)");
    for (const QString& key : ini.allKeys()) {
        if (!key.contains(unreadable))
            values.insert(key, serialised(ini.value(key)));
    }
    return values;
}

QMap<QString, QByteArray> readByIniText(const QByteArray& text) {
    QMap<QString, QByteArray> values;
    for (const auto& [group, keys] : IniText::read(text).asKeyValueRange()) {
        for (const auto& [key, value] : keys.asKeyValueRange())
            values.insert(group.isEmpty() ? key : group + '/' + key, serialised(value));
    }
    return values;
}

/// Leaves the lock behind, as a process that is killed while it writes.
void lockAndDie(const QString& lockFile) {
    if (const pid_t child = fork(); child == 0) {
        QLockFile lock(lockFile);
        _exit(lock.lock() ? 0 : 1);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
    }
}

QString described(const QMap<QString, QByteArray>& values) {
    QStringList lines;
    for (const auto& [key, value] : values.asKeyValueRange())
        lines.append(key + '=' + value.toHex());
    return lines.join('\n');
}

} // namespace

class IniTextTest : public QObject {
    Q_OBJECT

private slots:
    void readsWhatQSettingsReads_data();
    void readsWhatQSettingsReads();
    void readsWhatQSettingsWrote();
    void readsRandomTextsAsQSettingsDoes();
    void readsUtf16WithAByteOrderMark_data();
    void readsUtf16WithAByteOrderMark();
    void removesOnlyStaleScratch_data();
    void removesOnlyStaleScratch();
};

void IniTextTest::readsWhatQSettingsReads_data() {
    QTest::addColumn<QByteArray>("text");
    const std::pair<const char*, QByteArray> rows[] = {
        {"groups and blanks", "top=1\n  [ Input ]  \n  GAIN  =  26  \n\n[Input 2]\nGAIN=3"},
        {"general", "a=1\n[General]\nb=2\n[%General]\nc=3\n[GENERAL]\nd=4\n[%GENERAL]\ne=5\n"},
        {"escaped names", "[Input%202]\nEq%401=1\na\\b=2\n%U4E2D=3\n%zz=4\n%4=5\nx%=6\n[a\\b]\nc=7\n"},
        {"names in UTF-8", "[输入]\n名字=话筒\n"},
        {"escapes", R"(k=a\tb\n\x41\101\q\\\"\a\b\f\v\r\?\'\x\xg)"},
        {"numeric escapes running on", R"(a=\0123\x4142 b=\x10040 c=\x1F600 d=\777 e=\xffffffffff41)"},
        {"blanks and escapes", "a=x \t\nb=x\\x20 \nc=x\\t\t\nd=\" x \"  \ne=x  \\\nf=  \\\"\" \n"},
        {"quotes", "a=\"a, b\" , c\nb=\"a\"b\"c\"\nc=\"open\nd=1\"\ne=\"x=y\"\n\"f=g\"=h\ni=a\"b;c\"d\n"},
        {"lists", "a=1, 2,3 ,  4\nb=a,\nc=,\nd=@@a, b\ne=@a, b\nf=@@x\ng=@\nh=\"@x\", y\n"},
        {"comments", "; alone\na=1 ; tail\n  ;indented\n#b=2\nc=\"x;y\"\n[G] ; after\nd=1\n"},
        {"continued lines", "a=x\\\ny\nb=x\\\r\ny\nc=x\\\n\ry\nd=x\\\r\n"},
        {"line ends", "[G]\r\na=1\r\n\r\nb=2\rc=3\n\rd=4"},
        {"byte-order mark", "\xef\xbb\xbf[G]\na=1\n"},
        {"repeated", "[G]\na=1\n[H]\nb=1\n[G]\na=2\nc=3\n[G]\nc=4\n"},
        {"broken lines", "[G\nk=1\nbroken\n=5\n =6\n[H]]\nx=1\n[]\ny=2\n"},
        {"typed values", "a=@ByteArray(\\0\\xff\\x1())\nb=@String(a\\0b)\nc=@Invalid()\nd=@Rect(1 2 3 4)\n"
                         "e=@Size(1 2)\nf=@Point(-1 2)\ng=@Rect(1 2)\nh=@foo(1)\ni=@ByteArray(x\nj=@Rect(1 2)3 4)\n"},
        {"our binary values", R"(a=@Variant(\0\0\0\x87?333)
b=@Variant(\0\0\0\t\0\0\0\x1\0\0\0\n\0\0\0\x2\0x)
c=@Variant(\0\0\0\v\0\0\0\x1\0\0\0\x2\0\x61), 3
d=@Variant(\0\0\0\t\0\0\0\x1\0\0\0\n\xff\xff\xff\xff)
e=, 0, 632, @Variant(\0\0\0\x87?333), false
)"},
        {"empty values", "a=\nb= \nc=\"\"\nd=,\ne=\" \"\n"},
        {"equals signs", "a=b=c\nd==e\n"},
    };
    for (const auto& [name, text] : rows)
        QTest::newRow(name) << text;
}

/// Existing files must read as they always have.
void IniTextTest::readsWhatQSettingsReads() {
    QFETCH(QByteArray, text);
    QCOMPARE(described(readByIniText(text)), described(readByQSettings(text)));
}

void IniTextTest::readsWhatQSettingsWrote() {
    const IniText::Groups groups{
        {"", {{"Language", "Chinese"}, {"ScaleFactor", 1.25}}},
        {"Input 1", {{"Eq@1", QVariantList{"", 0, 632, 0.7F, false}}, {"Name", " 输入 1, \"left\"; \\ "}}},
        {"Q91", {{"PageLiveFactor1", QByteArray("\0\xff\x01()", 5)}, {"One", QVariantList{"x"}}, {"At", "@x"}}},
        {"Empty", {{"None", QVariant()}, {"Texts", QStringList()}, {"Nul", QString("a") + QChar() + "1"}}},
    };
    const std::optional<QByteArray> text = IniText::write(groups);
    QVERIFY(text);
    QCOMPARE(described(readByIniText(*text)), described(readByQSettings(*text)));
    QCOMPARE(IniText::read(*text).value("Input 1").value("Name"), groups["Input 1"]["Name"]);
}

/// Made of what matters to the reader, a broken character included, but never Qt's binary forms.
void IniTextTest::readsRandomTextsAsQSettingsDoes() {
    const QByteArray pieces[] = {"a",  "1",  "x", "U", "@", "(", ")", " ", "\t",   "\n",   "\r",
                                 "\\", "\"", ";", "=", ",", "[", "]", "%", "\xe4", "\xb8", "\xad"};
    QRandomGenerator random(17);
    for (int round = 0; round < 3000; ++round) {
        QByteArray text;
        for (int piece = random.bounded(60); piece > 0; --piece)
            text += pieces[random.bounded(int(std::size(pieces)))];
        QCOMPARE(described(readByIniText(text)), described(readByQSettings(text)));
    }
}

void IniTextTest::readsUtf16WithAByteOrderMark_data() {
    QTest::addColumn<QByteArray>("text");
    const QString written =
        QStringLiteral("[ConfigFileHeader]\r\nDeviceName=Q91_Prof\r\n[Input_IN1]\r\nGAIN=33\r\nName=话筒 𝄞\r\n");
    QByteArray littleEndian("\xff\xfe");
    QByteArray bigEndian("\xfe\xff");
    for (const QChar unit : written) {
        littleEndian += char(unit.unicode() & 0xff);
        littleEndian += char(unit.unicode() >> 8);
        bigEndian += char(unit.unicode() >> 8);
        bigEndian += char(unit.unicode() & 0xff);
    }
    QTest::newRow("little-endian") << littleEndian;
    QTest::newRow("big-endian") << bigEndian;
}

/// Names, values and characters beyond 16 bits, in either byte order.
void IniTextTest::readsUtf16WithAByteOrderMark() {
    QFETCH(QByteArray, text);
    const IniText::Groups groups = IniText::read(text);
    QCOMPARE(groups.value("ConfigFileHeader").value("DeviceName").toString(), "Q91_Prof");
    QCOMPARE(groups.value("Input_IN1").value("GAIN").toString(), "33");
    QCOMPARE(groups.value("Input_IN1").value("Name").toString(), QStringLiteral("话筒 𝄞"));
    QCOMPARE(groups.keys(), QStringList({"ConfigFileHeader", "Input_IN1"}));
}

void IniTextTest::removesOnlyStaleScratch_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("liveLock");
    QTest::addColumn<bool>("removed");
    const QString ours = QCoreApplication::applicationName() + "-a1B2c3";
    QTest::newRow("left by a killed process") << ours << 120 << "" << false << true;
    QTest::newRow("still being written") << ours << 0 << "" << false << false;
    QTest::newRow("locked by a live process") << ours << 120 << "" << true << false;
    QTest::newRow("another user's") << ours << 120 << "nobody" << false << false;
    QTest::newRow("another program's") << "other-a1B2c3" << 120 << "" << false << false;
}

void IniTextTest::removesOnlyStaleScratch() {
    QFETCH(QString, name);
    QFETCH(int, age);
    QFETCH(QString, owner);
    QFETCH(bool, liveLock);
    QFETCH(bool, removed);
    const QString folder = QDir::temp().filePath(name);
    QVERIFY(QDir().mkpath(folder));
    QFile copy(folder + "/ini");
    QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write("[Input]\nGAIN=3\n") > 0);
    copy.close();
    QLockFile live(folder + "/ini.lock");
    if (liveLock)
        QVERIFY(live.lock());
    else
        lockAndDie(folder + "/ini.lock");
    if (!owner.isEmpty() && QProcess::execute("chown", {"-R", owner, folder}) != 0)
        QSKIP("Only the superuser can give a folder away");
    const utimbuf then{.actime = time(nullptr) - age, .modtime = time(nullptr) - age};
    QCOMPARE(utime(QFile::encodeName(folder).constData(), &then), 0);

    IniText::removeStaleScratch();
    QCOMPARE(QFileInfo::exists(folder), !removed);
    live.unlock();
    QDir(folder).removeRecursively();
}

QCC_TEST_MAIN(IniTextTest)
#include "tst_IniText.moc"
