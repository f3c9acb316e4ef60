/*
 * Tests the equaliser's computing core: the frequency grid, the filter curves, the views derived
 * from imported curves, and the import and export of files. Bands and pre-gain add up to the
 * combined curve, and that is laid over an imported source to give the filtered ones. Filter files
 * come in two dialects, a text one that begins with a Preamp line and a comma one that begins with
 * EQFilterParameters. An import returns the path or an empty string, and its report tells which
 * lines were refused. A refused file must leave bands, pre-gain and curves as they were, so those
 * tests set up a state first and compare it afterwards.
 */
#include "EqualizerTool.h"
#include "Fifo.h"
#include "TestMain.h"
#include "TextFiles.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// An index into the grid, not a frequency: the point there is 983 Hz, which is why so many filters
// below are centred on 983.
constexpr int middle = 300;
const QByteArray header = "fre(Hz),raw(dB)\n";

/// The panel's tool with three bands that are on.
struct Tool : EqualizerTool {
    Tool() : EqualizerTool(20, 22000, 676, false) {
        modifyBandData(QList<BandData>{{"1", true}, {"2", true}, {"3", true}}, 48000);
    }

    // The curve must exist, because getCurve() gives null for a name it does not know.
    double level(const QString& curve, int index) const { return getCurve(curve)->at(index).y(); }
    // The frequency must be one of the grid's own. Any other has the index -1, which is no point
    // of the curve.
    double levelAtHz(const QString& curve, unsigned hz) const { return level(curve, int(frequencies().indexOf(hz))); }
};

} // namespace

// The folder is shared by all tests of the class, and each write without a name replaces the same
// import.txt. A path from an earlier write therefore leads to the content of the latest one.
class EqualizerToolTest : public QObject {
    Q_OBJECT

    TextFiles mFiles;

private slots:
    void laysOutTheGrid() {
        const QList<unsigned> grid = Tool().frequencies();
        // 676 points are asked for and 600 come back. They are whole hertz in steps that widen,
        // from 104 to 106 at index 84, and the last one, 21773, falls short of the 22000 given as
        // the end.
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
        // The three levels are those at 20, 983 and 21773 Hz. A peak has its full 6 dB at its
        // centre and hardly any at the ends.
        QTest::newRow("PK") << 0 << 983. << 6. << .707 << "0.0054 6.0000 0.0264";
        // A pass filter ignores the gain. At its corner the level is that of Q itself: 20 times
        // the decimal logarithm of 0.707 is -3.0116. The text "-0.0000" is a tiny negative level,
        // and its sign is part of the comparison.
        QTest::newRow("LP") << 1 << 983. << 6. << .707 << "-0.0000 -3.0116 -53.8146";
        QTest::newRow("HP") << 2 << 983. << 6. << .707 << "-67.6609 -3.0116 -0.0000";
        // A shelf reaches half its gain at its own frequency, so 6 dB gives 3 in the middle.
        QTest::newRow("LSC") << 3 << 983. << 6. << .707 << "6.0000 3.0000 0.0000";
        QTest::newRow("HSC") << 4 << 983. << 6. << .707 << "0.0000 3.0000 6.0000";
        // A filter that cannot be computed counts as flat. Otherwise a single NaN or infinity
        // would spread into the combined curve.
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
        // The other two bands are flat and the pre-gain is 0, so the sum of all equals this one
        // band.
        QCOMPARE(*tool.getCurve("Combined"), *tool.getCurve("2"));
    }

