/*
 * Holds IniText to QSettings as its reference, for reading and for writing. To compare readers,
 * the same bytes go through both, and each result is flattened to a map from group and key to a
 * serialised value and printed as text. To compare writers, the file that QSettings leaves must
 * equal the bytes of IniText::write. UTF-16 input and the size limit are checked against
 * expectations of their own.
 */
#include "IniText.h"
#include "TestMain.h"

#include <QDataStream>
#include <QPoint>
#include <QRandomGenerator>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>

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
    // Closing flushes the text to disk; QSettings opens the file by its name and would otherwise
    // find it empty or cut.
    file.close();
    const QSettings ini(file.fileName(), QSettings::IniFormat);
    QMap<QString, QByteArray> values;
    // It also lists keys of empty names, which it never finds again.
    static const QRegularExpression unreadable(R"(\A/|/\z|//|\A\z)");
    // Names such as "a//b", "/a" or "a/" are dropped on this side only. readByIniText filters
    // nothing, so IniText itself has to leave them out for the two maps to agree.
    for (const QString& key : ini.allKeys()) {
        if (!key.contains(unreadable))
            values.insert(key, serialised(ini.value(key)));
    }
    return values;
}

// Flattens the groups to the names that QSettings uses: GAIN in the group Input becomes
// "Input/GAIN", and a key of the group with the empty name stands alone.
QMap<QString, QByteArray> readByIniText(const QByteArray& text) {
    QMap<QString, QByteArray> values;
    for (const auto& [group, keys] : IniText::read(text).asKeyValueRange()) {
        for (const auto& [key, value] : keys.asKeyValueRange())
            values.insert(group.isEmpty() ? key : group + '/' + key, serialised(value));
    }
    return values;
}

// Gives one line for each key with its value in hex, so no byte of a value can break a line and a
// failed comparison prints both sides in full.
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
    void writesWhatQSettingsWrites_data();
    void writesWhatQSettingsWrites();
    void makesNoTextLargerThanItsReaderTakes();
};

void IniTextTest::readsWhatQSettingsReads_data() {
    QTest::addColumn<QByteArray>("text");
    // No row states an expected result, since QSettings supplies it when the test runs. Each text
    // ends at its first zero byte on conversion to QByteArray, so zeros are spelled as escapes.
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
    // Values that are hard to carry through text: quotes, separators and outer blanks, zero bytes,
    // a leading @, a list of one item, an empty list, an invalid value, and a zero character
    // followed by a digit.
    const IniText::Groups groups{
        {"", {{"Language", "Chinese"}, {"ScaleFactor", 1.25}}},
        {"Input 1", {{"Eq@1", QVariantList{"", 0, 632, 0.7F, false}}, {"Name", " 输入 1, \"left\"; \\ "}}},
        {"Q91", {{"PageLiveFactor1", QByteArray("\0\xff\x01()", 5)}, {"One", QVariantList{"x"}}, {"At", "@x"}}},
        {"Empty", {{"None", QVariant()}, {"Texts", QStringList()}, {"Nul", QString("a") + QChar() + "1"}}},
    };
    // The text comes from IniText::write; writesWhatQSettingsWrites ties that output to what
    // QSettings writes.
    const std::optional<QByteArray> text = IniText::write(groups, 1 << 20);
    // QVERIFY leaves the function on failure, so the optional is not dereferenced when it is
    // empty.
    QVERIFY(text);
    QCOMPARE(described(readByIniText(*text)), described(readByQSettings(*text)));
    // The comparison above shows only that both readers agree, not that they are right. Name is a
    // text and has to return unchanged, while a number such as ScaleFactor comes back as text.
    QCOMPARE(IniText::read(*text).value("Input 1").value("Name"), groups["Input 1"]["Name"]);
}

