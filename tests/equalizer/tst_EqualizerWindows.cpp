/*
 * Drives the two equalizer windows as a user, a workspace and a device would, and checks what each
 * of these then gets to see. A fixture joins one window to a temporary workspace, a folder of
 * files and a recorder of the triples of object, attribute and value that the window sends. Most
 * tests load first, which empties the recorder, then act through sliders, menu entries or setters,
 * and compare the recorded triples with the stored text and the chart. Tests with many cases take
 * their rows from the slot of the same name that ends in _data. The language, main window and
 * workspace subjects are shared instances, so state set on them outlives a single statement and
 * has to be put back where it would dangle.
 */
#include "AppSettingsSubject.h"
#include "Chart.h"
#include "DialS1M5.h"
#include "EqWidgetIem.h"
#include "EqualizerPanelS1M1.h"
#include "EqualizerS1M1.h"
#include "EqualizerS1M2.h"
#include "Fifo.h"
#include "FileDialogs.h"
#include "FilePermissions.h"
#include "GainMeter.h"
#include "Gestures.h"
#include "GlobalFont.h"
#include "ImportNotice.h"
#include "MessageBoxUnsaved.h"
#include "RunMessageBox.h"
#include "StoredNumber.h"
#include "TestMain.h"
#include "TestWorkspace.h"
#include "TextFiles.h"
#include "Triples.h"
#include "UnreadTexts.h"
#include "VSliderS1M2.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

// Index of the chart point at which every curve is read. Bands under test are often put at 983 Hz
// so that a bell shows its whole gain at this point.
constexpr int middle = 300; // 983 Hz
const QByteArray filterFile = "Preamp: -3 dB\nFilter 1: ON PK Fc 100 Hz Gain 6 dB Q 1\n";

// A curve of two points with one level. The tests read that same level at 983 Hz, far above the
// last point at 30 Hz, so one number describes the whole curve.
QByteArray flatResponse(const QByteArray& level) {
    return "fre(Hz),raw(dB)\n20," + level + "\n30," + level + '\n';
}

/// Bands 1 to 10 of one type and gain, at 1000 Hz, 2000 Hz and so on.
QByteArray tenBandLines(const char* type, const char* gain) {
    QByteArray lines;
    for (int band = 1; band <= 10; ++band)
        lines += QString("Filter %1: ON %2 Fc %3 Hz Gain %4 dB Q 1\n")
                     .arg(band)
                     .arg(type)
                     .arg(band * 1000)
                     .arg(gain)
                     .toUtf8();
    return lines;
}

// The text is compared whole and in the language that the window shows at that moment. An entry
// with this text has to exist, because the search result is dereferenced at once.
QAction* menuEntry(const QWidget& window, const QString& text) {
    const QList<QAction*> actions = window.findChildren<QAction*>();
    return *std::find_if(actions.begin(), actions.end(), [&text](QAction* action) { return action->text() == text; });
}

/// A window as a main window sets it up, in an empty workspace that it has not loaded yet.
template <typename Window>
struct Fixture {
    // The name goes in first, because the stored values and the sent triples are both looked up
    // under it. As an observer of the settings the window also follows language changes.
    Fixture(const QString& name, int bands) {
        window.setName(name).setEqualizerBands(bands);
        workspace.add(&window);
        AppSettingsSubject::mInstance.addObserver(&window);
    }

    // The type defaults to QWidget, which is enough for clicks and sizes. Callers name a type only
    // when they need its own methods.
    template <typename Child = QWidget>
    Child* child(const char* name) const {
        // The word template is needed because the type of window depends on the template
        // parameter.
        return window.template findChild<Child*>(name);
    }

    void click(const char* button) { QTest::mouseClick(child(button), Qt::LeftButton); }
    // Enters the text in the line edit inside the slider, so the value takes the path of typed
    // input and not that of a setter.
    void type(const char* slider, const QString& gain) {
        Gestures::enter(child(slider)->template findChild<QLineEdit*>(), gain);
    }
    float gain(const char* slider) const { return child<ValueControl>(slider)->value(); }

    /// Returns the title of the file dialog.
    QString choose(const QString& entry, const QString& path) {
        // The entry opens the dialog from within the lambda, and the dialog is answered with the
        // path. An empty path serves callers that want only the title.
        return FileDialogs::choose(path, [&] { menuEntry(window, entry)->trigger(); });
    }
    /// Imports through the menu. Returns the heading and the lines of the notice that follows, which it closes with
    /// "Ok"; nothing if none came.
    QStringList import(const QString& entry, const QString& path) {
        // Binds the notice's lines and the widget it stood over. With no notice the second is
        // null, and the list is handed on as it came.
        const auto [notice, over] = importNotice([&] { choose(entry, path); });
        // A notice over the wrong window yields a text that no expected list holds, so the
        // caller's comparison fails and shows why.
        return over && over != &window ? QStringList{"a notice over another window"} : notice;
    }
    // Uses the English entry, so the window has to show English. Each call writes to the same
    // export.txt in the fixture's folder, and the text returned is that of the latest export.
    QString exportedFilters() {
        choose("Export Filters", files.path("export.txt"));
        return TextFiles::read(files.path("export.txt"));
    }

    /// What the first band's column shows: type, gain, frequency, Q and switch.
    QString shownBand() const {
        // The search returns the first column it finds, which is that of band 1. The result has
        // the same five fields in the same order as the stored text, for example 0|6|100|1|1, so
        // the two can be compared directly.
        const EqWidgetIem* column = window.template findChild<EqWidgetIem*>();
        const auto dial = [column](const char* name) { return column->findChild<DialS1M5*>(name)->value(); };
        return QString("%1|%2|%3|%4|%5")
            .arg(column->findChild<QComboBox*>()->currentIndex())
            .arg(dial("dialGain"))
            .arg(dial("dialFrequency"))
            .arg(dial("dialQ"))
            .arg(column->findChild<QCheckBox*>()->isChecked());
    }

    // Reads one point of the named series. A digit such as "1" names the curve of that single
    // band, "Combined" that of all of them with the pre-gain.
    double level(const char* series) const { return child<Chart>("widgetChart")->seriesPoints(series).at(middle).y(); }
    bool shows(const char* series) const { return child<Chart>("widgetChart")->isSeriesVisible(series); }

    QString stored(const char* key) const { return workspace.text(window.objectName(), key); }
    // Plants the given entries under the window's name and then loads. Without an argument it
    // loads what the workspace already holds, which is how tests check that an edit was stored.
    void load(const QVariantMap& planted = {}) {
        workspace.plant(window.objectName(), planted);
        workspace.load();
        // Taking the triples also empties the recorder, so whatever it holds later was sent after
        // this load.
        loaded = triples.take();
    }

    // The window is declared first because the recorder below is built from it. Members are
    // destroyed in reverse, so the recorder goes before the window does.
    Window window;
    Triples triples{window};
    TestWorkspace workspace;
    TextFiles files;
    QStringList loaded;
};

// Ten bands, a pre-gain on "slider" and an output gain on "slider_2". A full load sends 10 × 5
// band fields and 5 values of the window itself.
struct Headphones : Fixture<EqualizerS1M1> {
    Headphones() : Fixture("EQ_HP", 10) {}
};

// Four bands and a single gain, whose slider is also called "slider". That gain is stored as
// GainOutput but sent as Gain.
struct Input : Fixture<EqualizerS1M2> {
    Input() : Fixture("EQ_IN2", 4) {}
};

} // namespace