    void oneBandJoinsAndSeveralReplace() {
        Tool tool;
        tool.modifyPreGain(-3);
        tool.modifyBandData({"1", true, FilterType::PK, 983, 6, 1}, 48000);
        tool.modifyBandData({"2", false, FilterType::PK, 983, 6, 1}, 48000);
        // A band whose name is not there yet is added, which makes four. The level in the middle
        // is then -3 of pre-gain, 6 of band 1 and 2 of band 9, while band 2 is off and adds
        // nothing: 5.
        tool.modifyBandData({"9", true, FilterType::PK, 983, 2, 1}, 48000);
        QCOMPARE(tool.bands().size(), 4);
        QCOMPARE(tool.level("Combined", middle), 5.0);

        // A list, unlike a single band, replaces all bands. The two new ones are flat, so the
        // pre-gain of -3 is all that remains, and the curve of band 1 is gone with its band.
        tool.modifyBandData(QList<FilterBand>{{"5"}, {"9"}}, 48000);
        QCOMPARE(tool.bands().size(), 2);
        QCOMPARE(tool.level("Combined", middle), -3.0);
        // Curve names are matched with their case, so "combined" finds nothing.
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
        // Outside its points the curve goes on in a straight line with the end slope: 10 Hz below
        // the first point at a slope of 1.5 gives -15.
        QCOMPARE(tool.levelAtHz("SourceRaw", 20), -15.0);
        // Halfway to the peak a straight line would give 5. The bend of the spline adds 1.875.
        QCOMPARE(tool.levelAtHz("SourceRaw", 35), 6.875);
        QCOMPARE(tool.levelAtHz("SourceRaw", 60), -15.0);
        // Compensated means less the target: 10 - 2 is 8, and the target itself becomes 0.
        // Filtered adds the combined curve, here the pre-gain of -3, which gives 7 and 5.
        QCOMPARE(tool.levelAtHz("SourceCompensated", 40), 8.0);
        QCOMPARE(tool.levelAtHz("TargetRaw", 40), 2.0);
        QCOMPARE(tool.levelAtHz("TargetCompensated", 40), 0.0);
        QCOMPARE(tool.levelAtHz("FilteredRaw", 40), 7.0);
        QCOMPARE(tool.levelAtHz("FilteredCompensated", 40), 5.0);
        // The aligned curves are shifted to put the filtered raw one at 0 dB in the middle of the
        // grid. The compensated one then lies the target's 2 dB below it.
        QCOMPARE(tool.level("FilteredRawAlignment", middle), 0.0);
        QCOMPARE(tool.level("FilteredCompensatedAlignment", middle), -2.0);
    }

    void refusesUnusableCurves_data() {
        QTest::addColumn<QByteArray>("content");
        // Both halves of the header are there but on two lines, and that does not count as a
        // header.
        QTest::newRow("no header") << QByteArray("fre(hz)\nHz,raw(dB)\n20,1\n30,2\n");
        // The last row has no level and is dropped, which leaves one point, too few for a curve.
        QTest::newRow("one point") << header + "20,1\n30";
        QTest::newRow("repeated frequency") << header + "20,1\n30,2\n30,3\n";
        QTest::newRow("falling frequency") << header + "30,1\n20,2\n";
        QTest::newRow("NaN") << header + "20,1\n30,nan\n";
        // Both levels are finite, but their difference of 2e308 is beyond a double, so the fit
        // must be checked as well as the input.
        QTest::newRow("overflowing fit") << header + "20,-1e308\n21,1e308\n";
    }

