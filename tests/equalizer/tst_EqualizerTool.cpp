#include "EqualizerTool.h"
#include "TestMain.h"
#include "TextFiles.h"

#include <QRandomGenerator>

namespace {

constexpr int middle = 300;
const QByteArray header = "fre(Hz),raw(dB)\n";

/// The panel's tool with three bands that are on.
struct Tool : EqualizerTool {
    Tool() : EqualizerTool(20, 22000, 676, false) {
        modifyBandData(QList<BandData>{{"1", true}, {"2", true}, {"3", true}}, 48000);
    }

    double level(const QString& curve, int index) const { return getCurve(curve)->at(index).y(); }
    double levelAtHz(const QString& curve, unsigned hz) const { return level(curve, int(frequencies().indexOf(hz))); }
};

} // namespace

class EqualizerToolTest : public QObject {
    Q_OBJECT

    TextFiles mFiles;

private slots:
    void laysOutTheGrid() {
        const QList<unsigned> grid = Tool().frequencies();
        QCOMPARE(grid.size(), 600);
        QCOMPARE(QList({grid[0], grid[84], grid[85], grid[middle], grid[599]}), QList({20u, 104u, 106u, 983u, 21773u}));
        QCOMPARE(EqualizerTool(30, 100, 2, false).frequencies(), QList({30u, 51u}));
    }

