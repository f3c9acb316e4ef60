/*
 * Checks how a field lays out its strips in a scroll area, hides and restores them by channel
 * name, keeps the shown names in a workspace and counts solos. Layout tests give bare strips known
 * minimum sizes and compare exact pixels; storage tests plant values, load, and look at the strips
 * and at the stored text. A strip speaks to its field through attributeChanged, and Triples
 * records what the field says in turn. Strips handed to a field are declared after it, so they are
 * destroyed first and the field has to cope with that.
 */
#include "FieldEffectS1M1.h"
#include "FieldInputS1M1.h"
#include "FieldLoopbackS1M1.h"
#include "FieldOriginS1M1.h"
#include "FieldOriginS1M2.h"
#include "FieldOriginS2M1.h"
#include "FieldOutputS1M1.h"
#include "FieldUse.h"
#include "GlobalFont.h"
#include "InputS1M3.h"
#include "TestMain.h"
#include "TestWorkspace.h"
#include "Triples.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

using namespace FieldUse;

namespace {

/// A strip that says only when it is asked to send.
template <typename Base>
class Blank : public Base {
public:
    // Each Blank has the object name "Strip" beside its own channel name, so a recorded signal
    // shows which of the two was used. The field scales from the minimum size: 100 by 200 in a row
    // 276 high becomes 138 by 276.
    explicit Blank(const QString& channelName, QSize minimum = {100, 200}) : Base(nullptr, "Strip") {
        this->setChannelName(channelName);
        this->setMinimumSize(minimum);
    }

    void updateAttribute() override { this->announce("Enabled", flagText(this->isWidgetEnable())); }
};

QWidget* row(const FieldBase& field) {
    return field.findChild<QScrollArea*>()->widget();
}

QLabel* title(const FieldBase& field) {
    return field.findChild<QLabel*>("labelTitle");
}

/// The field's title after each of three languages.
template <typename Field>
QStringList titles(Field&& field) {
    QStringList texts;
    for (const char* language : {"English", "Chinese", "Latin"}) {
        // "Latin" comes last to show that an unknown language leaves the title as it was, here the
        // Chinese one.
        field.AppSettingsChanged({}, "Language", language);
        // A language's name under another attribute must not bring the English title back.
        field.AppSettingsChanged({}, "ScaleFactor", "English");
        texts << title(field)->text();
    }
    return texts;
}

} // namespace

class FieldsTest : public QObject {
    Q_OBJECT

private slots:
    void scalesStripsUnderATitle();
    void scalesStripsWithoutATitle();
    void scalesStripsInAColumn();
    void compactStripsKeepTheirOwnValues();
    void scrollsItsBackgroundWithTheRow();
    void hidesAndRestoresByChannelName();
    void keepsTheVisibleListInTheWorkspace();
    void showsEverythingWithoutThePlusBox();
    void countsSolos();
    // QtTest pairs this with the test of the same name by the suffix _data and runs that test once
    // for each row.
    void aLoadCountsTheSolosThatTheStripsHold_data();
    void aLoadCountsTheSolosThatTheStripsHold();
    void titlesFollowTheLanguage();
    void outlivesItsStrips();
};