    void refusesUnusableCurves() {
        QFETCH(QByteArray, content);
        Tool tool;
        tool.importCurve("Target", mFiles.write(header + "10,2\n20,2"));
        // An expected message that does not come fails the test, so this line also proves that the
        // warning is given.
        QTest::ignoreMessage(QtWarningMsg, "EqualizerTool::importCurve //The current curve is invalid");
        QCOMPARE(tool.importCurve("Target", mFiles.write(content)), QString());
        // The good curve imported before still stands.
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
        // Two lines for one band: the later one wins as a whole. The third field is the type's
        // place in the list PK, LP, HP, LSC, HSC, counted from 0, so 4 is HSC. In this dialect the
        // pre-gain may follow the bands.
        row("commas", commas + "2,1,0,5,5,5\n2,1,4,8000,-2,0.7\nPreGain,-4", "-4",
            "ON HSC Fc 8000 Hz Gain -2 dB Q 0.7");
        // The mark is no part of the first line, which must still be recognised as the start of
        // the comma dialect. The band is off at 0 Hz and is therefore reset.
        row("byte-order mark", "\xEF\xBB\xBF" + commas + "PreGain,-2\n2,0,0,0,0,0", "-2", reset);
        row("leading zero", preamp + "Filter 02: ON HP Fc 90 Hz Gain 0 dB Q 1", "-3", "ON HP Fc 90 Hz Gain 0 dB Q 1");
        row("commas, leading zero", commas + "02,1,2,90,0,1", "-1", "ON HP Fc 90 Hz Gain 0 dB Q 1");
        // An on/off field other than 1, such as "yes", means off. A comma file need not state a
        // pre-gain, and then the one set before, -1, stays.
        row("no flag, no pre-gain", commas + "2,yes,1,80,0,1", "-1", "OFF LP Fc 80 Hz Gain 0 dB Q 1");
        // White space around a field is no part of it, whatever white space it is and on whichever line.
        row("blanks and tabs around fields", "Preamp: -4.0 dB \n Filter 2: ON HP Fc 90 Hz Gain 0 dB Q 1\t \n", "-4",
            "ON HP Fc 90 Hz Gain 0 dB Q 1");
        row("tab after the pre-gain", "Preamp: -4.0 dB\t\nFilter 2: ON HP Fc 90 Hz Gain 0 dB Q 1 ", "-4",
            "ON HP Fc 90 Hz Gain 0 dB Q 1");
        row("commas, blanks and tabs around fields", "EQFilterParameters \n PreGain , -4\t\n 2 ,\t1, 2,90 ,0, 1 ", "-4",
            "ON HP Fc 90 Hz Gain 0 dB Q 1");
        // Any run of white space separates two fields.
        row("a tab after Preamp:", "Preamp:\t-4.0 dB\nFilter 2: ON HP Fc 90 Hz Gain 0 dB Q 1", "-4",
            "ON HP Fc 90 Hz Gain 0 dB Q 1");
        row("several blanks", "Preamp:   -4 dB\nFilter 2:  ON  HP Fc  90 Hz   Gain 0 dB Q  1", "-4",
            "ON HP Fc 90 Hz Gain 0 dB Q 1");
        row("tabs throughout", "Preamp:\t-4\tdB\nFilter\t2:\tON\tHP\tFc\t90\tHz\tGain\t0\tdB\tQ\t1", "-4",
            "ON HP Fc 90 Hz Gain 0 dB Q 1");
        row("blanks and tabs mixed", "Preamp: \t -4 \t dB\nFilter 2: \tON HP\t\tFc 90 Hz Gain 0 dB Q 1", "-4",
            "ON HP Fc 90 Hz Gain 0 dB Q 1");
    }

