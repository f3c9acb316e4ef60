/*
 * Sends single frames to the Q91's window as the device would, and checks which meters, strips,
 * pop-ups and stored values they reach. Most tests start the program in one mode, report an id
 * with a value and compare the commands sent in reply, which must often be none, as a report must
 * not be echoed. Level frames go through movedBy(), which tells whose meters moved and in which
 * order. Filter files are imported through the real menu, and both the notice and the commands
 * sent are compared. The ids depend on the mode, so the tables list them per mode.
 */
#include "EqualizerPanelS1M1.h"
#include "FileDialogs.h"
#include "ImportNotice.h"
#include "LevelMeter.h"
#include "Q91Program.h"
#include "TestMain.h"

#include <QAction>
#include <QTemporaryDir>

namespace {

/// "Input_IN1" for a widget on a strip, and the pop-up's name for one in a pop-up.
QString ownerOf(const QWidget* widget) {
    // A pop-up is a window of its own, so its name serves as the owner. Within the main window the
    // loop climbs to the nearest strip, so a widget passed in there must lie inside one.
    if (!qobject_cast<const QMainWindow*>(widget->window()))
        return widget->window()->objectName();
    while (!qobject_cast<const StripBase*>(widget))
        widget = widget->parentWidget();
    return widget->objectName();
}

/// Sends one level, and lists whose meters it moved, on any page, with the first of their bars that did.
QMap<QString, int> movedBy(ConsoleWindow& window, quint16 id) {
    const QList<LevelMeter*> meters = window.findChildren<LevelMeter*>();
    // Returns the target of each bar after the level was sent. Two calls list the same bars in the
    // same order, so their results can be compared index by index.
    const auto readAfter = [&](int level) {
        window.in_mDevice_newFrameReceived({id, level});
        QList<std::pair<const LevelMeter*, int>> targets;
        for (const LevelMeter* meter : meters) {
            QList<MeterDesign::Column> leftToRight = meter->design().columns;
            // A mirrored meter draws its columns the other way round. Reversing them makes a lower
            // index mean further left on the screen, which the comparison of left and right frames
            // depends on.
            if (meter->design().mirrored)
                std::reverse(leftToRight.begin(), leftToRight.end());
            for (const MeterDesign::Column& column : std::as_const(leftToRight)) {
                // A meter may have columns that are not bars. They have no target and are passed
                // over.
                if (column.kind == MeterDesign::Column::Bar)
                    targets.append({meter, meter->bar(column.bar).target()});
            }
        }
        return targets;
    };
    // The quiet level comes first to give a known baseline. Without it a meter already at the loud
    // level would not seem to move.
    const auto quiet = readAfter(-300);
    const auto loud = readAfter(-50);
    QMap<QString, int> moved;
    // Walks backwards so that the lowest index is written last and stays. If bars 4 and 5 of one
    // owner moved, 5 is entered first and then replaced by 4.
    for (qsizetype index = loud.size() - 1; index >= 0; --index) {
        // The meters in both pairs are the same, so a difference is a difference of targets.
        if (loud[index] != quiet[index])
            moved[ownerOf(loud[index].first)] = int(index);
    }
    return moved;
}

/// Imports a filter file into the headphone equaliser through its menu. Returns the heading and the lines of the notice
/// that follows, which it closes.
QStringList importFilters(Q91Program& program, const QByteArray& content) {
    const QTemporaryDir folder;
    QFile filters(folder.filePath("filters.txt"));
    if (!filters.open(QIODevice::WriteOnly) || filters.write(content) != content.size())
        qFatal("Cannot write %s", qPrintable(filters.fileName()));
    // Closed before the import, so that the content is on the disk when the program opens the
    // file.
    filters.close();
    const QList<QAction*> actions = program.part("EQ_HP").findChildren<QAction*>();
    const auto trigger = [&] {
        (*std::find_if(actions.begin(), actions.end(), [](auto* action) {
            return action->text() == "Import Filters";
        }))->trigger();
    };
    // The folder is deleted on return. By then the notice has been dealt with, so the file has
    // been read.
    return importNotice([&] { FileDialogs::choose(filters.fileName(), trigger); }).first;
}

// The owners are separated by blanks and sorted, because they are compared with the keys of a
// QMap. An empty text means that the frame may move no meter at all.
struct LevelRow {
    quint16 leftId;
    quint16 rightId; ///< 0 for a frame that has no partner
    const char* owners;
};

// A frame and the text that it must leave in the workspace under the group and key.
struct ValueRow {
    quint16 id;
    qint32 value;
    const char* group;
    const char* key;
    const char* stored;
};

} // namespace