// Of the field's 300 pixels the strips get 276. A strip is enlarged to that in proportion but not
// shrunk: 100 by 200 grows by 1.38 to 138 wide, while 50 by 400 would need 0.69 and keeps its 50.
// A minimum height of 0 yields no factor, so the flat strip keeps its 30.
void FieldsTest::scalesStripsUnderATitle() {
    FieldOutputBase1 field;
    Blank<OutputBase> strip("HP");
    Blank<OutputBase> tall("Tall", {50, 400});
    Blank<OutputBase> flat("Flat", {30, 0});
    field.modifyWidgetList({&strip, &tall, &flat}).setFieldTitle("Loopback").setFont(GlobalFont::font());
    field.setAdditionVisible(false).resize(600, 300);
    field.show();
    QVERIFY(strip.isHidden());
    QCOMPARE(row(field)->width(), 7);

    field.setVisibleList({"HP", "nobody"});
    QCOMPARE(strip.geometry(), QRect(5, 1, 138, 276));
    QCOMPARE(row(field)->width(), 148);
    QCOMPARE(title(field)->width(), title(field)->fontMetrics().horizontalAdvance("Loopback"));
    QCOMPARE(field.minimumWidth(), 7 + 2 * title(field)->width());

    // The order of these names does not matter: Tall stands first, as in modifyWidgetList, ends at
    // 5 + 50 = 55, and Flat follows after a gap of 3.
    field.setVisibleList({"Flat", "Tall"});
    QCOMPARE(QList({tall.x(), tall.width(), flat.x(), flat.width()}), QList({5, 50, 58, 30}));

    tall.setMinimumWidth(70);
    // Resize asks for a new layout whatever name comes with it. Tall now ends at 75, so Flat moves
    // to 78.
    emit tall.attributeChanged("anybody", "Resize", {});
    QCOMPARE(flat.x(), 78);
}

void FieldsTest::scalesStripsWithoutATitle() {
    FieldOriginBase1 field;
    Blank<OriginBase> first("A", {60, 150});
    Blank<OriginBase> second("B", {60, 150});
    field.modifyWidgetList({&first, &second}).setVisibleList({"B", "A"}).resize(600, 200);
    field.show();
    QCOMPARE(first.geometry(), QRect(4, 1, 77, 193));
    QCOMPARE(second.x(), 83);
    QCOMPARE(field.minimumWidth(), 200);
    QVERIFY(field.findChild<QScrollArea*>()->viewport()->height() > first.geometry().bottom());
}

// In a column the width is given and the height follows. 282 / 100 turns a height of 40 into
// 112.8, cut to 112; a strip 400 wide is not shrunk and stays 30 high. The second starts at 6 +
// 112 + 3 = 121, and the column ends at 121 + 30 + 6 = 157.
void FieldsTest::scalesStripsInAColumn() {
    FieldOriginS2M1 field;
    Blank<OriginBase> narrow("A", {100, 40});
    Blank<OriginBase> wide("B", {400, 30});
    field.modifyWidgetList({&narrow, &wide}).setVisibleList({"A", "B"}).resize(300, 100);
    field.show();
    QCOMPARE(narrow.geometry(), QRect(6, 6, 282, 112));
    QCOMPARE(QList({wide.y(), wide.height(), row(field)->height()}), QList({121, 30, 157}));
    QCOMPARE(row(field)->width(), 288);
    QVERIFY(plusBox(field)->isHidden());
}

void FieldsTest::compactStripsKeepTheirOwnValues() {
    TestWorkspace workspace;
    {
        const FieldOriginBase2 field;
        workspace.load();
        workspace.plant("CompactInput1", "GAIN", 7);
        workspace.plant("CompactLine", "GAIN", 9);
        workspace.load();
        // The two texts are joined, "7" and "9", not added up.
        QCOMPARE(workspace.text("CompactInput1", "GAIN") + workspace.text("CompactLine", "GAIN"), "79");
        QVERIFY(workspace.contains("CompactInput2", "GAIN") && workspace.text("CompactInput2", "GAIN") != "7");
    }
    // The field and its strips are gone by now, so a newly opened workspace must get no entry from
    // them.
    workspace.open("Another");
    QCOMPARE(workspace.entries("CompactLine"), QStringList());
}