    void readsFilterFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QString, preGain);
        QFETCH(QString, secondBand);
        Tool tool;
        // A value that differs from the tool's own default shows whether the file's pre-gain was
        // taken or the old one kept.
        tool.modifyPreGain(-1);
        QVERIFY(!tool.importBandData(mFiles.write(content)).isEmpty());
        QCOMPARE(tool.lastImport().refusedLines, 0);
        const QString reset = "OFF PK Fc 632 Hz Gain 0 dB Q 0.707";
        // Checks the bands through an export, which writes the text dialect whichever dialect was
        // read. Bands 1 and 3 are not in the files, and an import resets them.
        QCOMPARE(TextFiles::read(tool.exportBandData(mFiles.path("export.txt"))),
                 QString("Preamp: %1 dB\nFilter 1: %3\nFilter 2: %2\nFilter 3: %3\n").arg(preGain, secondBand, reset));
    }

    /// Each band line would give band 2 a wrong filter, so it is left out and logged.
    void refusesDamagedLines_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("refused");
        QTest::addColumn<int>("first");
        // The order of the last two arguments is turned round against the columns, so that the
        // usual count of one can be left out.
        const auto row = [](const char* name, const QByteArray& lines, int first, int refused = 1) {
            QTest::newRow(name) << lines << refused << first;
        };
        // These good lines go before the damaged one and fix its number: 3 after the two text
        // lines, 4 after the three comma lines below. Band 1 as HSC shows later that the rest of
        // the file was used.
        const QByteArray preamp = "Preamp: -1 dB\nFilter 1: ON HSC Fc 100 Hz Gain 1 dB Q 1\n";
        const QByteArray commas = "EQFilterParameters\nPreGain,-1\n1,1,4,100,1,1\n";
        row("low shelf as LS", preamp + "Filter 2: ON LS Fc 100 Hz Gain 9.1 dB Q 0.7", 3);
        row("high shelf as HS", preamp + "Filter 2: ON HS Fc 8000 Hz Gain 3 dB Q 0.7", 3);
        row("decimal comma", preamp + "Filter 2: ON PK Fc 100 Hz Gain 5,5 dB Q 1", 3);
        row("hexadecimal", preamp + "Filter 2: ON PK Fc 0x7f Hz Gain 1 dB Q 1", 3);
        row("trailing letters", preamp + "Filter 2: ON PK Fc 100 Hz Gain 1 dB Q 99abc", 3);
        // Two blanks are one separator, so an empty gain leaves no empty field: "dB" moves into
        // its place.
        row("empty gain", preamp + "Filter 2: ON PK Fc 100 Hz Gain  dB Q 1", 3);
        row("not a number", preamp + "Filter 2: ON PK Fc 100 Hz Gain nan dB Q 1", 3);
        // The blank line counts, so the refused line is the fourth.
        row("infinite", preamp + "\nFilter 2: ON PK Fc 100 Hz Gain inf dB Q 1", 4);
        row("a field short", preamp + "Filter 2: ON PK Fc 100 Hz Gain 1 dB Q", 3);
        row("type beyond the list", commas + "2,1,5,80,0,1", 4);
        row("type far beyond", commas + "2,1,100,80,0,1", 4);
        row("type no number", commas + "2,1,x,80,0,1", 4);
        // A decimal comma makes a seventh field. Taking the first six would read 6,7 as a gain of
        // 6 and a Q of 7.
        row("commas, decimal comma", commas + "2,1,0,100,6,7,0.7", 4);
        // The keyword is matched with its case. Written otherwise it is an ordinary unusable line,
        // and the pre-gain stays at -1.
        row("commas, pre-gain in small letters", commas + "preGain,-4", 4);
        row("commas, a field short", commas + "\n2,1,0,100,6", 5);
        // The unused slot is a line in order, so one refusal is reported, not two.
        row("unused slot after a damaged line",
            preamp + "Filter 2: ON PK Fc 1 Hz Gain x dB Q 1\n"
                     "Filter 2: OFF PK Fc 0 Hz Gain 0.0 dB Q 0.00",
            3);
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
        // A damaged line leaves its band at the defaults, with nothing of the line's readable
        // fields.
        QCOMPARE(tool.bands().at(1), FilterBand{"2"});
        QCOMPARE(tool.bands().at(0).type, FilterType::HSC);
    }

    /// A band that the equaliser lacks is a line that could not be used, and is named; an unused slot of one loses
    /// nothing.
    void countsTheBandsThatItLacks_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("refused");
        QTest::addColumn<QList<int>>("lacking");
        const QByteArray first = "Filter 1: ON HSC Fc 100 Hz Gain 1 dB Q 1\n";
        // Three lines are refused, two for band 12 and one for band 4, and the names come sorted
        // and without repeats. Band 11 is off at 0 Hz, so it is neither counted nor named.
        QTest::newRow("beyond the last")
            << "Preamp: -6 dB\n" + first +
                   "Filter 12: ON PK Fc 100 Hz Gain 6 dB Q 1\nFilter 4: ON PK Fc 90 Hz Gain 1 dB Q 1\n"
                   "Filter 11: OFF PK Fc 0 Hz Gain 0 dB Q 0\nFilter 12: ON PK Fc 200 Hz Gain 1 dB Q 1"
            << 3 << QList<int>{4, 12};
        // Bands 0, 13 and 1000 are all refused, but 0 and 1000 are not named as bands that the
        // equaliser lacks.
        QTest::newRow("commas")
            << QByteArray(
                   "EQFilterParameters\nPreGain,-1\n1,1,4,100,1,1\n0,1,0,100,6,1\n13,1,0,100,6,1\n1000,1,0,100,6,1")
            << 3 << QList<int>{13};
        QTest::newRow("no number") << "Preamp: -6 dB\n" + first + "Filter A: ON PK Fc 100 Hz Gain 6 dB Q 1" << 1
                                   << QList<int>{};
    }

    void countsTheBandsThatItLacks() {
        QFETCH(QByteArray, content);
        QFETCH(int, refused);
        QFETCH(QList<int>, lacking);
        Tool tool;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignored \\d unusable lines"));
        QVERIFY(!tool.importBandData(mFiles.write(content)).isEmpty());
        QCOMPARE(tool.lastImport().refusedLines, refused);
        QCOMPARE(tool.lastImport().lackingBands, lacking);
        QCOMPARE(tool.bands().size(), 3);
        QCOMPARE(tool.bands().at(0).type, FilterType::HSC);
    }

    /// Such a file would only switch every band off and reset it, or could not begin its dialect.
    void refusesAFileThatGivesNoBand_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<EqualizerTool::ImportReport::Outcome>("outcome");
        QTest::addColumn<int>("refused");
        QTest::addColumn<QList<int>>("lacking");
        QTest::addColumn<int>("first");
        using Outcome = EqualizerTool::ImportReport::Outcome;
        const QByteArray good =
            "Filter 1: ON PK Fc 100 Hz Gain 6.7 dB Q 1\nFilter 2: ON PK Fc 200 Hz Gain 5.5 dB Q 1\n";
        QTest::newRow("no type of ours")
            << QByteArray("Preamp: -9.0 dB\nFilter 1: ON LS Fc 100 Hz Gain 3 dB Q 1\n"
                          "Filter 2: ON LS Fc 200 Hz Gain 3 dB Q 1\nFilter 3: ON LS Fc 300 Hz Gain 3 dB Q 1")
            << Outcome::NoUsableBand << 3 << QList<int>{} << 2;
        // The lines name bands 5, 6 and 4, and the report sorts them.
        QTest::newRow("only bands it lacks")
            << QByteArray("EQFilterParameters\nPreGain,-3\n5,1,0,100,6,1\n6,1,0,200,6,1\n4,1,0,200,6,1")
            << Outcome::NoUsableBand << 3 << QList<int>{4, 5, 6} << 3;
        // Without any band line the file is invalid as such. NoUsableBand is for files that have
        // band lines of which none could be used.
        QTest::newRow("pre-gain alone") << QByteArray("Preamp: -3 dB\n") << Outcome::Invalid << 0 << QList<int>{} << 0;
        QTest::newRow("commas, pre-gain alone")
            << QByteArray("EQFilterParameters\nPreGain,-3\n\n") << Outcome::Invalid << 0 << QList<int>{} << 0;
        QTest::newRow("no Preamp line") << good << Outcome::NoPreampLine << 0 << QList<int>{} << 0;
        QTest::newRow("no Preamp line, notes first")
            << "# made by hand\n" + good << Outcome::NoPreampLine << 0 << QList<int>{} << 0;
        QTest::newRow("pre-gain after its bands")
            << good + "Preamp: -3 dB" << Outcome::NoUsableBand << 2 << QList<int>{} << 1;
        // A comma row means nothing before the EQFilterParameters line, so it does not even count
        // as a refused band line.
        QTest::newRow("no band line") << QByteArray("notes\n1,1,0,100,6,1") << Outcome::Invalid << 0 << QList<int>{}
                                      << 0;
        // The pre-gain line is there, and is read; the band line is the one that cannot be used.
        QTest::newRow("a tab after Preamp:, a band beyond the twelve fields")
            << QByteArray("Preamp:\t-4.0 dB\nFilter 1: ON PK Fc 100 Hz Gain 6.7 dB Q 1 more") << Outcome::NoUsableBand
            << 1 << QList<int>{} << 2;
    }

    void refusesAFileThatGivesNoBand() {
        QFETCH(QByteArray, content);
        QFETCH(EqualizerTool::ImportReport::Outcome, outcome);
        QFETCH(int, refused);
        QFETCH(QList<int>, lacking);
        Tool tool;
        tool.modifyPreGain(-1);
        const QList<FilterBand> bands = tool.bands();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^EqualizerTool::importBandData //The current filter"));
        QCOMPARE(tool.importBandData(mFiles.write(content)), QString());
        QCOMPARE(tool.lastImport().outcome, outcome);
        QCOMPARE(tool.lastImport().refusedLines, refused);
        QCOMPARE(tool.lastImport().lackingBands, lacking);
        QTEST(tool.lastImport().firstRefusedLine, "first");
        // Several of these files hold a readable pre-gain, such as -9. It must not be applied when
        // the bands are refused, since an import is taken as a whole or not at all.
        QCOMPARE(tool.preGain(), -1.0);
        QVERIFY(tool.bands() == bands);
    }

    /// A finite number is the file's, even where no dial reaches: the band editor holds it, as it holds a workspace's.
    /// A band that is off at 0 Hz is an unused slot, which is reset and is no damage.
    void takesWhatTheBandEditorHolds_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("secondBand");
        const auto row = [](const char* name, const QByteArray& lines, const char* band) {
            QTest::newRow(name) << lines << band;
        };
        const char* reset = "OFF PK Fc 632 Hz Gain 0 dB Q 0.707";
        row("Q rounded to 0.00", "Filter 2: ON PK Fc 1237 Hz Gain -3.7 dB Q 0.00", "ON PK Fc 1237 Hz Gain -3.7 dB Q 0");
        // At 0 Hz a band that is on is kept as written. The next rows but two show that being off
        // as well is what makes it an unused slot.
        row("frequency 0", "Filter 2: ON PK Fc 0 Hz Gain 1 dB Q 2", "ON PK Fc 0 Hz Gain 1 dB Q 2");
        row("negative Q", "Filter 2: ON LP Fc 80 Hz Gain 0 dB Q -1", "ON LP Fc 80 Hz Gain 0 dB Q -1");
        // The numbers must stay doubles all the way, because a float would turn 1e300 into
        // infinity and 1e-300 into 0.
        row("beyond a float", "Filter 2: OFF PK Fc 80 Hz Gain 1e300 dB Q 1e-300",
            "OFF PK Fc 80 Hz Gain 1e+300 dB Q 1e-300");
        row("unused slot", "Filter 2: OFF PK Fc 0 Hz Gain 0.0 dB Q 0.00", reset);
        row("unused slot of another type", "Filter 2: OFF HSC Fc 0 Hz Gain 3 dB Q 0", reset);
        // An unused slot resets its band even after a good line for the same band, as the later
        // line wins.
        row("unused slot after a band",
            "Filter 2: ON PK Fc 90 Hz Gain 2 dB Q 1\nFilter 2: OFF PK Fc 0 Hz Gain 0 dB Q 0", reset);
    }

    void takesWhatTheBandEditorHolds() {
        QFETCH(QByteArray, lines);
        QFETCH(QString, secondBand);
        Tool tool;
        QVERIFY(!tool.importBandData(mFiles.write("Preamp: -3.3 dB\n" + lines)).isEmpty());
        QCOMPARE(tool.lastImport().refusedLines, 0);
        // Picks the third line of the export, after the pre-gain and band 1.
        QCOMPARE(TextFiles::read(tool.exportBandData(mFiles.path("export.txt"))).section('\n', 2, 2),
                 "Filter 2: " + secondBand);

        // The same rule in the comma dialect: the second line switches the band off at 0 Hz and
        // undoes the first.
        QVERIFY(!tool.importBandData(mFiles.write("EQFilterParameters\n2,1,0,90,2,1\n2,0,0,0,0,0")).isEmpty());
        QCOMPARE(tool.bands().at(1), FilterBand{"2"});
    }

    /// Without it the file's boosts would reach the device with none of the headroom that it asks for.
    /// The refusal names the line.
    void refusesAFileWhosePreGainIsNoNumber_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("line");
        const QByteArray bands =
            "\nFilter 1: ON PK Fc 100 Hz Gain 6.7 dB Q 1\nFilter 2: ON PK Fc 3000 Hz Gain 5.5 dB Q 2";
        QTest::newRow("decimal comma") << "Preamp: -6,3 dB" + bands << 1;
        QTest::newRow("not a number") << "Preamp: nan dB" + bands << 1;
        QTest::newRow("infinite") << "Preamp: -inf dB" + bands << 1;
        QTest::newRow("a word") << "Preamp: loud dB" + bands << 1;
        QTest::newRow("commas") << QByteArray("EQFilterParameters\n1,1,0,100,6.7,1\nPreGain,0x10") << 3;
        // Reading the first field alone would give -6 and hide that the line is damaged.
        QTest::newRow("two fields") << "Preamp: -6 3 dB" + bands << 1;
        QTest::newRow("no number") << "Preamp:  dB" + bands << 1;
        QTest::newRow("no unit") << "Preamp: -6.3" + bands << 1;
        QTest::newRow("no blank after the colon") << "notes\nPreamp:-6 dB" + bands << 2;
        // The decimal comma splits -6.3 into two fields, and taking the first would lose 0.3 dB of
        // headroom unnoticed.
        QTest::newRow("commas, decimal comma")
            << QByteArray("EQFilterParameters\nPreGain,-6,3\n1,1,0,100,6.7,0.7\n2,1,0,200,5.5,1") << 2;
        QTest::newRow("commas, nothing after") << QByteArray("EQFilterParameters\n1,1,0,100,6.7,0.7\nPreGain") << 3;
        // A good pre-gain further up does not excuse a damaged one later, which still refuses the
        // whole file.
        QTest::newRow("commas, a second one")
            << QByteArray("EQFilterParameters\nPreGain,-6\n1,1,0,100,6.7,1\nPreGain,x") << 4;
    }

    void refusesAFileWhosePreGainIsNoNumber() {
        QFETCH(QByteArray, content);
        QFETCH(int, line);
        Tool tool;
        tool.modifyPreGain(-1);
        const QList<FilterBand> bands = tool.bands();
        QTest::ignoreMessage(
            QtWarningMsg,
            "EqualizerTool::importBandData //The pre-gain of the current filter parameters file is no number");
        QCOMPARE(tool.importBandData(mFiles.write(content)), QString());
        QCOMPARE(tool.lastImport().outcome, EqualizerTool::ImportReport::Outcome::UnreadablePreGain);
        // Counted from 1, with the notes and the start line of the dialect included.
        QCOMPARE(tool.lastImport().preGainLine, line);
        QCOMPARE(tool.preGain(), -1.0);
        QVERIFY(tool.bands() == bands);
    }

    /// A real one holds a few hundred kilobytes; one beyond the limit was chosen by mistake, and is not read at all.
    void refusesAHugeFileUnread_data() {
        QTest::addColumn<QString>("curve");
        QTest::addColumn<qint64>("size");
        // The empty name stands for the import of bands, which has no curve, here and in the test
        // of things that are no files.
        for (const char* curve : {"Target", "Source", ""}) {
            const QString kind = *curve ? curve : "filters";
            // One byte above the limit, so a change of the comparison from "greater" to "at least"
            // or back is seen together with the files of exactly allowed size further down.
            QTest::addRow("%s just beyond", qPrintable(kind)) << curve << EqualizerTool::largestFile + 1;
            QTest::addRow("%s of a gigabyte", qPrintable(kind)) << curve << (qint64(1) << 30);
        }
    }

    void refusesAHugeFileUnread() {
        QFETCH(QString, curve);
        QFETCH(qint64, size);
        // The file begins with usable content, so reading just its start would move the levels
        // checked at the end.
        const QByteArray content =
            curve.isEmpty() ? "Preamp: -3 dB\nFilter 1: ON PK Fc 100 Hz Gain 6 dB Q 1\n" : header + "20,4\n30,4\n";
        // The rest is zeros, in a sparse file.
        QFile file(mFiles.write(content + '\n'));
        QVERIFY(file.resize(size));
        const QString path = file.fileName();
        Tool tool;
        const QString kind = curve.isEmpty() ? "importBandData //The current filter parameters file"
                                             : "importCurve //The current curve file";
        QTest::ignoreMessage(QtWarningMsg, "EqualizerTool::" + kind.toUtf8() + " is larger than 8 MB");
        const QString imported = curve.isEmpty() ? tool.importBandData(path) : tool.importCurve(curve, path);
        QCOMPARE(imported, QString());
        // The report is filled by a curve import too, not by the bands alone.
        QCOMPARE(tool.lastImport().outcome, EqualizerTool::ImportReport::Outcome::TooLarge);
        QCOMPARE(tool.level("Combined", middle), 0.0);
        QCOMPARE(tool.level("FilteredRaw", middle), 0.0);
    }

    /// Only a regular file is read: a FIFO would block the window until somebody wrote to it, and a device need never
    /// end. Each is refused as a file that cannot be opened, and changes nothing.
    void refusesWhatIsNoFileUnopened_data() {
        QTest::addColumn<QString>("curve");
        QTest::addColumn<QString>("thing");
        for (const char* curve : {"Target", "Source", ""}) {
            const QString kind = *curve ? curve : "filters";
            for (const char* thing : {"FIFO", "link to a FIFO", "device", "folder"})
                QTest::addRow("%s from a %s", qPrintable(kind), thing) << curve << thing;
        }
    }

    void refusesWhatIsNoFileUnopened() {
        QFETCH(QString, curve);
        QFETCH(QString, thing);
        // Nobody writes to this FIFO, so an import that opened it for reading would hang here
        // instead of failing.
        const Fifo fifo(mFiles.path("fifo"));
        QVERIFY(fifo.isMade());
        QString path = thing == u"device" ? "/dev/zero" : thing == u"folder" ? mFiles.path(".") : fifo.path();
        // The link must be followed before the kind of file is judged, as a link by itself does
        // not tell what it leads to.
        if (thing == u"link to a FIFO") {
            path = mFiles.path("link");
            QVERIFY(QFile::link(fifo.path(), path));
        }
        Tool tool;
        tool.modifyPreGain(-1);
        const QList<FilterBand> bands = tool.bands();
        QTest::ignoreMessage(QtWarningMsg, curve.isEmpty()
                                               ? "EqualizerTool::importBandData //failed to open filter parameters file"
                                               : "EqualizerTool::importCurve //failed to open curve file");
        const QString imported = curve.isEmpty() ? tool.importBandData(path) : tool.importCurve(curve, path);
        QCOMPARE(imported, QString());
        QCOMPARE(tool.lastImport().outcome, EqualizerTool::ImportReport::Outcome::Unopened);
        QCOMPARE(tool.preGain(), -1.0);
        QVERIFY(tool.bands() == bands);
        QCOMPARE(tool.level("Target", middle), 0.0);
        // The folder outlives the row, and QFile::link() fails when the name is already taken, so
        // the next row with a link needs it gone.
        QFile::remove(mFiles.path("link"));
    }

    void exportsTheCombinedCurve() {
        Tool tool;
        tool.importBandData(mFiles.write("Preamp: -3 dB\nFilter 1: ON PK Fc 100 Hz Gain 6 dB Q 1\n"));
        const QString text = TextFiles::read(tool.exportCurve("Combined", mFiles.path("export.csv")));
        // The header and one line for each of the 600 grid points.
        QCOMPARE(text.count('\n'), 601);
        QVERIFY(text.startsWith(header + "20,-2.73276\n"));
        // At its centre the band gives 6 dB, less the pre-gain's 3.
        QVERIFY(text.contains("\n100,3\n"));
    }

    void warnsOfWhatItCannotDo() {
        Tool tool;
        const QList<FilterBand> bands = tool.bands();
        const QString nowhere = mFiles.path("missing/file");
        // One warning for each of the seven calls below. The order does not matter: the operands
        // of + may be evaluated in any order, and expected messages are matched in whatever order
        // they come.
        for (const char* warning :
             {"importCurve //The current curve does not support import",
              "exportCurve //The current curve does not support export", "importCurve //failed to open curve file",
              "exportCurve //failed to open curve file", "importBandData //failed to open filter parameters file",
              "exportBandData //failed to open filter parameters file",
              "importBandData //The current filter parameters file is invalid"})
            QTest::ignoreMessage(QtWarningMsg, QByteArray("EqualizerTool::") + warning);
        // Each call must return an empty string, for the joined text is empty only if all of them
        // are. A target can be imported but not exported, and the combined curve the other way
        // round.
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
        // Cuts the file every 7 bytes from length 0 on, so it also ends inside words, numbers and
        // the header.
        for (qsizetype length = 0; length < whole.size(); length += 7)
            contents.append(whole.left(length));
        // Each as large as a file may be.
        QList<quint32> noise((EqualizerTool::largestFile - whole.size()) / 4);
        // The fixed seed gives the same noise on every run, so a failure can be repeated.
        QRandomGenerator(1).fillRange(noise.data(), noise.size());
        contents.append(whole + QByteArray(reinterpret_cast<const char*>(noise.constData()), noise.size() * 4));
        QByteArray longCurve = "EQFilterParameters\n" + header;
        for (int i = 1;; ++i) {
            // Frequencies rise by 1 Hz and the level stays at 1.25, with long digits to fill the
            // size. It is a valid curve, so this file must be read in full and not merely
            // survived.
            const QByteArray line = QByteArray::number(i) + ",1.250000000000000000000000000000000000000000\n";
            if (longCurve.size() + line.size() > EqualizerTool::largestFile)
                break;
            longCurve += line;
        }
        contents.append(longCurve);

        Tool tool;
        for (const QByteArray& content : std::as_const(contents)) {
            const QString path = mFiles.write(content);
            tool.importCurve("Source", path);
            tool.importBandData(path);
            // Checked after each file, as a refused one keeps the curve of an earlier file and a
            // bad value would stay in it.
            QVERIFY(std::isfinite(tool.level("FilteredRaw", middle)));
        }
        // The long curve comes last, so its level is the one that remains.
        QCOMPARE(tool.level("Source", middle), 1.25);
    }
};

QCC_TEST_MAIN(EqualizerToolTest)
#include "tst_EqualizerTool.moc"