// Qt Test runs each private slot as a test, apart from initTestCase and the _data slots, which it
// calls itself. A failed QCOMPARE or QVERIFY returns from the function it stands in, so clean-up
// that must happen anyway is left to destructors and scope guards.
class EqualizerWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test. The test of a curve that cannot be kept needs a folder
    // without write permission to refuse new files.
    void initTestCase() { bindFilePermissionsForEveryone(); }

    void fileDialogsStartInTheDocumentsOrWhereTheLastFileOfTheirKindWas() {
        // Where the system keeps the user's documents.
        const TextFiles documents;
        // On Unix desktops Qt reads the documents folder from this file, so writing it points the
        // dialogs at a temporary folder.
        QFile folders(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/user-dirs.dirs");
        QVERIFY(folders.open(QIODevice::WriteOnly));
        folders.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents.path({})) + "\"\n");
        // Closing flushes the text to disk, where it has to be before the first dialog asks for
        // the folder.
        folders.close();
        // Removes the file on every way out, including the early return of a failed comparison, so
        // that later tests do not start in a folder that is gone.
        const auto removeFolders = qScopeGuard([&folders] { folders.remove(); });

        Headphones eq;
        eq.load();
        // Opens the dialog of one menu entry and returns the folder that it starts in.
        const auto startFolder = [&eq](const char* entry) {
            return FileDialogs::startFolder([&] { menuEntry(eq.window, entry)->trigger(); });
        };
        // Nothing has been chosen yet, so the start is the documents folder. The import on the
        // next line then moves it for filter files.
        QCOMPARE(startFolder("Import Filters"), documents.path({}));
        eq.choose("Import Filters", eq.files.write(filterFile));
        // Importing and exporting filters share one remembered folder, while the curve entry below
        // still starts in the documents.
        QCOMPARE(startFolder("Export Filters"), eq.files.path({}));
        QCOMPARE(startFolder("Target"), documents.path({}));
    }

    void newGroupIsFlatAndQuiet() {
        Headphones eq;
        eq.load();
        // 55 is 10 bands × 5 fields, the switch, and left and right for both gains.
        QCOMPARE(eq.loaded.size(), 55);
        // A new band has no type, so its Type is sent empty, while the other fields have their
        // defaults.
        QCOMPARE(eq.loaded.first(5), QStringList({"EQ_HP@1 Type=", "EQ_HP@1 Gain=0", "EQ_HP@1 Freq=632",
                                                  "EQ_HP@1 Q=0.7", "EQ_HP@1 Switch=0"}));
        // The pre-gain starts at 0 but the output at -50, which is the quiet half of what this
        // test is about.
        QCOMPARE(eq.loaded.last(5), QStringList({"EQ_HP Switch=0", "EQ_HP GainInputLeft=0", "EQ_HP GainInputRight=0",
                                                 "EQ_HP GainOutputLeft=-50", "EQ_HP GainOutputRight=-50"}));
        // A band is stored as type, gain, frequency, Q and switch, joined by bars. The empty text
        // before the first bar is the missing type.
        QCOMPARE(eq.stored("Eq@10"), "|0|632|0.7|0");
        QCOMPARE(eq.workspace.entries("EQ_HP").size(), 21);
        // With the defaults only the sum of the bands is drawn.
        QVERIFY(eq.shows("Combined") && !eq.shows("Target") && !eq.shows("Source") && !eq.shows("Filtered"));

        eq.type("slider_2", "-20");
        eq.workspace.open("Other");
        QCOMPARE(eq.stored("GainOutput"), "-20");
    }

    void editsBeforeTheFirstLoadSurviveIt() {
        Input eq;
        // The second argument decides whether the change is announced. With false the switch turns
        // on silently, so the recorder is still empty two lines further down.
        eq.window.setStateSwitch(true, false);
        eq.window.ensureDefaults();
        QCOMPARE(eq.triples.count(), 0);
        eq.load();
        // The load sends Switch=1, the value set before it, and not the default of 0.
        QCOMPARE(eq.loaded.last(2), QStringList({"EQ_IN2 Switch=1", "EQ_IN2 Gain=0"}));
        QCOMPARE(eq.stored("Expanded"), "0");
        // This window has no pre-gain, so filling in the defaults must not leave an entry for one.
        QVERIFY(!eq.workspace.contains("EQ_IN2", "GainInput"));
    }

    void loadsBandsAndSkipsDamagedOnes() {
        Input eq;
        // Band 3 has four fields instead of five and is skipped whole. Band 5 does not exist in a
        // window of four bands; if it were taken in, its 9 dB would show in the sum below.
        eq.load({{"Eq@1", "0|6|983|0|1"},
                 {"Eq@2", "4|3.5|983|0.707|1"},
                 {"Eq@3", "4|3.5|8000|0.707"},
                 {"Eq@5", "0|9|983|1|1"}});
        // The first five triples are band 1, the next five band 2. Band 4 follows directly, with
        // defaults because nothing was stored for it, which shows that the damaged band 3 sent
        // nothing.
        QCOMPARE(eq.loaded.mid(5, 7),
                 QStringList({"EQ_IN2@2 Type=4", "EQ_IN2@2 Gain=3.5", "EQ_IN2@2 Freq=983", "EQ_IN2@2 Q=0.707",
                              "EQ_IN2@2 Switch=1", "EQ_IN2@4 Type=", "EQ_IN2@4 Gain=0"}));
        // Band 1's Q of 0 is held to its dial's 0.1, which leaves the bell's full 6 dB at its centre.
        QCOMPARE(eq.loaded.at(3), "EQ_IN2@1 Q=0.1");
        // The levels add up in decibels: the bell gives 6 at its centre, and the high shelf of 3.5
        // dB gives half its gain, 1.75, at its own corner frequency.
        QCOMPARE(eq.level("Combined"), 6 + 1.75);
    }

    /// Whichever way a band comes in, it is held to what its column can show, and the chart, the file, the workspace
    /// and the device get what the column shows. Types and texts that are no number leave the field as it was.
    void damagedBandsAreHeld_data() {
        // The route says how the band enters: from the workspace, field by field from the device,
        // or as a line of a file. The column held is the text that the window has to end up with.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("held");
        // Puts the route in front of the row's name, since names such as "gain far above" occur
        // for several routes.
        const auto row = [](const char* route, const char* name, const char* band, const char* held) {
            QTest::addRow("%s, %s", route, name) << route << band << held;
        };
        row("workspace", "gain far above", "0|88|1000|0.7|1", "0|12|1000|0.7|1");
        row("workspace", "all beyond", "0|-300|1000000|0.0001|1", "0|-12|22000|0.1|1");
        // Every number is beyond a limit: -300 dB becomes -12, 1000000 Hz becomes 22000 and a Q of
        // 0.0001 becomes 0.1.
        row("workspace", "shelf a little below", "3|-15.7|100|0.707|1", "3|-12|100|0.707|1");
        // The frequency is no number, so the field keeps the 632 Hz of a new band. The other four
        // fields of the band are still taken.
        row("workspace", "frequency not a number", "0|3|nan|0.7|1", "0|3|632|0.7|1");
        row("workspace", "hexadecimal frequency", "0|3|0x7f|0.7|1", "0|3|632|0.7|1");
        row("workspace", "letters after Q", "0|3|1000|99abc|1", "0|3|1000|0.7|1");
        row("workspace", "infinite gain", "0|-inf|1000|0.7|1", "0|0|1000|0.7|1");
        // The type list ends before 100, so the band stays without a type, which is written as an
        // empty first field.
        row("workspace", "type beyond the list", "100|3|1000|0.7|1", "|3|1000|0.7|1");
        row("workspace", "type not whole", "2.5|3|1000|0.7|1", "|3|1000|0.7|1");
        row("device", "gain far above", "0|88|1000|0.7|1", "0|12|1000|0.7|1");
        row("device", "all beyond", "4|-300|1000000|0.0001|1", "4|-12|22000|0.1|1");
        // Types run up to 4, so 5 is the first one refused.
        row("device", "type beyond the list", "5|3|1000|0.7|1", "|3|1000|0.7|1");
        row("file", "gain far above", "Filter 1: ON PK Fc 100 Hz Gain 88 dB Q 1", "0|12|100|1|1");
        row("file", "all beyond", "Filter 1: ON PK Fc 1000000 Hz Gain -300 dB Q 0.0001", "0|-12|22000|0.1|1");
        row("file", "shelf a little below", "Filter 1: ON LSC Fc 100 Hz Gain -15.7 dB Q 0.707", "3|-12|100|0.707|1");
        row("file", "Q rounded to 0.00", "Filter 1: ON PK Fc 1237 Hz Gain -3.7 dB Q 0.00", "0|-3.7|1237|0.1|1");
        // A band that is on is held to 20 Hz and reported. An unused slot, which is off with zeros
        // throughout, is let through without a word, as the rows of the import notices show.
        row("file", "frequency 0", "Filter 1: ON HSC Fc 0 Hz Gain 3 dB Q 1", "4|3|20|1|1");
        row("file", "negative Q", "Filter 1: ON LP Fc 80 Hz Gain 0 dB Q -1", "1|0|80|0.1|1");
        // 1e300 is too large for a float and 1e-300 too small, yet they end at the nearest limits
        // of 12 dB and 0.1 like any other number out of range.
        row("file", "beyond a float", "Filter 1: ON PK Fc 80 Hz Gain 1e300 dB Q 1e-300", "0|12|80|0.1|1");
    }

    void damagedBandsAreHeld() {
        QFETCH(QString, route);
        QFETCH(QString, band);
        QFETCH(QString, held);
        // The reference window loads the text that is already held. Whatever it sends, shows,
        // draws and exports is what the damaged band has to lead to.
        Headphones sound;
        sound.load({{"Eq@1", held}});

        Headphones damaged;
        QStringList sent;
        if (route == u"workspace") {
            damaged.load({{"Eq@1", band}});
            sent = damaged.loaded;
        } else {
            damaged.load();
            // The device names one field at a time, and the index in the split text picks the
            // matching name out of Type, Gain, Freq, Q and Switch.
            if (route == u"device") {
                const QStringList fields = band.split('|');
                for (int field = 0; field < 5; ++field)
                    damaged.window.setEqualizerData("1", QStringList{"Type", "Gain", "Freq", "Q", "Switch"}[field],
                                                    fields[field]);
                // A report from the device is not sent back to it. Only the explicit request on
                // the next line makes the panel send its bands, so that there is something to
                // compare.
                QCOMPARE(damaged.triples.count(), 0);
                damaged.child<EqualizerPanelS1M1>("EQ_HP")->emitAllItemDatas();
            } else {
                // The Preamp line is needed, because a file of filters without one is refused as a
                // whole.
                const QStringList notice =
                    damaged.import("Import Filters", damaged.files.write("Preamp: 0 dB\n" + band.toUtf8()));
                QCOMPARE(notice.value(0), "File imported in part");
            }
            // On these two routes the held band has to replace the stored one, so the workspace
            // text is compared too.
            QCOMPARE(damaged.stored("Eq@1"), held);
            sent = damaged.triples.take();
        }
        // Band 1 is sent first, so its five fields are the first five triples.
        QStringList expected = sound.loaded.first(5);
        if (route == u"workspace") {
            // A field that the workspace does not say keeps its value and is not sent: the interface keeps its own.
            const QStringList keys{"Type", "Gain", "Freq", "Q", "Switch"};
            for (int field = 0; field < 5; ++field) {
                // For 0|3|nan|0.7|1 only the frequency counts as left alone, so its triple is
                // taken off the list and four remain: Type, Gain, Q and Switch.
                if (EqWidgetIem::fieldLeftBy(keys[field], band.split('|')[field]) != 0)
                    expected.removeIf(
                        [&](const QString& each) { return each.startsWith("EQ_HP@1 " + keys[field] + '='); });
            }
        }
        // Cut to the length of the expected list, because the other nine bands and the gains
        // follow it.
        QCOMPARE(sent.first(expected.size()), expected);
        QCOMPARE(damaged.shownBand(), sound.shownBand());
        QCOMPARE(damaged.level("Combined"), sound.level("Combined"));
        // Sections 0 and 1 are the Preamp line and the line of band 1, the only lines in which the
        // two windows matter here.
        QCOMPARE(damaged.exportedFilters().section('\n', 0, 1), sound.exportedFilters().section('\n', 0, 1));
    }

    /// What the device reports is kept, as any value of the open page. While the band sounds the same, the workspace
    /// keeps its text.
    void aReportedBandIsKept_data() {
        // The columns are the text stored at first, the field and value that the device reports,
        // and the text that has to be stored afterwards.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("kept");
        QTest::newRow("another gain") << "0|2|983|1|1"
                                      << "Gain"
                                      << "-4"
                                      << "0|-4|983|1|1";
        // 2 and 2.00 are the same gain, so the stored spelling stays as it was.
        QTest::newRow("the same gain") << "0|2.00|983|1|1"
                                       << "Gain"
                                       << "2"
                                       << "0|2.00|983|1|1";
        QTest::newRow("a shelf for a reset band") << "|0|632|0.7|0"
                                                  << "Type"
                                                  << "3"
                                                  << "3|0|632|0.7|0";
        // A band without a type sounds as type 0 does. A reported 0 therefore changes nothing, and
        // the empty type stays, whereas the 3 of the row above is written.
        QTest::newRow("the peaking that a reset band sent") << "|0|632|0.7|0"
                                                            << "Type"
                                                            << "0"
                                                            << "|0|632|0.7|0";
        QTest::newRow("no number") << "0|2|983|1|1"
                                   << "Freq"
                                   << "nan"
                                   << "0|2|983|1|1";
    }

    void aReportedBandIsKept() {
        QFETCH(QString, stored);
        QFETCH(QString, key);
        QFETCH(QString, value);
        Headphones eq;
        eq.load({{"Eq@1", stored}});
        // Band numbers are given as text and start at 1.
        eq.window.setEqualizerData("1", key, value);
        QTEST(eq.stored("Eq@1"), "kept");
        // The load has already emptied the recorder, so a single triple here would mean that the
        // report was echoed to the device.
        QCOMPARE(eq.triples.count(), 0);
    }

    /// The device gets the gains as the sliders show them, whatever the workspace holds.
    void loadsTheGains_data() {
        // The rows cover both sliders of the headphone window: the output runs from -90 to 9 and
        // takes halves, the pre-gain runs from -60 to 0 in whole steps.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<float>("shown");
        QTest::newRow("half step") << "GainOutput"
                                   << "-9.5" << -9.5F;
        QTest::newRow("below the slider") << "GainOutput"
                                          << "-95" << -90.F;
        QTest::newRow("above the slider") << "GainOutput"
                                          << "1e30" << 9.F;
        // No number keeps the slider where it stands, and sends nothing.
        QTest::newRow("no number") << "GainOutput"
                                   << "loud" << -50.F;
        QTest::newRow("not finite") << "GainOutput"
                                    << "nan" << -50.F;
        QTest::newRow("empty") << "GainOutput"
                               << "" << -50.F;
        QTest::newRow("pre-gain whole") << "GainInput"
                                        << "-12" << -12.F;
        // Between two steps the pre-gain goes down and not up: -5.5 becomes -6.
        QTest::newRow("pre-gain between") << "GainInput"
                                          << "-5.5" << -6.F;
        QTest::newRow("pre-gain far below") << "GainInput"
                                            << "-1000" << -60.F;
        QTest::newRow("pre-gain above") << "GainInput"
                                        << "5.5" << 0.F;
        // Hexadecimal text does not count as a number, so the slider keeps its 0 and is not sent.
        QTest::newRow("pre-gain no number") << "GainInput"
                                            << "0x10" << 0.F;
    }

    void loadsTheGains() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(float, shown);
        Headphones eq;
        eq.load({{key, stored}});
        // The pre-gain is on "slider" and the output gain on "slider_2".
        QTEST(eq.gain(key == u"GainInput" ? "slider" : "slider_2"), "shown");
        // The filter text has no Left or Right in it, so it would catch either channel. A stored
        // text that is no number must send neither.
        if (StoredNumber::isNoNumber(stored))
            QCOMPARE(eq.loaded.filter("EQ_HP " + key), QStringList{});
        else
            QVERIFY(eq.loaded.contains("EQ_HP " + key + "Right=" + QString::number(shown)));
        // All bands are flat here, so the combined curve lies at the pre-gain itself. The output
        // gain does not move the curve.
        if (key == u"GainInput")
            QCOMPARE(eq.level("Combined"), shown);
    }

    void loadsTheInputWindowsGain_data() {
        // The input window's slider takes whole steps up to 12, and in between it goes down: -40.5
        // becomes -41.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("whole") << "-12" << -12;
        QTest::newRow("between") << "-40.5" << -41;
        QTest::newRow("beyond") << "1e9" << 12;
        QTest::newRow("no number") << "x" << 0;
    }

    void loadsTheInputWindowsGain() {
        QFETCH(QString, stored);
        QFETCH(int, shown);
        Input eq;
        eq.load({{"GainOutput", stored}});
        QCOMPARE(eq.gain("slider"), float(shown));
        if (StoredNumber::isNoNumber(stored))
            QCOMPARE(eq.loaded.filter("EQ_IN2 Gain"), QStringList{});
        else
            QCOMPARE(eq.loaded.last(), "EQ_IN2 Gain=" + QString::number(shown));
    }

    /// As the headphone fader sends its gain: the output slider takes halves of a decibel near its top.
    void slidersSendWhatTheyShow() {
        Headphones eq;
        eq.load();
        eq.type("slider_2", "-9.5");
        eq.type("slider", "-6");
        // One slider drives both channels, so each edit is sent twice, first for the left and then
        // for the right.
        QCOMPARE(eq.triples.takeChanges(),
                 QStringList({"GainOutputLeft=-9.5", "GainOutputRight=-9.5", "GainInputLeft=-6", "GainInputRight=-6"}));
        // Both channels share a single stored entry.
        QCOMPARE(eq.stored("GainOutput"), "-9.5");
        QCOMPARE(eq.level("Combined"), -6.0);
        eq.type("slider_2", "3.5");
        QCOMPARE(eq.triples.takeChanges(), QStringList({"GainOutputLeft=3.5", "GainOutputRight=3.5"}));
        // Loading again without planted values shows that 3.5 went through the workspace without
        // losing its half step.
        eq.load();
        QCOMPARE(eq.gain("slider_2"), 3.5F);
        QVERIFY(eq.loaded.contains("EQ_HP GainOutputRight=3.5"));

        // Setters stand for reports from the device: they move the slider and the curve and send
        // nothing.
        eq.window.setGainInputLeft(-12);
        eq.window.setGainOutputLeft(5.5);
        QCOMPARE(eq.triples.count(), 0);
        QCOMPARE(eq.level("Combined"), -12.0);
        // The reported output gain is stored, the reported pre-gain is not. That is why the load
        // below brings the curve from -12 back to -6.
        QCOMPARE(eq.stored("GainInput") + ' ' + eq.stored("GainOutput"), "-6 5.5");
        eq.load();
        QCOMPARE(eq.level("Combined"), -6.0);

        // The new range takes effect at once: the slider stood at 5.5 and is pulled down to 0.
        // Then -95 is accepted, which lies below the former end of -90.
        eq.window.setOutputRange(0, 0, -99, -99);
        QCOMPARE(eq.gain("slider_2"), 0.F);
        eq.window.setGainOutputLeft(-95);
        QCOMPARE(eq.gain("slider_2"), -95.F);
    }

    void inputGainIsSentAgainByALoad() {
        Input eq;
        eq.load();
        eq.type("slider", "-12");
        QCOMPARE(eq.triples.take(), QStringList{"EQ_IN2 Gain=-12"});
        eq.window.setGainOutputRight(-3.7F);
        // The reported -3.7 shows as -3 on this slider of whole steps, while a stored or imported
        // gain goes down to the next step.
        QCOMPARE(eq.gain("slider"), -3.F);
        eq.load();
        // The report did not replace the user's -12 in the workspace, so the load sends it again.
        QCOMPARE(eq.loaded.last(), "EQ_IN2 Gain=-12");
    }

    /// The window's switch and a band's keep what they show where the workspace holds no flag, and send nothing.
    void aSwitchThatIsNoFlagKeepsWhatItShows_data() { UnreadTexts::addFlagRows(); }

    // The same damaged text is tried in both places where a flag is stored: the window's own entry
    // and the last field of a band.
    void aSwitchThatIsNoFlagKeepsWhatItShows() {
        QFETCH(QString, stored);
        QFETCH(int, reads);
        Input eq;
        // Turns both switches on first. Keeping the old state then differs from falling back to
        // the default, which is off.
        eq.load({{"Switch", "1"}, {"Eq@1", "0|6|100|1|1"}});
        eq.load({{"Switch", stored}, {"Eq@1", "0|6|100|1|" + stored}});

        const bool kept = reads == UnreadTexts::Kept;
        // A kept flag counts as on because of the load before, so on is false only where the text
        // reads as off.
        const bool on = kept || reads == UnreadTexts::On;
        QCOMPARE(eq.child<QPushButton>("buttonSwitch")->isChecked(), on);
        QCOMPARE(eq.shownBand(), QString("0|6|100|1|%1").arg(int(on)));
        // The anchored pattern tells the window's switch from that of band 1, whose triple begins
        // with EQ_IN2@1.
        QCOMPARE(eq.loaded.filter(QRegularExpression("^EQ_IN2 Switch=")),
                 kept ? QStringList{} : QStringList{QString("EQ_IN2 Switch=%1").arg(int(on))});
        QCOMPARE(eq.loaded.filter(QRegularExpression("^EQ_IN2@1 Switch=")),
                 kept ? QStringList{} : QStringList{QString("EQ_IN2@1 Switch=%1").arg(int(on))});
        // An unreadable flag costs only that field; the rest of the band is still sent.
        QCOMPARE(eq.loaded.contains("EQ_IN2@1 Gain=6"), true);
    }

    void switchIsStoredAndAnnouncedOnRequest() {
        Input eq;
        eq.load();
        eq.click("buttonSwitch");
        QCOMPARE(eq.stored("Switch"), "1");
        eq.window.setStateSwitch(false, false);
        QCOMPARE(eq.stored("Switch"), "0");
        eq.window.setStateSwitch(false, true);
        // Three changes but two triples: the click and the announced call. The silent call in
        // between was stored without being sent.
        QCOMPARE(eq.triples.take(), QStringList({"EQ_IN2 Switch=1", "EQ_IN2 Switch=0"}));
    }

    void bandsReachTheChartFromUserAndDevice() {
        Headphones eq;
        eq.load({{"Eq@1", "0|2|983|1|1"}});
        QString storedWhenSent;
        // Reads the workspace at the very moment of the signal. The later comparison therefore
        // proves that the new text is stored before the device hears of the change.
        connect(&eq.window, &EqualizerBase::attributeChanged, [&] { storedWhenSent = eq.stored("Eq@1"); });
        // The first dial found is the gain of band 1, as the triple below confirms.
        auto* dial = eq.window.findChild<DialS1M5*>();
        Gestures::notches(dial, 1);
        const QString gain = QString::number(dial->value());
        QVERIFY(dial->value() > 2);
        QCOMPARE(eq.triples.take(), QStringList{"EQ_HP@1 Gain=" + gain});
        QCOMPARE(storedWhenSent, "0|" + gain + "|983|1|1");
        // The curve named "1" is that of band 1 alone, and at the centre of the bell it equals the
        // gain on the dial.
        QCOMPARE(float(eq.level("1")), dial->value());

        // The other direction: a reported gain reaches the curve and the exported file without
        // being sent again.
        eq.window.setEqualizerData("1", "Gain", "-4");
        QCOMPARE(eq.triples.count(), 0);
        QCOMPARE(eq.level("Combined"), -4.0);
        QVERIFY(eq.exportedFilters().contains("Filter 1: ON PK Fc 983 Hz Gain -4 dB Q 1\n"));
    }

    void viewButtonsChooseTheCurves() {
        Headphones eq;
        eq.load({{"Eq@1", "0|2|983|1|1"}});
        // The language changes while the window exists, so the captions below have to come from
        // the change and not from construction.
        AppSettingsSubject::mInstance.changeLanguage("Chinese");
        eq.window.setTargetFile(eq.files.write(flatResponse("3")));
        eq.window.setSourceFile(eq.files.write(flatResponse("10")));
        eq.window.show();
        const auto levels = [&eq] {
            return QString("%1 %2 %3").arg(eq.level("Target")).arg(eq.level("Source")).arg(eq.level("Filtered"));
        };
        // The filtered curve is the source of 10 dB plus the band's 2 dB.
        QCOMPARE(levels(), "3 10 12");
        QCOMPARE(eq.child<QPushButton>("Compensated")->text(), "原始");

        // The buttons are found by object name, so the Chinese captions do not matter. Each click
        // flips a state, and the triples below list them in the same order.
        for (const char* button : {"Each Filter", "Source", "Combined", "Compensated", "pushButtonHead"})
            eq.click(button);
        QCOMPARE(eq.triples.take(), QStringList({"EQ_HP StateEachFilter=1", "EQ_HP StateSource=1",
                                                 "EQ_HP StateCombined=0", "EQ_HP FilteredType=1", "EQ_HP Expanded=0"}));
        // Compensated curves are drawn relative to the target of 3 dB: 3 becomes 0, 10 becomes 7
        // and 12 becomes 9.
        QCOMPARE(levels(), "0 7 9");
        QCOMPARE(eq.child<QPushButton>("Compensated")->text(), "补偿");

        // Setters change the view for now but not the stored states, so the load after them brings
        // back what the user clicked.
        eq.window.setStateEachFilter(false);
        QVERIFY(!eq.shows("1"));
        eq.window.setFilteredType(0);
        eq.load();
        // Single curves are shown only for bands that are on, so band 2 has none even though the
        // view is enabled.
        QVERIFY(eq.shows("1") && !eq.shows("2") && eq.shows("Source") && !eq.shows("Combined"));
        QVERIFY(eq.child("widgetButtons")->isHidden());
        QCOMPARE(levels(), "0 7 9");
        // The empty path is enough here, because only the dialog's title in the current language
        // is wanted.
        QCOMPARE(eq.choose("导入滤波器", {}), "导入滤波参数");
        QCOMPARE(eq.triples.count(), 0);
    }

    void followsTheLanguageOnce() {
        // Calls the inherited method first and then notes the language, so the window behaves as
        // usual while the calls are counted.
        struct Counted : EqualizerS1M2 {
            Counted() : EqualizerS1M2("EQ_IN1", nullptr) {}
            void setLanguage(const QString& language) override {
                EqualizerS1M2::setLanguage(language);
                languages.append(language);
            }
            QStringList languages;
        } window;
        AppSettingsSubject::mInstance.addObserver(&window);
        AppSettingsSubject::mInstance.changeLanguage("Chinese");
        AppSettingsSubject::mInstance.changeLanguage("English");
        // A window that was told twice of one change would have a language repeated in this list.
        QCOMPARE(window.languages, QStringList({"Chinese", "English"}));
    }

    void importedFiltersAreStoredAndSent() {
        Headphones eq;
        eq.load();
        QCOMPARE(eq.choose("Import Filters", eq.files.write(filterFile)), "Import Filter Parameters");
        const QStringList sent = eq.triples.take();
        // 10 bands × 5 fields and the pre-gain for two channels. The switch and the output gain
        // are not part of a file and are not sent.
        QCOMPARE(sent.size(), 52);
        QCOMPARE(sent.last(2), QStringList({"EQ_HP GainInputLeft=-3", "EQ_HP GainInputRight=-3"}));
        QCOMPARE(eq.stored("Eq@1"), "0|6|100|1|1");
        // Bands that the file does not name are reset and switched off, not left as they were.
        // Their Q of 0.707 and type 0 differ from the 0.7 and the empty type of a new group.
        QCOMPARE(eq.stored("Eq@2"), "0|0|632|0.707|0");
        QCOMPARE(eq.stored("GainInput"), "-3");
        // The reported 0 is not stored, so the load restores the imported -3 and the export begins
        // with the very text that was imported.
        eq.window.setGainInputLeft(0);
        eq.load();
        QVERIFY(eq.exportedFilters().startsWith(filterFile));

        // The three pre-gains are above the range, between two steps and far below: 4 is held to
        // 0, -6.3 goes down to -7 and -1e300 is held to -60.
        for (const auto& [preamp, taken] : {std::pair("4", 0.), std::pair("-6.3", -7.), std::pair("-1e300", -60.)}) {
            // The only band is off, so the combined curve is level and lies at the pre-gain.
            eq.choose("Import Filters",
                      eq.files.write(QByteArray("Preamp: ") + preamp + " dB\nFilter 1: OFF PK Fc 0 Hz Gain 0 dB Q 0"));
            QCOMPARE(eq.triples.take().last(), "EQ_HP GainInputRight=" + QString::number(taken));
            QCOMPARE(eq.level("Combined"), taken);
        }
    }

    /// After an import that could not take the file whole, the window says what it left out or held, or that it
    /// changed nothing; a file that changes nothing sends nothing.
    void tellsWhatAnImportLeftOut_data() {
        // An empty notice means that the file was taken whole and no box appeared. A size of 0
        // leaves the file as long as its content.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("notice");
        const auto row = [](const char* name, const char* entry, const QByteArray& content, const QStringList& notice,
                            const char* language = "English",
                            qint64 size = 0) { QTest::newRow(name) << entry << content << size << language << notice; };
        const QByteArray damaged =
            "Preamp: -6 dB\nFilter 1: ON PK Fc 1000000 Hz Gain 88 dB Q 0.0001\n"
            "Filter 2: ON LS Fc 100 Hz Gain 9.1 dB Q 1\nFilter 3: ON PK Fc 90 Hz Gain 13 dB Q 1\n"
            "Filter 5: OFF PK Fc 90 Hz Gain -300 dB Q 1\nFilter 6: ON PK Fc 90 Hz Gain nan dB Q 1";
        // Holds both filters and a curve, so either kind of import would accept the content and
        // only the size can be the reason for refusing it.
        const QByteArray huge = "Preamp: -3 dB\nFilter 1: ON PK Fc 100 Hz Gain 6 dB Q 1\n" + flatResponse("3");
        // One byte more than allowed, the smallest size that is refused.
        const qint64 beyond = EqualizerTool::largestFile + 1;

        row("whole", "Import Filters", filterFile, {});
        row("unused slots", "Import Filters",
            filterFile + "Filter 6: OFF PK Fc 0 Hz Gain 0.0 dB Q 0.00\nFilter 7: OFF PK Fc 0 Hz Gain 0 dB Q 0", {});
        // Band 1 is on, so its Q is reported. Band 2 is an unused slot and is not, and neither is
        // the pre-gain of -3.3 for not being a whole step.
        row("Q rounded to 0.00", "Import Filters",
            "Preamp: -3.3 dB\nFilter 1: ON PK Fc 1237 Hz Gain -3.7 dB Q 0.00\n"
            "Filter 2: OFF PK Fc 0 Hz Gain 0.0 dB Q 0.00",
            {"File imported in part", "Band 1: Q held to 0.1"});
        row("refused and held", "Import Filters", damaged,
            {"File imported in part", "2 lines could not be used, from line 3.", "Bands 1, 3: gain held to +12 dB",
             "Band 1: frequency held to 22000 Hz", "Band 1: Q held to 0.1", "Band 5: gain held to -12 dB"});
        row("refused and held in Chinese", "导入滤波器", damaged,
            {"文件仅部分导入", "有 2 行无法使用，自第 3 行起。", "频段 1、3：增益已限制为 +12 dB",
             "频段 1：频率已限制为 22000 Hz", "频段 1：Q 值已限制为 0.1", "频段 5：增益已限制为 -12 dB"},
            "Chinese");
        // Bands 11 and 12 count as refused lines and are also listed by number. "Filter 02" is
        // read as band 2, whose 9 Hz is held to 20.
        const QByteArray lacking = filterFile +
                                   "Filter 11: ON PK Fc 100 Hz Gain 6 dB Q 1\n"
                                   "Filter 12: ON PK Fc 200 Hz Gain 1 dB Q 1\nFilter 02: ON PK Fc 9 Hz Gain 1 dB Q 1";
        row("bands it lacks", "Import Filters", lacking,
            {"File imported in part", "2 lines could not be used, from line 3.", "This equaliser has no bands 11, 12.",
             "Band 2: frequency held to 20 Hz"});
        row("bands it lacks in Chinese", "导入滤波器", lacking,
            {"文件仅部分导入", "有 2 行无法使用，自第 3 行起。", "本均衡器没有频段 11、12。",
             "频段 2：频率已限制为 20 Hz"},
            "Chinese");
        // In this format commas part the fields, so "6,7" gives band 1 a field too many. Only that
        // line is refused, and band 2 is still taken.
        row("band with a decimal comma", "Import Filters",
            "EQFilterParameters\nPreGain,-6\n1,1,0,100,6,7,0.7\n2,1,0,200,5.5,1",
            {"File imported in part", "Line 3 could not be used."});
        row("one refused", "Import Filters", filterFile + "Filter 2: ON PK Fc 100 Hz Gain 5,5 dB Q 1",
            {"File imported in part", "Line 3 could not be used."});
        // Without a readable pre-gain nothing is imported, although both bands are sound.
        row("pre-gain with a decimal comma", "Import Filters",
            "Preamp: -6,3 dB\nFilter 1: ON PK Fc 100 Hz Gain 6.7 dB Q 1\nFilter 2: ON PK Fc 3000 Hz Gain 5.5 dB Q 2",
            {"File not imported", "Its pre-gain on line 1 is no number.", "Nothing was changed."});
        // The extra field after -6 must not be dropped quietly, or the file would come in with a
        // pre-gain of -6 instead of -6.3.
        row("pre-gain with a decimal comma among commas", "Import Filters",
            "EQFilterParameters\nPreGain,-6,3\n1,1,0,100,6.7,0.7\n2,1,0,200,5.5,1",
            {"File not imported", "Its pre-gain on line 2 is no number.", "Nothing was changed."});
        const QByteArray noTypeOfOurs = "Preamp: -9.0 dB\n" + tenBandLines("LS", "3");
        const QByteArray noPreamp = tenBandLines("PK", "-3");
        row("no band of ours", "Import Filters", noTypeOfOurs,
            {"File not imported", "It holds no band that this equaliser can use.",
             "10 lines could not be used, from line 2.", "Nothing was changed."});
        row("no band of ours in Chinese", "导入滤波器", noTypeOfOurs,
            {"文件未导入", "文件中没有本均衡器可用的频段。", "有 10 行无法使用，自第 2 行起。", "未做任何更改。"},
            "Chinese");
        row("pre-gain alone", "Import Filters", "Preamp: -9 dB\n",
            {"File not imported", "It holds no filter parameters.", "Nothing was changed."});
        row("no Preamp line", "Import Filters", noPreamp,
            {"File not imported", "It has no \"Preamp:\" line.", "Nothing was changed."});
        row("no Preamp line in Chinese", "导入滤波器", noPreamp,
            {"文件未导入", "文件中没有“Preamp:”行。", "未做任何更改。"}, "Chinese");
        row("pre-gain in Chinese", "导入滤波器", "Preamp: loud dB\nFilter 1: ON PK Fc 100 Hz Gain 6.7 dB Q 1",
            {"文件未导入", "其第 1 行的前级增益不是数字。", "未做任何更改。"}, "Chinese");
        row("no filters", "Import Filters", flatResponse("3"),
            {"File not imported", "It holds no filter parameters.", "Nothing was changed."});
        row("no curve", "Target", filterFile,
            {"File not imported", "It holds no usable frequency response.", "Nothing was changed."});
        row("huge filters", "Import Filters", huge,
            {"File not imported", "It is larger than 8 MB.", "Nothing was changed."}, "English", beyond);
        row("huge target", "Target", huge, {"File not imported", "It is larger than 8 MB.", "Nothing was changed."},
            "English", beyond);
        row("huge source in Chinese", "源频响", huge, {"文件未导入", "文件大于 8 MB。", "未做任何更改。"}, "Chinese",
            qint64(1) << 30);
    }

    void tellsWhatAnImportLeftOut() {
        QFETCH(QString, entry);
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(QString, language);
        QFETCH(QStringList, notice);
        Headphones eq;
        // Set before the import, because the menu entry is looked up by its text in the row's
        // language.
        eq.window.setLanguage(language);
        // Two bands that differ from the defaults, so that a refused file which still reset them
        // would be noticed.
        eq.load({{"Eq@1", "0|2|500|1|1"}, {"Eq@2", "0|3|600|1|1"}});
        QFile file(eq.files.write(content));
        // Resizing pads the file after its content, which gives a large file without writing it
        // out.
        if (size > 0)
            QVERIFY(file.resize(size));

        // The heading alone tells whether the import was refused, in either language.
        const bool changesNothing = notice.value(0) == u"File not imported" || notice.value(0) == u"文件未导入";
        // Announces the warning that a refusal logs. Qt Test fails the test if no such message
        // comes.
        if (changesNothing)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^EqualizerTool::import"));
        QCOMPARE(eq.import(entry, file.fileName()), notice);
        // Checks both ways: a refused file sends nothing, and an accepted one, even in part, sends
        // something.
        QCOMPARE(eq.triples.take().isEmpty(), changesNothing);
        if (changesNothing) {
            QCOMPARE(eq.stored("Eq@1") + ' ' + eq.stored("Eq@2") + ' ' + eq.stored("GainInput"),
                     "0|2|500|1|1 0|3|600|1|1 0");
            QCOMPARE(eq.level("Target"), 0.0);
        }
    }

    /// As many lines as a file can give, each as wide as it can be: every one shows whole, one below the other and
    /// above the answer, at every scale of the main window.
    void theNoticeShowsEveryLineWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("windowHeight");
        // Two languages at six heights make twelve rows.
        for (const char* language : {"English", "Chinese"}) {
            for (const int height : {360, 645, 806, 968, 1290, 1613})
                QTest::addRow("%s, %d", language, height) << language << height;
        }
    }

    void theNoticeShowsEveryLineWhole() {
        QFETCH(QString, language);
        QFETCH(int, windowHeight);
        // Odd bands are held to one limit and even bands to the other, so gain, frequency and Q
        // each need two lines of five band numbers.
        QList<EqualizerFileNotice::HeldValue> held;
        for (int band = 1; band <= 10; ++band) {
            const bool odd = band % 2 != 0;
            held << EqualizerFileNotice::HeldValue{EqWidgetItemData::Gain, band, odd ? 12.F : -12.F}
                 << EqualizerFileNotice::HeldValue{EqWidgetItemData::Frequency, band, odd ? 22000.F : 20.F}
                 << EqualizerFileNotice::HeldValue{EqWidgetItemData::Q, band, odd ? 0.1F : 15.F};
        }
        // The lacking bands are odd numbers only, so no neighbours can be drawn together into a
        // short range such as 5–10.
        const EqualizerTool::ImportReport report{
            .refusedLines = 1234, .firstRefusedLine = 5678, .lackingBands = {11, 13, 15, 17, 19, 21, 23}};
        auto* notice = new EqualizerFileNotice(report, held, *languageNamed(language));
        // Six lines for the held values, one for the refused lines and one for the lacking bands.
        QCOMPARE(notice->lines().size(), 8);

        QWidget mainWindow;
        // Keeps the proportions of 1100 by 645 at every height; 360 gives a width of 613 in whole
        // numbers.
        mainWindow.setGeometry(0, 0, windowHeight * 1100 / 645, windowHeight);
        AppSettingsSubject::mInstance.setMainWindow(&mainWindow);
        // Declared after the window, so it runs before the window is destroyed and the shared
        // settings are not left with a dangling pointer.
        const auto forget = qScopeGuard([] { AppSettingsSubject::mInstance.setMainWindow(nullptr); });
        QStringList cut;
        // Has to be registered before the box is run, since running it blocks until the callback
        // closes it.
        MessageBoxes::whenOpen([&](QDialog& box) {
            QVERIFY(box.height() < windowHeight);
            const QList<QLabel*> labels = notice->findChildren<QLabel*>();
            // The eight lines and the heading.
            QCOMPARE(labels.size(), 9);
            const QRect answer = notice->findChild<QAbstractButton*>("buttonOk")->geometry();
            for (qsizetype line = 0; line < labels.size(); ++line) {
                const QLabel* label = labels[line];
                // The heading is not among the notice's lines, so label 0 is compared with itself
                // and only its fit is checked. Label n shows line n - 1.
                const QString whole = line == 0 ? label->text() : notice->lines().at(line - 1);
                // A label fails if its text was shortened, if it is too wide or too high for its
                // place, if it reaches down to the answer button, or if it overlaps the label
                // before it.
                if (label->text() != whole || !GlobalFont::isSuitable(label->font(), whole, label->width()) ||
                    QFontMetrics(label->font()).height() > label->height() ||
                    label->geometry().bottom() >= answer.top() ||
                    (line > 0 && label->geometry().intersects(labels[line - 1]->geometry())))
                    cut.append(QString("%1 [%2 %3x%4 px %5, font %6 high]")
                                   .arg(whole, label->text())
                                   .arg(label->width())
                                   .arg(label->height())
                                   .arg(label->y())
                                   .arg(QFontMetrics(label->font()).height()));
            }
            box.done(0);
        });
        (void)runMessageBox(notice, &mainWindow, {{"Ok", 0}});
        QCOMPARE(cut.join(u'\n'), QString());
    }

    /// A FIFO chosen in the file dialog would hold the window until somebody wrote to it.
    void tellsThatWhatIsNoFileCannotBeOpened_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("notice");
        const QStringList english{"File not imported", "It cannot be opened.", "Nothing was changed."};
        QTest::newRow("filters") << "Import Filters"
                                 << "English" << english;
        QTest::newRow("target") << "Target"
                                << "English" << english;
        QTest::newRow("source in Chinese")
            << "源频响"
            << "Chinese" << QStringList{"文件未导入", "无法打开该文件。", "未做任何更改。"};
    }

    void tellsThatWhatIsNoFileCannotBeOpened() {
        QFETCH(QString, entry);
        QFETCH(QString, language);
        QFETCH(QStringList, notice);
        Headphones eq;
        eq.window.setLanguage(language);
        eq.load({{"Eq@1", "0|2|500|1|1"}});
        // A named pipe has a path like a file, but opening it for reading waits for a writer. The
        // import has to turn it away without waiting.
        const Fifo fifo(eq.files.path("chosen.txt"));
        QVERIFY(fifo.isMade());
        // The pattern also asks for the reason in the message, so a refusal on other grounds would
        // not pass.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^EqualizerTool::import.* //failed to open"));
        QCOMPARE(eq.import(entry, fifo.path()), notice);
        QVERIFY(eq.triples.take().isEmpty());
        QCOMPARE(eq.stored("Eq@1"), "0|2|500|1|1");
    }

    void inputWindowHasNoPreGainAndNoCurves() {
        Input eq;
        QByteArray tenBands = filterFile;
        for (int band = 2; band <= 10; ++band)
            tenBands += QString("Filter %1: ON PK Fc 1000 Hz Gain 1 dB Q 1\n").arg(band).toUtf8();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignored 6 unusable lines"));
        QCOMPARE(eq.import("Import Filters", eq.files.write(tenBands)),
                 QStringList({"File imported in part", "6 lines could not be used, from line 6.",
                              "This equaliser has no bands 5–10."}));
        // 4 bands × 5 fields, and nothing for the pre-gain of -3 in the file, which is also why
        // the export below says 0.
        QCOMPARE(eq.triples.count(), 20);
        QVERIFY(eq.exportedFilters().startsWith("Preamp: 0 dB\nFilter 1: ON PK Fc 100 Hz"));
        // The entries exist in this window's menu, so they can be looked up, but they are hidden.
        for (const char* entry : {"Target", "Source FR", "Export Filters Curve"})
            QVERIFY(!menuEntry(eq.window, entry)->isVisible());
    }

    void keepsACopyOfAnImportedCurve() {
        Headphones eq;
        eq.load();
        const QString copy = eq.window.workspaceFolder() + "/EQ_HP_EQTargetFile.csv";
        // The load creates the file before any curve has been imported.
        QVERIFY(QFile::exists(copy));
        const QString original = eq.files.write(flatResponse("3"));
        eq.choose("Target", original);
        // The path sent is the one the user chose, not that of the copy in the workspace folder.
        QCOMPARE(eq.triples.take(), QStringList{"EQ_HP TargetFile=" + original});

        // Neither the copy itself nor a file that has gone meanwhile costs the curve.
        eq.choose("Target", copy);
        // One warning is expected, for the file that is gone. The choice of the copy itself, just
        // before, must go through without any.
        QTest::ignoreMessage(QtWarningMsg, "EqualizerS1M1::replaceCopy //failed to copy curve file");
        // Emits the panel's signal directly, because a path that does not exist can hardly be
        // chosen in a dialog.
        emit eq.child<EqualizerPanelS1M1>("EQ_HP")->attributeChanged("EQ_HP", "TargetFile", eq.files.path("gone"));

        // Draws another curve without an import and so without touching the copy. The 3 dB read
        // after the next workspace opens can therefore only come from the copy.
        eq.window.setTargetFile(eq.files.write(flatResponse("8")));
        eq.workspace.open("Other");
        QCOMPARE(eq.level("Target"), 3.0);
    }

    void aSavedCopyKeepsItsImportedCurve_data() {
        using Save = std::function<bool(WorkspaceSubject&)>;
        // The column holds functions, so each row brings its own way of saving. The test has to
        // fetch it by exactly this type.
        QTest::addColumn<Save>("save");
        QTest::newRow("save") << Save([](WorkspaceSubject& workspaces) { return workspaces.saveWorkspace(); });
        QTest::newRow("save as") << Save(
            [](WorkspaceSubject& workspaces) { return workspaces.workspaceSaveAs("Second"); });
        QTest::newRow("auto-save turned on") << Save([](WorkspaceSubject& workspaces) {
            return workspaces.modifyWorkspacePreprocessing(WorkspaceSubject::EditDirectly);
        });
    }

    /// With auto-save off, the curves are edited beside the temporary copy until that is saved.
    void aSavedCopyKeepsItsImportedCurve() {
        QFETCH(std::function<bool(WorkspaceSubject&)>, save);
        WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
        Headphones eq;
        // Worked out once, before any workspace is saved under another name, so all three ways of
        // saving are checked in the same folder.
        const QString kept = eq.workspace.folder() + "/EQ_HP_EQTargetFile.csv";
        const auto openCopy = [&](const QString& name) {
            // Shows a curve of 8 dB before each opening, so a level of 3 afterwards proves that
            // the stored curve was really loaded.
            eq.window.setTargetFile(eq.files.write(flatResponse("8"), "shown.csv"));
            QVERIFY(workspaces.modifyWorkspace(name, WorkspaceSubject::EditCopy));
        };
        openCopy("First");
        eq.choose("Target", eq.files.write(flatResponse("3")));
        QVERIFY(save(workspaces));
        // The import of 3 dB has to arrive beside the saved workspace, and not only beside the
        // temporary copy.
        QCOMPARE(TextFiles::read(kept), flatResponse("3"));

        // What is not saved is dropped with the copy, also for a window that joins the next copy late, as the
        // equalisers do.
        openCopy("First");
        eq.choose("Target", eq.files.write(flatResponse("5")));
        workspaces.closeWorkspace();
        // Takes the window off the list, so the next copy is opened without it and it joins only
        // afterwards.
        workspaces.removeObserverAll();
        openCopy("First");
        eq.workspace.add(&eq.window);
        // Saving must not bring back the 5 dB that were dropped with the former copy.
        QVERIFY(workspaces.saveWorkspace());
        QCOMPARE(TextFiles::read(kept), flatResponse("3"));
        openCopy("First");
        QCOMPARE(eq.level("Target"), 3.0);
    }

    void aCurveCopyIsNeverWrittenThroughALink_data() {
        QTest::addColumn<QString>("leadsTo");
        QTest::addColumn<bool>("onCopy");
        // Three targets, each with auto-save on and off, make six rows.
        for (const bool onCopy : {false, true}) {
            for (const char* leadsTo : {"a file elsewhere", "nothing elsewhere", "the workspace beside it"})
                QTest::newRow(qPrintable(QString(leadsTo) + (onCopy ? ", auto-save off" : ""))) << leadsTo << onCopy;
        }
    }

    /// The folder gets a copy of its own, and what the link leads to stays as it was.
    void aCurveCopyIsNeverWrittenThroughALink() {
        QFETCH(QString, leadsTo);
        QFETCH(bool, onCopy);
        WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
        Headphones eq;
        const QString copy = eq.workspace.folder() + "/EQ_HP_EQTargetFile.csv";
        // The link leads either to the workspace's own settings file or to "notes". In the second
        // case "notes" is written below only for the row that wants an existing file.
        const QString victim = leadsTo.endsWith("beside it") ? workspaces.store()->fileName() : eq.files.path("notes");
        if (leadsTo.startsWith("a file"))
            eq.files.write("Call the venue at nine.\n", "notes");
        const QString before = TextFiles::read(victim);
        // A link cannot be made over an existing file, so the copy has to go first.
        QFile::remove(copy);
        QVERIFY(QFile::link(victim, copy));

        // The link is already in place when the workspace is opened, so both the load and the
        // import that follows meet it.
        QVERIFY(
            workspaces.modifyWorkspace("First", onCopy ? WorkspaceSubject::EditCopy : WorkspaceSubject::EditDirectly));
        eq.choose("Target", eq.files.write(flatResponse("3")));
        // With auto-save off the curve gets into the folder only when the temporary copy is saved.
        if (onCopy)
            QVERIFY(workspaces.saveWorkspace());
        QVERIFY(!QFileInfo(copy).isSymLink());
        QCOMPARE(TextFiles::read(copy), flatResponse("3"));
        // A missing target must not come into being and a file elsewhere must keep its text. The
        // settings file is checked by its header alone, which a curve written over it would have
        // replaced.
        if (leadsTo.startsWith("nothing"))
            QVERIFY(!QFileInfo::exists(victim));
        else if (leadsTo.startsWith("a file"))
            QCOMPARE(TextFiles::read(victim), before);
        else
            QVERIFY(TextFiles::read(victim).startsWith("[ConfigFileHeader]"));
    }

    /// Against a process that keeps putting a link in the place of the missing copy and taking it away again, a load
    /// never follows the link, so what it leads to is never emptied.
    void aMissingCurveCopyIsCreatedWithoutFollowingALink() {
        Headphones eq;
        const QString copy = eq.workspace.folder() + "/EQ_HP_EQTargetFile.csv";
        const QString victim = eq.files.write(flatResponse("7"), "notes");
        // Atomic because this thread writes it while the other one reads it.
        std::atomic<bool> running = true;
        // No check that could return early stands between this line and the join, since destroying
        // a thread that can still be joined ends the program.
        std::thread swapper([&] {
            while (running) {
                QFile::link(victim, copy);
                std::this_thread::yield();
                QFile::remove(copy);
            }
        });
        // The clash depends on timing, so the load is repeated up to 400 times. It stops at the
        // first change to the file, which the comparison at the end then reports.
        for (int load = 0; load < 400 && TextFiles::read(victim) == flatResponse("7"); ++load)
            eq.workspace.load();
        // Has to come before the join, which otherwise waits for a loop that does not end.
        running = false;
        swapper.join();
        QCOMPARE(TextFiles::read(victim), flatResponse("7"));
    }

    /// In a folder that cannot be written, the curve is drawn for this run, and the user learns that it is not kept.
    void anImportedCurveThatCannotBeKeptIsToldOf() {
        Headphones eq;
        const QString folder = eq.workspace.folder();
        // The owner can list and enter the folder but not create files in it.
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ExeOwner;
        QVERIFY(QFile::setPermissions(folder, readable));
        // Gives the right to write back before the fixture is destroyed, whatever happens in
        // between.
        const auto writable = qScopeGuard([&] { QFile::setPermissions(folder, readable | QFile::WriteOwner); });
        QStringList lines;
        QTimer watch;
        // The import blocks in modal dialogs, but their event loops keep timers running, so a
        // timer can find the box and answer it.
        watch.callOnTimeout([&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            const MessageBoxUnsaved* notice = box ? box->findChild<MessageBoxUnsaved*>() : nullptr;
            // The active dialog may still be the file dialog, which has no such notice inside. The
            // second condition keeps the box from being read and answered twice.
            if (!notice || !lines.isEmpty())
                return;
            for (const QLabel* line : notice->findChildren<QLabel*>())
                lines.append(line->text());
            QTest::mouseClick(box->findChild<QAbstractButton*>("buttonOk"), Qt::LeftButton);
        });
        // Started before the import, because the call that imports may not return until the box is
        // answered.
        watch.start(1);

        QTest::ignoreMessage(QtWarningMsg, "EqualizerS1M1::replaceCopy //failed to copy curve file");
        eq.choose("Target", eq.files.write(flatResponse("3")));
        QTRY_VERIFY(!lines.isEmpty());
        QCOMPARE(lines.mid(0, 4),
                 (QStringList{"Workspace not saved", "\" First \"", "The imported curve cannot be kept with it.",
                              "It is shown until the program closes."}));
        // The curve is drawn although no copy could be written.
        QCOMPARE(eq.level("Target"), 3.0);
        QVERIFY(TextFiles::read(folder + "/EQ_HP_EQTargetFile.csv").isEmpty());
    }

    void survivesBeingDeletedUnderAFileDialog() {
        auto eq = std::make_unique<Headphones>();
        // A folder apart from the fixture's own, which is deleted while the dialog is open.
        const TextFiles files;
        FileDialogs::handle([&] { menuEntry(eq->window, "Export Filters")->trigger(); },
                            [&](QFileDialog& dialog) {
                                // Deletes the window while its own menu action is still waiting
                                // for the dialog.
                                eq.reset();
                                dialog.selectFile(files.path("export.txt"));
                                // Calls the base class directly, which closes the dialog as
                                // accepted without the checks that QFileDialog makes on the chosen
                                // name.
                                dialog.QDialog::accept();
                            });
        // With its window gone, the accepted export must write nothing.
        QVERIFY(QDir(files.path({})).isEmpty());
    }

    void growsAtItsEdgesAndKeepsItsLeastSize() {
        Headphones eq;
        eq.window.show();
        const int panelWidth = eq.child("EQ_HP")->width();
        // Starts close to the right edge of a window 532 wide, so 100 pixels to the right make it
        // 632.
        Gestures::drag(&eq.window, {526, 200}, {626, 200});
        QCOMPARE(eq.window.size(), QSize(632, 445));
        // Waits for the panel, whose width may follow the window's only after some events.
        QTRY_VERIFY(eq.child("EQ_HP")->width() > panelWidth);
        // A move of 326 to the left would leave 306, so the least width of 532 stops it.
        Gestures::drag(&eq.window, {626, 200}, {300, 200});
        QCOMPARE(eq.window.size(), QSize(532, 445));
    }

    void eachChannelHasItsBar() {
        Headphones eq;
        eq.window.setVolumeMeterInputLeft(-10);
        eq.window.setVolumeMeterInputRight(-20);
        eq.window.setVolumeMeterOutputLeft(-30);
        eq.window.setVolumeMeterOutputRight(-40);
        QList<int> levels;
        // The first meter is for the input and the second for the output. In each the bar Gained
        // is the left channel and Origin the right.
        for (const char* meter : {"widgetMeter", "widgetMeter2"}) {
            for (const int bar : {GainMeter::Gained, GainMeter::Origin})
                levels.append(eq.child<LevelMeter>(meter)->bar(bar).target());
        }
        // Bars count in tenths of what is reported: -10 becomes -1. Four different values show up
        // any two channels that are swapped.
        QCOMPARE(levels, QList({-1, -2, -3, -4}));
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QCC_TEST_MAIN(EqualizerWindowsTest)
#include "tst_EqualizerWindows.moc"