void FieldsTest::scrollsItsBackgroundWithTheRow() {
    FieldOutputBase1 field;
    Blank<OutputBase> strip("HP");
    field.modifyWidgetList({&strip}).setVisibleList({"HP"}).setWidgetAreaColor(Qt::red).resize(200, 300);
    field.show();
    QScrollBar* bar = field.findChild<QScrollArea*>()->horizontalScrollBar();
    const auto colorAt = [&field](QPoint point) { return field.grab().toImage().pixelColor(point); };
    const auto handleColor = [&] { return colorAt(bar->mapTo(&field, QPoint(30, 1))); };
    QCOMPARE(colorAt({144, 100}), QColor(Qt::red));
    QCOMPARE(colorAt({145, 100}), Theme::band);
    QCOMPARE(handleColor(), Theme::strip);

    field.resize(100, 300);
    // A row of 148 in a field of 100 leaves 48 to scroll. At the end of the bar the coloured edge
    // has moved with the row, from 145 to 97.
    QTRY_COMPARE(bar->maximum(), 48);
    QCOMPARE(handleColor(), Theme::textOff);
    bar->setValue(48);
    QCOMPARE(colorAt({96, 100}), QColor(Qt::red));
    QCOMPARE(colorAt({97, 100}), Theme::band);

    field.setWidgetAreaVisible(false);
    QCOMPARE(colorAt({96, 100}), Theme::band);
}

void FieldsTest::hidesAndRestoresByChannelName() {
    FieldEffectBase1 field;
    Blank<EffectBase> first("NC");
    Blank<EffectBase> second("Reverb");
    field.modifyWidgetList({&first, &second}).setVisibleList({"NC", "Reverb"}).resize(600, 300);
    field.show();
    Triples triples(field);
    QVERIFY(plusBox(field)->x() >= row(field)->width());

    emit first.attributeChanged("Strip", "Hide", "1");
    emit first.attributeChanged("nc", "Hide", "1");
    QCOMPARE(triples.count(), 0);

    // Listening starts after the field has connected to the strip, and Qt calls slots in the order
    // of connection. The field therefore disables the strip and announces Visible while Hide is
    // still being delivered, and Hide itself is recorded last.
    triples.listenTo(first);
    closeStrip(first);
    QCOMPARE(triples.take(), QStringList({"Strip Enabled=0", "NC Visible=0", "NC Hide=1"}));
    QVERIFY(first.isHidden());
    QCOMPARE(second.x(), 5);
    QCOMPARE(plusBox(field)->geometry(), QRect(146, 1, 75, 276));

    restore(field, "NC");
    QCOMPARE(triples.take(), QStringList({"Strip Enabled=1", "NC Visible=1"}));
    QVERIFY(first.isVisible());
    // The restored strip takes its old place in front rather than the end, which pushes this one
    // back to 5 + 138 + 3.
    QCOMPARE(second.x(), 146);
}

void FieldsTest::keepsTheVisibleListInTheWorkspace() {
    FieldLoopbackS1M1 field;
    Blank<LoopbackBase> a("A");
    Blank<LoopbackBase> b("B, too");
    Blank<LoopbackBase> c("C");
    // The two default calls add up, so A and B are both shown at first. The comma in "B, too"
    // checks that such a name survives being stored in a list.
    field.setName("Field").modifyWidgetList({&a, &b, &c}).setVisibleListDefault({&a}).setVisibleListDefault({&b});
    Triples typed(field);
    const QSignalSpy bySignature(&field, SIGNAL(attributeChanged(QString, QString, QString)));
    TestWorkspace workspace({&field});
    // The field is not shown in this test, so isVisible() would be false for every strip;
    // isHidden() tells what the field decided.
    const auto shownAfterLoad = [&] {
        workspace.load();
        return QList({!a.isHidden(), !b.isHidden(), !c.isHidden()});
    };

    QCOMPARE(shownAfterLoad(), QList({true, true, false}));
    QCOMPARE(workspace.entries("Field"), QStringList({"Field=true", "Visible=A|B, too"}));
    QVERIFY(a.isWidgetMovable() && a.isWidgetEnable() && !c.isWidgetEnable());
    closeStrip(a);
    QCOMPARE(shownAfterLoad(), QList({false, true, false}));
    closeStrip(b);
    // An empty stored list is a choice too: the defaults do not come back.
    QCOMPARE(shownAfterLoad(), QList({false, false, false}));

    restore(field, "C");
    restore(field, "A");
    QCOMPARE(workspace.text("Field", "Visible"), "C|A");
    QCOMPARE(typed.count() + bySignature.count(), 0);

    // One name is a list of one.
    workspace.plant("Field", "Visible", "C");
    QCOMPARE(shownAfterLoad(), QList({false, false, true}));
}