/// Made of what matters to the reader, a broken character included, but never Qt's binary forms.
void IniTextTest::readsRandomTextsAsQSettingsDoes() {
    // The letters needed to spell @Variant are not all here, so a random text cannot form one. The
    // last three pieces are single bytes of a multi-byte character and mostly appear torn apart.
    const QByteArray pieces[] = {"a",  "1",  "x", "U", "@", "(", ")", " ", "\t",   "\n",   "\r",
                                 "\\", "\"", ";", "=", ",", "[", "]", "%", "\xe4", "\xb8", "\xad"};
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    QRandomGenerator random(17);
    for (int round = 0; round < 3000; ++round) {
        QByteArray text;
        // The number of pieces is drawn once, from 0 to 59, so empty texts occur as well.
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
    // Goes by 16-bit units: "[" is 0x005b and becomes 5b 00 in little-endian order and 00 5b in
    // big-endian. A character beyond 16 bits is two units; their order stays, and only the bytes
    // within each are swapped.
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
    // The whole list is compared, so neither a byte-order mark left in the first name nor an extra
    // group can go unnoticed.
    QCOMPARE(groups.keys(), QStringList({"ConfigFileHeader", "Input_IN1"}));
}

void IniTextTest::writesWhatQSettingsWrites_data() {
    QTest::addColumn<QVariant>("value");
    // In the row of control characters a hex digit follows each of them. Written plainly after
    // \x1, the letter a would be read back as part of the escape, as \x1a, so the writer has to
    // escape it too. The bytes are given with their length because they begin with a zero.
    const std::pair<const char*, QVariant> rows[] = {
        {"text", "Chinese"},
        {"blanks around", " 输入 1 "},
        {"separators", "a, b; c = d"},
        {"escapes", QString("\"quoted\" \\ \a\b\f\n\r\t\v")},
        {"control characters, then hex digits", QString("\x01"
                                                        "a\x1f"
                                                        "F\x7f"
                                                        "9") +
                                                    QChar() + "1"},
        {"beyond 16 bits", QStringLiteral("𝄞 话筒")},
        {"at sign", "@x"},
        {"numbers", QVariantList{26, -9.5, 1.25F, qint64(1) << 40, 0.1}},
        {"flags", QVariantList{true, false}},
        {"bytes", QByteArray("\0\xff\x01()\x7f"
                             "a",
                             8)},
        {"one text in a list", QVariantList{"x"}},
        {"texts", QStringList{"a", " b", "c,d"}},
        {"no texts", QStringList()},
        {"invalid", QVariant()},
        {"geometry", QVariantList{QRect(1, 2, 3, 4), QSize(5, 6), QPoint(-7, 8)}},
    };
    for (const auto& [name, value] : rows)
        QTest::newRow(name) << value;
}

/// Byte for byte, names and groups too: Qt reads our files as its own, and a user's diff of a file shows only what
/// changed.
void IniTextTest::writesWhatQSettingsWrites() {
    QFETCH(QVariant, value);
    // The names are cases too: a top-level key, blanks and @ that need escapes, letters beyond
    // ASCII, a slash inside a key, and a group "general" that must not be confused with the
    // section for top-level keys.
    const IniText::Groups groups{
        {"", {{"Language", value}}},
        {"Input 1", {{"Eq@1", value}, {"名字", value}, {"a/b", value}}},
        {"general", {{"x", value}}},
        {"Q91", {{"PageID", 4}}},
    };
    const QTemporaryDir folder;
    const QString path = folder.filePath("written.ini");
    {
        // The block ends the life of this object, and its destructor writes the file. Reading
        // before that could find nothing.
        QSettings ini(path, QSettings::IniFormat);
        for (const auto& [group, values] : groups.asKeyValueRange()) {
            // For the group with the empty name this makes "/Language"; QSettings drops the
            // leading slash and stores a top-level key.
            for (const auto& [key, each] : values.asKeyValueRange())
                ini.setValue(group + '/' + key, each);
        }
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // If write gives nothing, "none" takes its place, which differs from the file and so fails the
    // test with a readable message.
    QCOMPARE(IniText::write(groups, 1 << 20).value_or("none"), file.readAll());
}

/// A reader refuses a file beyond its size, so a text beyond it is never made, however short the values were.
void IniTextTest::makesNoTextLargerThanItsReaderTakes() {
    // Each of the 1000 characters is written as the three bytes \x1, so the value grows to 3000
    // bytes. A limit checked against the values rather than the finished text would miss that.
    const IniText::Groups groups{{"Input", {{"Name", QString(1000, QChar(1))}}}};
    const std::optional<QByteArray> text = IniText::write(groups, 4000);
    QVERIFY(text);
    // sizeof counts the closing zero, hence the 1 taken off: 3000 and 14 make 3014 bytes.
    QCOMPARE(text->size(), 3000 + qsizetype(sizeof("[Input]\nName=\n")) - 1);
    // The limit is inclusive: 3014 still gives the text, and 3013 gives nothing rather than a
    // shortened text.
    QCOMPARE(IniText::write(groups, text->size()), text);
    QCOMPARE(IniText::write(groups, text->size() - 1), std::nullopt);
}

QCC_TEST_MAIN(IniTextTest)
#include "tst_IniText.moc"
