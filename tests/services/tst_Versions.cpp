/*
 * Checks the comparison of application and firmware versions, the beta mark and the text of byte
 * sizes against fixed tables. Each comparison row runs in both directions.
 */
#include "ByteSize.h"
#include "TestMain.h"
#include "Versions.h"

class tst_Versions : public QObject {
    Q_OBJECT

private slots:
    void compares_data() {
        QTest::addColumn<bool>("firmware");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        const auto row = [](bool firmware, const char* a, const char* b, int order) {
            QTest::addRow("%s %s, %s", firmware ? "firmware" : "application", a, b) << firmware << a << b << order;
        };
        // Parts compare as numbers: 9 is below 10, though as text "1.9.0" sorts after "1.10.0".
        row(false, "1.9.0", "1.10.0", -1);
        row(false, "1.8", "01.8.0", 0);
        row(false, "1.8", "1.8.0.1", -1);
        // An empty part and one that is no number both count as 0, so both sides read 1.0.1.
        row(false, "1..1", "1.0a.1", 0);
        // The second part exceeds 32 bits and ranks below 1.
        row(false, "1.99999999999", "1.1", -1);
        row(false, "", "0.0.1", -1);
        // Hexadecimal: 2a is 42 and 23 is 35.
        row(true, "74.02.33.36.2a", "74.02.33.36.23", 1);
        row(true, "74.02.33.36.2A", "74.2.33.36.2a", 0);
        row(true, "74.02.33.36.22", "7402333622", 0);
        row(true, "74.02.33.36.21", "7402333622", -1);
        row(true, "74.02.33.37.00", "7402333622", 1);
        // Without dots the digits pair up from the right: 100 is 01.00.
        row(true, "00.00.00.01.00", "100", 0);
        // A part above two digits must not spill into its neighbour.
        row(true, "01.02.03.04.100", "01.02.03.05.00", -1);
        row(true, "", "00.00.00.00.01", -1);
    }

    void compares() {
        QFETCH(bool, firmware);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        const auto compare = firmware ? compareFirmwareVersion : compareVersion;
        QCOMPARE(compare(a, b), order);
        QCOMPARE(compare(b, a), -order);
    }

    void marksBetaVersions() {
        QCOMPARE(withBetaMark("1.8.0"), "1.8.0");
        // Only a last part of exactly "0" goes unmarked; 10 and 00 do not count.
        QCOMPARE(withBetaMark("1.8.1"), "1.8.1 Beta");
        QCOMPARE(withBetaMark("1.8.10"), "1.8.10 Beta");
        QCOMPARE(withBetaMark("1.8.00"), "1.8.00 Beta");
    }

    void writesByteSizes() {
        // 1'048'575 bytes would round to 1024.0KB, so the next unit is taken. MB is the largest.
        const std::pair<qint64, QString> cases[] = {{0, "0B"},
                                                    {1023, "1023B"},
                                                    {1024, "1.0KB"},
                                                    {200'019, "195.3KB"},
                                                    {1'048'575, "1.0MB"},
                                                    {5LL << 30, "5120.0MB"}};
        for (const auto& [bytes, text] : cases)
            QCOMPARE(byteSizeText(bytes), text);
    }
};

QCC_TEST_MAIN(tst_Versions)
#include "tst_Versions.moc"