// Without the plus box a hidden strip could not be brought back, so a load shows and enables the
// strip although no name is stored.
void FieldsTest::showsEverythingWithoutThePlusBox() {
    FieldOriginS1M1 field(nullptr, "FieldTop");
    Blank<OriginBase> strip("AUX");
    field.setAdditionVisible(false);
    field.modifyWidgetList({&strip});
    TestWorkspace workspace({&field});
    workspace.load();
    QCOMPARE(workspace.text("FieldTop", "Visible"), "");
    QVERIFY(!strip.isHidden() && strip.isWidgetEnable() && !strip.isWidgetMovable());
}

void FieldsTest::countsSolos() {
    FieldInputS1M1 field(nullptr, "FieldInput");
    std::array<InputS1M3, 3> strips;
    auto& [aux, bt, otg] = strips;
    aux.setName("AUX").setChannelName("AUX");
    bt.setName("BT").setChannelName("BT");
    otg.setName("OTG").setChannelName("OTG");
    field.modifyWidgetList({&aux, &bt, &otg}).setVisibleListDefault({&aux, &bt, &otg});
    Triples counts(field);
    TestWorkspace workspace({&field, &aux, &bt, &otg});
    workspace.load();
    QCOMPARE(workspace.entries("FieldInput"), QStringList({"FieldInput=true", "SoloState=0", "Visible=AUX|BT|OTG"}));

    aux.setSoloClicked(true);
    QVERIFY(otg.getMuteState());

    // The second solo tells nobody: a mute that is out of line stays so.
    otg.setMuteState(false);
    bt.setSoloClicked(true);
    QVERIFY(!otg.getMuteState());
    QCOMPARE(counts.take(),
             QStringList({"Input_All Save_SoloState=0", "Input_All Save_SoloState=1", "Input_All Save_SoloState=2"}));

    workspace.load();
    // Closing a soloed strip ends its solo, so the count goes from 2 to 1 and the others stay
    // muted until the last solo ends.
    closeStrip(aux);
    QVERIFY(otg.getMuteState());
    bt.setSoloClicked(false);
    QVERIFY(!otg.getMuteState());
    // Text that is no number counts as a solo going off, which takes the count from 0 to -1.
    emit bt.attributeChanged("BT", "Solo", "no number");
    QCOMPARE(counts.takeChanges(),
             QStringList({"Save_SoloState=2", "Save_SoloState=1", "Save_SoloState=0", "Save_SoloState=-1"}));
    QCOMPARE(workspace.text("FieldInput", "SoloState"), "-1");

    // One more than INT_MAX does not fit an int, so the new count must not come from raising the
    // stored one.
    workspace.plant("FieldInput", "SoloState", INT_MAX);
    workspace.load();
    bt.setSoloClicked(true);
    QVERIFY(workspace.value("FieldInput", "SoloState").toInt() > 0);
}

/// A count stored beside the SOLOs decides nothing: a SOLO that holds no flag keeps its button, off at a start, and
/// a hidden strip's solo is not counted.
void FieldsTest::aLoadCountsTheSolosThatTheStripsHold_data() {
    QTest::addColumn<QString>("solo");
    QTest::addColumn<int>("storedCount");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<bool>("soloed");
    QTest::newRow("no flag, counted") << "yes" << 1 << "AUX|BT|OTG" << false;
    QTest::newRow("off, counted") << "false" << 1 << "AUX|BT|OTG" << false;
    QTest::newRow("on, not counted") << "true" << 0 << "AUX|BT|OTG" << true;
    QTest::newRow("on, counted twice") << "1" << 2 << "AUX|BT|OTG" << true;
    QTest::newRow("on, counted below none") << "true" << -1 << "AUX|BT|OTG" << true;
    QTest::newRow("on and hidden, counted") << "true" << 1 << "BT|OTG" << false;
}