    void computesEachType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("q");
        QTest::addColumn<QString>("lowMiddleHigh");
        QTest::newRow("PK") << 0 << 983. << 6. << .707 << "0.0054 6.0000 0.0264";
        QTest::newRow("LP") << 1 << 983. << 6. << .707 << "-0.0000 -3.0116 -53.8146";
        QTest::newRow("HP") << 2 << 983. << 6. << .707 << "-67.6609 -3.0116 -0.0000";
        QTest::newRow("LSC") << 3 << 983. << 6. << .707 << "6.0000 3.0000 0.0000";
        QTest::newRow("HSC") << 4 << 983. << 6. << .707 << "0.0000 3.0000 6.0000";
        const char* flat = "0.0000 0.0000 0.0000";
        QTest::newRow("q 0") << 1 << 983. << 6. << 0. << flat;
        QTest::newRow("no such type") << -1 << 983. << 6. << 1. << flat;
        QTest::newRow("frequency 0") << 1 << 0. << 6. << 1. << flat;
        QTest::newRow("NaN") << 2 << 983. << qQNaN() << 1. << flat;
        QTest::newRow("overflowing gain") << 0 << 983. << 1e9 << 1. << flat;
    }

    void computesEachType() {
        QFETCH(int, type);
        QFETCH(double, frequency);
        QFETCH(double, gain);
        QFETCH(double, q);
        Tool tool;
        tool.modifyBandData("2", true, FilterType(type), frequency, gain, q, 48000);
        QTEST(QString::asprintf("%.4f %.4f %.4f", tool.level("2", 0), tool.level("2", middle), tool.level("2", 599)),
              "lowMiddleHigh");
        QCOMPARE(*tool.getCurve("Combined"), *tool.getCurve("2"));
    }

    void oneBandJoinsAndSeveralReplace() {
        Tool tool;
        tool.modifyPreGain(-3);
        tool.modifyBandData({"1", true, FilterType::PK, 983, 6, 1}, 48000);
        tool.modifyBandData({"2", false, FilterType::PK, 983, 6, 1}, 48000);
        tool.modifyBandData({"9", true, FilterType::PK, 983, 2, 1}, 48000);
        QCOMPARE(tool.bands().size(), 4);
        QCOMPARE(tool.level("Combined", middle), 5.0);

        tool.modifyBandData(QList<FilterBand>{{"5"}, {"9"}}, 48000);
        QCOMPARE(tool.bands().size(), 2);
        QCOMPARE(tool.level("Combined", middle), -3.0);
        QVERIFY(!tool.getCurve("1") && !tool.getCurve("combined"));
    }

    void derivesTheViewsOfImportedCurves() {
        Tool tool;
        tool.modifyPreGain(-3);
        // A spline through (30, 0), (40, 10), (50, 0) has the end slopes 1.5 and -1.5.
        const QByteArray source =
            "made by hand\nFrequency FRE(Hz) , Level RAW(dB)\r\n30,0,7\r\n\n40,10\nnote\n50,0\n\n";
        QCOMPARE(tool.importCurve("Source", mFiles.write(source)), mFiles.path("import.txt"));
        tool.importCurve("Target", mFiles.write(header + "10,2\n20,2"));
        QCOMPARE(tool.levelAtHz("SourceRaw", 20), -15.0);
        QCOMPARE(tool.levelAtHz("SourceRaw", 35), 6.875);
        QCOMPARE(tool.levelAtHz("SourceRaw", 60), -15.0);
        QCOMPARE(tool.levelAtHz("SourceCompensated", 40), 8.0);
        QCOMPARE(tool.levelAtHz("TargetRaw", 40), 2.0);
        QCOMPARE(tool.levelAtHz("TargetCompensated", 40), 0.0);
        QCOMPARE(tool.levelAtHz("FilteredRaw", 40), 7.0);
        QCOMPARE(tool.levelAtHz("FilteredCompensated", 40), 5.0);
        QCOMPARE(tool.level("FilteredRawAlignment", middle), 0.0);
        QCOMPARE(tool.level("FilteredCompensatedAlignment", middle), -2.0);
    }

    void refusesUnusableCurves_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no header") << QByteArray("fre(hz)\nHz,raw(dB)\n20,1\n30,2\n");
        QTest::newRow("one point") << header + "20,1\n30";
        QTest::newRow("repeated frequency") << header + "20,1\n30,2\n30,3\n";
        QTest::newRow("falling frequency") << header + "30,1\n20,2\n";
        QTest::newRow("NaN") << header + "20,1\n30,nan\n";
        QTest::newRow("overflowing fit") << header + "20,-1e308\n21,1e308\n";
    }

    void refusesUnusableCurves() {
        QFETCH(QByteArray, content);
        Tool tool;
        tool.importCurve("Target", mFiles.write(header + "10,2\n20,2"));
        QTest::ignoreMessage(QtWarningMsg, "EqualizerTool::importCurve //The current curve is invalid");
        QCOMPARE(tool.importCurve("Target", mFiles.write(content)), QString());
        QCOMPARE(tool.level("Target", middle), 2.0);
    }

    void readsFilterFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("preGain");
        QTest::addColumn<QString>("secondBand");
        const auto row = [](const char* name, const QByteArray& content, const char* preGain, const char* band) {
            QTest::newRow(name) << content << preGain << band;
        };
        const char* reset = "OFF PK Fc 632 Hz Gain 0 dB Q 0.707";
        const QByteArray preamp = "Preamp: -3 dB\n";
        const QByteArray commas = "EQFilterParameters\n";
        row("plain", "notes\r\nPreamp: -3.5 dB\r\nFilter 2: ON LSC Fc 100 Hz Gain -40 dB Q 0.707\r\n", "-3.5",
            "ON LSC Fc 100 Hz Gain -40 dB Q 0.707");
        row("two blanks", preamp + "Filter 2: ON PK Fc  9 Hz Gain 1 dB Q 2", "-3", reset);
        row("commas", commas + "2,1,0,5,5,5\n2,1,4,8000,-2,0.7\nPreGain,-4", "-4",
            "ON HSC Fc 8000 Hz Gain -2 dB Q 0.7");
        row("byte-order mark", "\xEF\xBB\xBF" + commas + "PreGain,-2", "-2", reset);
        row("no flag, no pre-gain", commas + "2,yes,1,80,0,1\npreGain,-4", "-1", "OFF LP Fc 80 Hz Gain 0 dB Q 1");
    }

    void readsFilterFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QString, preGain);
        QFETCH(QString, secondBand);
        Tool tool;
        tool.modifyPreGain(-1);
        QVERIFY(!tool.importBandData(mFiles.write(content)).isEmpty());
        const QString reset = "OFF PK Fc 632 Hz Gain 0 dB Q 0.707";
        QCOMPARE(TextFiles::read(tool.exportBandData(mFiles.path("export.txt"))),
                 QString("Preamp: %1 dB\nFilter 1: %3\nFilter 2: %2\nFilter 3: %3\n").arg(preGain, secondBand, reset));
    }

    /// Each band line would give band 2 a wrong filter, so it is left out and logged. So is a damaged pre-gain, which
    /// stays as it was.
    void refusesDamagedLines_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("refused");
        QTest::addColumn<int>("first");
        const auto row = [](const char* name, const QByteArray& lines, int first, int refused = 1) {
            QTest::newRow(name) << lines << refused << first;
        };
        const QByteArray preamp = "Preamp: -1 dB\nFilter 1: ON HSC Fc 100 Hz Gain 1 dB Q 1\n";
        const QByteArray commas = "EQFilterParameters\nPreGain,-1\n1,1,4,100,1,1\n";
        row("low shelf as LS", preamp + "Filter 2: ON LS Fc 100 Hz Gain 9.1 dB Q 0.7", 3);
        row("high shelf as HS", preamp + "Filter 2: ON HS Fc 8000 Hz Gain 3 dB Q 0.7", 3);
        row("decimal comma", preamp + "Filter 2: ON PK Fc 100 Hz Gain 5,5 dB Q 1", 3);
        row("hexadecimal", preamp + "Filter 2: ON PK Fc 0x7f Hz Gain 1 dB Q 1", 3);
        row("trailing letters", preamp + "Filter 2: ON PK Fc 100 Hz Gain 1 dB Q 99abc", 3);
        row("empty gain", preamp + "Filter 2: ON PK Fc 100 Hz Gain  dB Q 1", 3);
        row("not a number", preamp + "Filter 2: ON PK Fc 100 Hz Gain nan dB Q 1", 3);
        row("infinite", preamp + "\nFilter 2: ON PK Fc 100 Hz Gain inf dB Q 1", 4);
        row("frequency 0", preamp + "Filter 2: ON PK Fc 0 Hz Gain 1 dB Q 2", 3);
        row("pre-gain with a comma",
            "Preamp: -6,3 dB\nFilter 1: ON HSC Fc 100 Hz Gain 1 dB Q 1\nFilter 2: ON PK Fc 0 Hz Gain 1 dB Q 2", 1, 2);
        row("pre-gain no number", "Preamp: loud dB\nFilter 1: ON HSC Fc 100 Hz Gain 1 dB Q 1", 1);
        row("type beyond the list", commas + "2,1,5,80,0,1", 4);
        row("type far beyond", commas + "2,1,100,80,0,1", 4);
        row("type no number", commas + "2,1,x,80,0,1", 4);
        row("negative q", commas + "2,1,0,80,0,-1", 4);
        row("beyond a float", commas + "2,1,0,80,1e300,1\n2,1,0,80,0,1e-300", 4, 2);
        row("comma pre-gain no number", commas + "PreGain,0x10", 4);
    }

    void refusesDamagedLines() {
        QFETCH(QByteArray, content);
        QFETCH(int, refused);
        QFETCH(int, first);
        Tool tool;
        tool.modifyPreGain(-1);
        const QString warning = "EqualizerTool::importBandData //ignored %1 unusable lines of the filter parameters "
                                "file, the first being line %2";
        QTest::ignoreMessage(QtWarningMsg, warning.arg(refused).arg(first).toUtf8());
        QVERIFY(!tool.importBandData(mFiles.write(content)).isEmpty());
        QCOMPARE(tool.preGain(), -1.0);
        QCOMPARE(tool.bands().at(1), FilterBand{"2"});
        QCOMPARE(tool.bands().at(0).type, FilterType::HSC);
    }

    void exportsTheCombinedCurve() {
        Tool tool;
        tool.importBandData(mFiles.write("Preamp: -3 dB\nFilter 1: ON PK Fc 100 Hz Gain 6 dB Q 1\n"));
        const QString text = TextFiles::read(tool.exportCurve("Combined", mFiles.path("export.csv")));
        QCOMPARE(text.count('\n'), 601);
        QVERIFY(text.startsWith(header + "20,-2.73276\n"));
        QVERIFY(text.contains("\n100,3\n"));
    }

    void warnsOfWhatItCannotDo() {
        Tool tool;
        const QList<FilterBand> bands = tool.bands();
        const QString nowhere = mFiles.path("missing/file");
        for (const char* warning :
             {"importCurve //The current curve does not support import",
              "exportCurve //The current curve does not support export", "importCurve //failed to open curve file",
              "exportCurve //failed to open curve file", "importBandData //failed to open filter parameters file",
              "exportBandData //failed to open filter parameters file",
              "importBandData //The current filter parameters file is invalid"})
            QTest::ignoreMessage(QtWarningMsg, QByteArray("EqualizerTool::") + warning);
        QCOMPARE(tool.importCurve("Combined", {}) + tool.exportCurve("Target", {}) +
                     tool.importCurve("Source", nowhere) + tool.exportCurve("Combined", nowhere) +
                     tool.importBandData(nowhere) + tool.exportBandData(nowhere) +
                     tool.importBandData(mFiles.write("EQFilterParameters \n")),
                 QString());
        QVERIFY(tool.bands() == bands);
    }

    void survivesTruncatedBinaryAndHugeFiles() {
        const QByteArray whole = "Preamp: -3 dB\nFilter 1: ON PK Fc 100 Hz Gain 6 dB Q 1\n" + header + "20,1\n30,2.5\n";
        QList<QByteArray> contents;
        for (qsizetype length = 0; length < whole.size(); length += 7)
            contents.append(whole.left(length));
        QList<quint32> noise(2'500'000);
        QRandomGenerator(1).fillRange(noise.data(), noise.size());
        contents.append(whole + QByteArray(reinterpret_cast<const char*>(noise.constData()), noise.size() * 4));
        QByteArray longCurve = "EQFilterParameters\n" + header;
        for (int i = 1; longCurve.size() < 10'000'000; ++i)
            longCurve += QByteArray::number(i) + ",1.250000000000000000000000000000000000000000\n";
        contents.append(longCurve);

        Tool tool;
        for (const QByteArray& content : std::as_const(contents)) {
            const QString path = mFiles.write(content);
            tool.importCurve("Source", path);
            tool.importBandData(path);
            QVERIFY(std::isfinite(tool.level("FilteredRaw", middle)));
        }
        QCOMPARE(tool.level("Source", middle), 1.25);
    }
};

QCC_TEST_MAIN(EqualizerToolTest)
#include "tst_EqualizerTool.moc"