// Test columns are stored as QVariant, which needs these types registered. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(QList<LevelRow>)
Q_DECLARE_METATYPE(QList<ValueRow>)

class tst_Q91Frames : public QObject {
    Q_OBJECT

private slots:
    // One id can mean different things by mode: 0x3115 moves nothing in Mobile, one loopback in
    // Easy and four in Live. Rows with an empty owner guard against frames that reach a page they
    // do not belong to.
    void levelsReachTheirMetersAndNoOthers_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QList<LevelRow>>("rows");
        QTest::newRow("Mobile") << "mobile" << QList<LevelRow>{{0x2101, 0, "Ducking EQ_IN1 Input_IN1"},
                                                               {0x2301, 0x2401, "Input_AUX"},
                                                               {0x3901, 0x3902, "Input_PB12"},
                                                               {0x3903, 0x3904, "Output_LB12"},
                                                               {0x3115, 0x3905, ""},
                                                               {0x6301, 0x6401, "EQ_HP Output_HP"}};
        QTest::newRow("Easy") << "easy"
                              << QList<LevelRow>{{0x2501, 0x2601, "Input_BT"},
                                                 {0x3901, 0x3902, "Mixer_PB12"},
                                                 {0x3903, 0x3904, "Mixer_PB34"},
                                                 {0x3115, 0x3215, "Loopback_LB12"},
                                                 {0x3315, 0x3415, "Output_HP"},
                                                 {0x3515, 0x3615, "Output_OTGOUT"},
                                                 {0x3715, 0x440E, ""}};
        QTest::newRow("Live") << "live"
                              << QList<LevelRow>{
                                     {0x2201, 0, "Ducking EQ_IN2 Input_IN2"},
                                     {0x2701, 0x2801, "Input_OTGIN Mixer_OTGIN"},
                                     {0x3911, 0x3912, "Mixer_PB910"},
                                     {0x3115, 0x3215, "Loopback_LB12 Loopback_LB34 Loopback_LB56 Loopback_LB78"},
                                     {0x440D, 0, "Effect_Integration"},
                                     {0x440E, 0, "Effect_Integration Mixer_FX"},
                                     {0x4609, 0, "Compressor"},
                                     {0x6101, 0x6201, "Output_OTGOUT"}};
        QTest::newRow("Pro") << "pro"
                             << QList<LevelRow>{
                                    {0x2301, 0x2401, "Input_AUX Mixer_AUX"}, {0x3907, 0x3908, "Mixer_PB78"},
                                    {0x9B0B, 0, "EQ_IN1 Mixer_IN12"},        {0x9B0C, 0, "EQ_IN2 Mixer_IN12"},
                                    {0xAB0B, 0xAB0C, "EQ_HP Output_HP"},     {0x440E, 0x3909, ""}};
    }

    void levelsReachTheirMetersAndNoOthers() {
        QFETCH(QString, mode);
        QFETCH(QList<LevelRow>, rows);
        Q91Program program(mode, {{"Q91/PageID", mode == u"easy" ? 4 : 3}});
        program.start();
        for (const LevelRow& row : std::as_const(rows)) {
            const QMap<QString, int> left = movedBy(program.window(), row.leftId);
            QCOMPARE(left.keys().join(' '), row.owners);
            // A frame without a partner, such as the one for a single microphone, has no right
            // side to compare.
            if (row.rightId == 0)
                continue;
            const QMap<QString, int> right = movedBy(program.window(), row.rightId);
            QCOMPARE(right.keys(), left.keys());
            // Both frames move the same owners, so only the order of the bars tells the sides
            // apart. A swap of left and right would pass the comparison of names and fail here.
            for (const QString& owner : left.keys())
                QVERIFY2(left[owner] < right[owner], qPrintable(owner));
        }
    }

    void aLoopbackShowsTheLevelsOfItsSource() {
        Q91Program program("live");
        program.start();
        const QString strip = "PageLive/Loopback_LB34";
        // Returns "L", "R", "LR" or nothing for the bars that the frame moved. The level is in
        // tenths, so -200 has to appear as a target of -20.
        const auto sidesMovedBy = [&](quint16 id) {
            const auto target = [&](const char* side) {
                return program.part<LevelMeter>(strip + "/widgetLinkedMeter" + side).bar().target();
            };
            program.report(id, -400);
            program.report(id, -200);
            const QString sides = QString(target("Left") == -20 ? "L" : "") + (target("Right") == -20 ? "R" : "");
            // Brings the bars down again, so that the next case does not find a bar still at -20
            // and count it as moved.
            program.report(id, -400);
            return sides;
        };
        // A pair of inputs gives one side to each frame, while a single input drives both sides
        // from its own frame. With FX as the source the strip follows 0x440E, and 0x3115, which
        // moves this strip in the Live table above, must leave it still.
        const std::tuple<const char*, quint16, const char*> cases[] = {
            {"IN 1+2", 0x2201, "R"}, {"IN 1+2", 0x2101, "L"}, {"IN 2", 0x2201, "LR"},        {"IN 2", 0x2101, ""},
            {"BT", 0x2601, "R"},     {"Mix E", 0x3B15, "L"},  {"Playback 5/6", 0x3906, "R"}, {"FX", 0x440E, "LR"},
            {"FX", 0x440D, ""},      {"FX", 0x3115, ""}};
        for (const auto& [source, id, sides] : cases) {
            program.chooseSource(strip, source);
            // The source stands in both texts so that a failure tells which case it was.
            QCOMPARE(source + (' ' + sidesMovedBy(id)), source + (' ' + QString(sides)));
        }
    }

    void valuesAreStoredAndNotEchoed_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QList<ValueRow>>("rows");
        // The stored text is often not the number received: 62 becomes -9.5, 45 becomes a ratio of
        // 4.5 and 3 becomes MicHP. A type number without a name, such as 9 for the reverb, is
        // stored as Bypass.
        QTest::newRow("Live") << "live"
                              << QList<ValueRow>{{0x2102, 3, "Input_IN1", "MIC", "MicHP"},
                                                 {0x2102, 0, "Input_IN1", "MIC", "Mic1"},
                                                 {0x2203, 1, "Input_IN2", "48V", "1"},
                                                 {0x2304, 62, "Input_AUX", "GAIN", "-9.5"},
                                                 {0x2505, 7, "Input_BT", "MUTE", "1"},
                                                 {0x4403, -12, "Effect_Integration", "AuxLevel", "-12"},
                                                 {0x4407, 30, "Effect_Integration", "NoiseReductionType", "NC2"},
                                                 {0x440B, 4, "Effect_Integration", "ReverbType", "HALL"},
                                                 {0x440B, 9, "Effect_Integration", "ReverbType", "Bypass"},
                                                 {0x4603, 45, "Compressor", "Ratio", "4.5"},
                                                 {0x6203, 0, "Output_OTGOUT", "GAIN", "-89"},
                                                 {0x6303, 99, "Output_HP", "GAIN", "-50"}};
        QTest::newRow("Mobile") << "mobile"
                                << QList<ValueRow>{{0x5103, -7, "Output_LB12", "GAIN", "-7"},
                                                   {0x5304, 1, "Input_PB12", "MUTE", "1"},
                                                   {0x440B, 2, "Effect_Reverb", "ReverbType", "STUDIO"}};
        // One frame may feed two groups: 0x6403 sets the gain of Output_HP and the output gain of
        // EQ_HP. Here 90 is taken off, so 99 is stored as 9 and 0 as -90, whereas in Live 99 from
        // 0x6303 is stored as -50.
        QTest::newRow("Pro") << "pro"
                             << QList<ValueRow>{{0x270A, 1, "Input_OTGIN", "ANTI", "1"},
                                                {0x6403, 99, "Output_HP", "GAIN", "9"},
                                                {0x6403, 0, "EQ_HP", "GainOutput", "-90"},
                                                {0x9B10, 1, "EQ_IN2", "Switch", "1"}};
    }

    void valuesAreStoredAndNotEchoed() {
        QFETCH(QString, mode);
        QFETCH(QList<ValueRow>, rows);
        Q91Program program(mode);
        program.start();
        for (const ValueRow& row : std::as_const(rows)) {
            // report() returns the commands that the program sent in reply. Any entry would mean
            // that the device's own value was sent back to it.
            QCOMPARE(program.report(row.id, row.value), QStringList{});
            QCOMPARE(row.key + (' ' + Q91Program::stored(row.group, row.key)), row.key + (' ' + QString(row.stored)));
        }
    }

    void bandFramesReachTheirEqualiser() {
        Q91Program program("pro");
        program.start();
        // The first five ids describe band 3 of EQ_IN2. Gains come in tenths and Q in
        // ten-thousandths, so -35 is -3.5 and 12500 is 1.25, while 220 is the frequency as it
        // stands.
        const std::pair<quint16, qint32> frames[] = {{0x9306, 0},     {0x9307, 1},  {0x9308, -35}, {0x9309, 220},
                                                     {0x930A, 12500}, {0xAA03, 60}, {0xAA08, -90}};
        for (const auto& [id, value] : frames)
            QCOMPARE(program.report(id, value), QStringList{});

        const auto band = [&](const QString& equalizer, int number) {
            // Bands are counted from 1 and the list from 0.
            return program.part(equalizer).findChild<EqualizerPanelS1M1*>()->getEqualizerData().at(number - 1);
        };
        const EqWidgetItemData third = band("EQ_IN2", 3);
        // The device's type 1 is the panel's "0": the panel counts one lower.
        QCOMPARE(third.type, "0");
        QCOMPARE((QList{third.gain, third.frequency, third.q}), (QList{-3.5F, 220.0F, 1.25F}));
        // The same band of the other input must be untouched, which shows that the id selects the
        // equaliser as well as the band.
        QCOMPARE(band("EQ_IN1", 3).gain, 0);
        // The gain is 60 tenths. The later frame 0xAA08 with -90 must not end up in it.
        QCOMPARE(band("EQ_HP", 10).gain, 6);

        // What the band's column cannot show is held to it or left out; the device's 0 is the empty type.
        QStringList types;
        // The type is read after each frame, so the order matters. The gain frame leaves "0", 4
        // gives "3", 101 is left out so that "3" stays, and 0 gives the empty text.
        for (const auto& [id, value] : {std::pair(0xA103, 880), {0xA102, 4}, {0xA102, 101}, {0xA102, 0}}) {
            QCOMPARE(program.report(quint16(id), value), QStringList{});
            types.append(band("EQ_HP", 1).type);
        }
        // 880 tenths would be 88 dB, which is held to the dial's 12.
        QCOMPARE(band("EQ_HP", 1).gain, 12);
        QCOMPARE(types, QStringList({"0", "3", "3", ""}));
    }

    void aDamagedBandReachesTheDeviceAsItsDialShowsIt() {
        Q91Program program("pro");
        program.start();
        // An expected message that does not appear fails the test, so this also demands the
        // warning. It has to be announced before the import that causes it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignored 1 unusable lines.*line 4"));
        const QStringList notice = importFilters(
            program, "Preamp: 0 dB\nFilter 1: ON PK Fc 1000000 Hz Gain -300 dB Q 0.0001\n"
                     "Filter 2: ON PK Fc 100 Hz Gain 88 dB Q 1\nFilter 3: ON LS Fc 100 Hz Gain 9.1 dB Q 1\n");
        QCOMPARE(notice, (QStringList{"File imported in part", "Line 4 could not be used.",
                                      "Band 1: gain held to -12 dB", "Band 1: frequency held to 22000 Hz",
                                      "Band 1: Q held to 0.1", "Band 2: gain held to +12 dB"}));
        const QStringList sent = program.settle();
        // The commands carry the held values: -12 dB goes out as -120, a Q of 0.1 as 1000 and a Q
        // of 1 as 10000.
        QCOMPARE(withIds(sent, "A[12]0[345]"),
                 (QStringList{"A103=-120", "A104=22000", "A105=1000", "A203=120", "A204=100", "A205=10000"}));
        // The band whose line was dropped is still sent, with a gain of 0, 632 Hz and a Q of
        // 0.707, so nothing of an earlier setting remains in it.
        QCOMPARE(withIds(sent, "A30[2345]"), (QStringList{"A302=1", "A303=0", "A304=632", "A305=7070"}));
        // The fields are type, gain, frequency, Q and switch. The gain is stored as held, 12, and
        // not as the 88 of the file.
        QCOMPARE(Q91Program::stored("EQ_HP", "Eq@2"), "0|12|100|1|1");

        // A frequency that is no number keeps the one that the band has, and the interface its own.
        WorkspaceSubject::mInstance.store()->setValue("EQ_HP", "Eq@2", "0|88|nan|0.7|1");
        // The pattern would also match A204. Its absence shows that no frequency is sent for this
        // band, while the gain is held to 12 dB again and Q goes out as stored.
        QCOMPARE(withIds(program.reopenWorkspace(), "A20[345]"), (QStringList{"A203=120", "A205=7000"}));
    }

    /// Filter files as they are published and edited: a band rounded to Q 0.00 arrives at the dial's least Q, and a
    /// file whose pre-gain cannot be read sends nothing, where its boosts would go out without their headroom. A band
    /// is named by its number, a line that could not be used is counted, and a file of which no band can be used, or
    /// that lacks its "Preamp:" line, sends nothing.
    void filterFilesReachTheDeviceAsTheirAuthorsMeantThem_data() {
        // The ids column is a pattern for the commands to compare. Four dots let any id through,
        // so together with an empty list they demand that nothing at all is sent.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("notice");
        QTest::addColumn<QString>("warning");
        const QByteArray boosts =
            "Filter 1: ON PK Fc 100 Hz Gain 6.7 dB Q 1\nFilter 2: ON PK Fc 3000 Hz Gain 5.5 dB Q 2\n";
        const auto refused = [](int line) {
            return QStringList{"File not imported", QString("Its pre-gain on line %1 is no number.").arg(line),
                               "Nothing was changed."};
        };
        const char* unreadable = "pre-gain .* is no number";
        // A pre-gain of -3.3 goes out as -4: rounded to -3 it would leave less headroom than the
        // file asks for. Band 2 also has a Q of 0.00, but it is off and gets no line in the
        // notice.
        QTest::newRow("Q rounded to 0.00")
            << QByteArray(
                   "Preamp: -3.3 dB\nFilter 1: ON LSC Fc 105 Hz Gain 2.5 dB Q 0.70\n"
                   "Filter 2: OFF PK Fc 0 Hz Gain 0.0 dB Q 0.00\nFilter 3: ON PK Fc 1237 Hz Gain -3.7 dB Q 0.00\n")
            << "A30[1-5]|AB14" << QStringList{"A302=1", "A303=-37", "A304=1237", "A305=1000", "A301=1", "AB14=-4"}
            << QStringList{"File imported in part", "Band 3: Q held to 0.1"} << "";
        QTest::newRow("pre-gain with a decimal comma")
            << "Preamp: -6,3 dB\n" + boosts << "...." << QStringList{} << refused(1) << unreadable;
        QTest::newRow("pre-gain not a number")
            << "Preamp: nan dB\n" + boosts << "...." << QStringList{} << refused(1) << unreadable;
        QTest::newRow("pre-gain a word") << "Preamp: quiet dB\n" + boosts << "...." << QStringList{} << refused(1)
                                         << unreadable;
        QTest::newRow("pre-gain with a decimal comma among commas")
            << QByteArray("EQFilterParameters\nPreGain,-6,3\n1,1,0,100,6.7,0.7\n2,1,0,200,5.5,1\n") << "...."
            << QStringList{} << refused(2) << unreadable;
        QTest::newRow("band with a decimal comma among commas")
            << QByteArray("EQFilterParameters\nPreGain,-6\n1,1,0,100,6,7,0.7\n2,1,0,200,5.5,1\n") << "A[12]0[1-5]|AB14"
            << QStringList{"A102=1",  "A103=0",   "A104=632",   "A105=7070", "A101=0", "A202=1",
                           "A203=55", "A204=200", "A205=10000", "A201=1",    "AB14=-6"}
            << QStringList{"File imported in part", "Line 3 could not be used."} << "ignored 1 unusable lines.*line 3";
        // Bands 11 and 12 count as unusable lines and are named as well. Band 2, which the file
        // does not mention, is sent with defaults and switched off.
        QTest::newRow("bands it lacks")
            << QByteArray("Preamp: -3 dB\nFilter 1: ON PK Fc 100 Hz Gain 2 dB Q 1\n"
                          "Filter 11: ON PK Fc 1000 Hz Gain 6 dB Q 1\nFilter 12: ON PK Fc 2000 Hz Gain 1 dB Q 1\n")
            << "A[12]0[1-5]|AB.." << QStringList{"A102=1", "A103=20",  "A104=100",  "A105=10000", "A101=1", "A202=1",
                                                 "A203=0", "A204=632", "A205=7070", "A201=0",     "AB14=-3"}
            << QStringList{"File imported in part", "2 lines could not be used, from line 3.",
                           "This equaliser has no bands 11, 12."}
            << "ignored 2 unusable lines.*line 3";
        // 010 must mean band 10, whose ids begin with AA. Read as an octal number it would be 8.
        QTest::newRow("bands named with a leading zero")
            << QByteArray("Preamp: -2 dB\nFilter 01: ON PK Fc 100 Hz Gain 2 dB Q 1\n"
                          "Filter 09: ON PK Fc 9000 Hz Gain 1 dB Q 1\nFilter 010: ON PK Fc 10000 Hz Gain -1 dB Q 1\n")
            << "A[19A]0[1-5]|AB14"
            << QStringList{"A102=1",     "A103=20",    "A104=100",   "A105=10000", "A101=1", "A902=1",
                           "A903=10",    "A904=9000",  "A905=10000", "A901=1",     "AA02=1", "AA03=-10",
                           "AA04=10000", "AA05=10000", "AA01=1",     "AB14=-2"}
            << QStringList{} << "";
        // Any run of white space separates two fields.
        QTest::newRow("a tab and several blanks")
            << QByteArray("Preamp:\t-4.0 dB\nFilter 1:  ON  PK Fc 100 Hz\tGain 6.7 dB Q 1\n") << "A10[1-5]|AB14"
            << QStringList{"A102=1", "A103=67", "A104=100", "A105=10000", "A101=1", "AB14=-4"} << QStringList{} << "";
        QByteArray noTypeOfOurs = "Preamp: -9.0 dB\n";
        QByteArray noPreamp;
        for (int band = 1; band <= 10; ++band) {
            noTypeOfOurs += QString("Filter %1: ON LS Fc %1000 Hz Gain 3 dB Q 1\n").arg(band).toUtf8();
            noPreamp += QString("Filter %1: ON PK Fc %1000 Hz Gain 3 dB Q 1\n").arg(band).toUtf8();
        }
        QTest::newRow("no band of ours") << noTypeOfOurs << "...." << QStringList{}
                                         << QStringList{"File not imported",
                                                        "It holds no band that this equaliser can use.",
                                                        "10 lines could not be used, from line 2.",
                                                        "Nothing was changed."}
                                         << "has no usable band";
        QTest::newRow("no Preamp line") << noPreamp << "...." << QStringList{}
                                        << QStringList{"File not imported", "It has no \"Preamp:\" line.",
                                                       "Nothing was changed."}
                                        << "no Preamp line";
    }

    void filterFilesReachTheDeviceAsTheirAuthorsMeantThem() {
        QFETCH(QByteArray, content);
        QFETCH(QString, ids);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, notice);
        QFETCH(QString, warning);
        Q91Program program("pro");
        program.start();
        // Without this condition an empty pattern would be announced and would match any warning,
        // even for the files that must import without one.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        const QStringList shown = importFilters(program, content);
        // Compares the order too. Within a band the switch follows the other four values, so a
        // band is complete when it is switched on, and the pre-gain comes last.
        QCOMPARE(withIds(program.settle(), ids), sent);
        // A file used in full is expected to give an empty list, that is, no notice.
        QCOMPARE(shown, notice);
    }

    void aGainReachesTheActivePageOnly() {
        Q91Program program("live");
        program.start();
        // Read before the report, so the check does not depend on what the default gain is. The
        // strips on both pages share a name and differ only by their page.
        const float proGain = program.value("PageProf/Input_IN1/widgetDial");
        QCOMPARE(program.report(0x2104, 40), QStringList{});
        QCOMPARE(program.value("PageLive/Input_IN1/widgetDial"), 40);
        QCOMPARE(Q91Program::stored("Input_IN1", "GAIN"), "40");
        QCOMPARE(program.value("PageProf/Input_IN1/widgetDial"), proGain);
    }

    void availabilityCoversTheStripsOfEveryPage() {
        Q91Program program("live");
        program.start();
        // Lists a strip once for each cover, so a strip that exists on three pages appears three
        // times. The covers are asked with isHidden(), which is about the widget itself, where
        // isVisible() would miss those on pages that are not open.
        const auto covered = [&] {
            QStringList strips;
            for (const QWidget* cover : program.window().findChildren<QWidget*>("widgetOverlay")) {
                if (!cover->isHidden())
                    strips.append(ownerOf(cover));
            }
            strips.sort();
            return strips;
        };
        QCOMPARE(covered(), QStringList{});
        program.report(0x6206, 0);
        // One frame decides about both directions of the OTG connection, on all three pages that
        // have these strips.
        QCOMPARE(covered(), QStringList(3, "Input_OTGIN") + QStringList(3, "Output_OTGOUT"));
        // Uncovers them again first, so that the covers found next belong to the Bluetooth report
        // alone.
        program.report(0x6206, 1);
        program.report(0x2506, 0);
        QCOMPARE(covered(), QStringList(3, "Input_BT"));
    }

    void switchesShowInThePopUpAndOnEveryStrip() {
        Q91Program program("live");
        program.start();
        // On comes first and off second, so both directions of the change are seen and a state
        // that merely happened to be the default cannot pass.
        for (const bool on : {true, false}) {
            // 0x4601 carries the bypass, the opposite of the switch, and so gets the negated
            // value. The pop-up's switch must then show on, and the two bypass buttons off.
            QCOMPARE(program.report(0x4601, !on) + program.report(0x4307, on) + program.report(0x9B0F, on),
                     QStringList{});
            QCOMPARE(program.button("Compressor", "Switch").isChecked(), on);
            QCOMPARE(program.button("Effect_Compressor", "compressBypass").isChecked(), !on);
            QCOMPARE(program.button("Effect_Integration", "compressBypass").isChecked(), !on);
            // The Live page is open, yet the strips checked here are on the Mobile and Pro pages,
            // which must follow while they are hidden.
            QCOMPARE(program.isLit("PageMble/Input_IN2", "DUCKING"), on);
            QCOMPARE(program.isLit("PageProf/Input_IN1", "EQ"), on);
            // The equaliser frame belongs to IN1, so the light of IN2 must stay off in both
            // rounds.
            QVERIFY(!program.isLit("PageProf/Input_IN2", "EQ"));
        }
    }

    void aBalanceResendsTheMixesOnTheLivePageOnly() {
        Q91Program program("live");
        program.start();
        // On the Live page the balance changes what goes into the mixes, so commands with ids
        // starting with 3 must follow. On the Pro page the same id must cause no command at all.
        QVERIFY(!withIds(program.report(0x210B, 150), "3...").isEmpty());
        program.switchMode(SimulationSetup::Pro);
        QCOMPARE(program.report(0x210B, 20), QStringList{});
    }

    void aReportForAPageThatIsNotOpenIsNotStored() {
        Q91Program program("live");
        program.start();
        program.switchMode(SimulationSetup::Pro);
        program.report(0x210B, 20); // a balance, for the Live strip
        // An empty text means that nothing is stored under the key. The value was 20, so any trace
        // of it would show.
        QCOMPARE(Q91Program::stored("Input_IN1", "Balance"), "");
        // The reverse case: now the Live page is open and the report is one that belongs to the
        // Pro strip.
        program.switchMode(SimulationSetup::Live);
        program.report(0x210A, 1); // a phase, for the Pro strip
        QCOMPARE(Q91Program::stored("Input_IN1", "ANTI"), "");
    }

    void theDevicesOwnSettingsShowWhenTheWindowOpens() {
        Q91Program program("pro");
        program.start();
        // Sent while the settings are still closed, so the values must be kept until there is a
        // page to show them. Two ids are reported twice, and the later value has to replace the
        // earlier one.
        for (const auto& [id, value] : {std::pair{0x1104, 2}, {0x1104, 3}, {0x111C, 2}, {0x111C, 0}, {0x1201, 7}})
            QCOMPARE(program.report(id, value), QStringList{});
        program.openSettings(1);
        const QList<QComboBox*> boxes = program.part("SettingsDevice").findChildren<QComboBox*>();
        QCOMPARE(boxes[0]->currentText() + ' ' + boxes[2]->currentText(), "Bright Discharge");
        // The 7 reported with 0x1201 is shown as the hardware version V0.07.
        QCOMPARE(Children::texts(program.part("SettingsAbout"), {"labelModel", "labelHard"}), "Q91|V0.07");
    }
};

QCC_TEST_MAIN(tst_Q91Frames)
#include "tst_Q91Frames.moc"