// In the row "on, counted twice" the file says 2 while one strip holds a solo. The first click
// lifts the other mutes at once, and the second puts them back and stores 1, not 3. The second
// round then loads what the first left: no solo and a count of 0.
void FieldsTest::aLoadCountsTheSolosThatTheStripsHold() {
    QFETCH(QString, solo);
    QFETCH(int, storedCount);
    QFETCH(QString, visible);
    QFETCH(bool, soloed);
    FieldInputS1M1 field(nullptr, "FieldInput");
    std::array<InputS1M3, 3> strips;
    auto& [aux, bt, otg] = strips;
    aux.setName("AUX").setChannelName("AUX");
    bt.setName("BT").setChannelName("BT");
    otg.setName("OTG").setChannelName("OTG");
    field.modifyWidgetList({&aux, &bt, &otg}).setVisibleListDefault({&aux, &bt, &otg});
    TestWorkspace workspace({&field, &aux, &bt, &otg});
    workspace.load();
    workspace.plant("AUX", "SOLO", solo);
    workspace.plant("FieldInput", {{"SoloState", storedCount}, {"Visible", visible.split('|')}});
    const auto othersMuted = [&strips] { return QList({strips[1].getMuteState(), strips[2].getMuteState()}); };

    for (int load = 0; load < 2; ++load) {
        workspace.load();
        QCOMPARE(othersMuted(), QList({soloed, soloed}));
        QVERIFY(!aux.getMuteState() || !aux.isWidgetEnable());
        // A load by itself does not rewrite the stored count; the first click does.
        QCOMPARE(workspace.text("FieldInput", "SoloState"), QString::number(load == 0 ? storedCount : 0));
        if (!aux.isWidgetEnable())
            return;
        // Off and on again, or on and off: nothing of the file's count is left over.
        aux.setSoloClicked(!aux.getSoloState());
        QCOMPARE(othersMuted(), QList({!soloed, !soloed}));
        QVERIFY(!aux.getMuteState());
        aux.setSoloClicked(!aux.getSoloState());
        QCOMPARE(othersMuted(), QList({soloed, soloed}));
        QCOMPARE(workspace.text("FieldInput", "SoloState"), QString::number(int(soloed)));
        if (aux.getSoloState())
            aux.setSoloClicked(false);
        soloed = false;
        storedCount = 0;
    }
}

void FieldsTest::titlesFollowTheLanguage() {
    QCOMPARE(titles(FieldInputS1M1()), QStringList({"Input", "输入", "输入"}));
    QCOMPARE(titles(FieldEffectS1M1()), QStringList({"FX", "效果", "效果"}));
    QCOMPARE(titles(FieldLoopbackS1M1()), QStringList({"Loopback", "内录", "内录"}));
    QCOMPARE(titles(FieldOutputS1M1()), QStringList({"Output", "输出", "输出"}));
    // A table without Chinese gives an empty title rather than the English one.
    QCOMPARE(titles(FieldOriginS1M2().registerLanguage({{"English", {{"FieldTitle", "Input"}}}})),
             QStringList({"Input", "", ""}));
}

void FieldsTest::outlivesItsStrips() {
    FieldOutputS1M1 field;
    Blank<OutputBase> kept("HP");
    {
        Blank<OutputBase> gone("OTG OUT");
        // One strip dies at the end of this block while the field still lists it. The layout below
        // has to leave it out, so the other stands at 5, the place of the first shown strip.
        field.modifyWidgetList({&gone, &kept}).setVisibleList({"OTG OUT", "HP"});
    }
    field.resize(600, 300);
    field.show();
    QCOMPARE(kept.x(), 5);
}

QCC_TEST_MAIN(FieldsTest)
#include "tst_Fields.moc"
