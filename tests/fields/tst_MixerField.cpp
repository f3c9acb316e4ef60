/*
 * Checks that a mixer field keeps visible strips, solos and values apart for each mix, and that it
 * copes with new, damaged or hand-edited workspaces. A Page holds a field, three strips, two
 * recorders and a workspace that saves and loads them all. The tests act on strips and tabs, then
 * compare the stored keys, the reports of the field, and the mixes in which the microphone strip
 * is still heard. Several tests plant a value between two loads: the first load sets up the
 * workspace and the second reads what was planted.
 */
#include "FieldMixerS1M1.h"
#include "FieldUse.h"
#include "GlobalFont.h"
#include "IniText.h"
#include "MixerS1M2.h"
#include "MixerS1M3.h"
#include "TestMain.h"
#include "TestWorkspace.h"
#include "Triples.h"

#include <QLabel>

using namespace FieldUse;

namespace {

/// A mixer with three strips, which Mix A and Mix B show at first and Mix C does not.
struct Page {
    Page() {
        field.setName("FieldMixer");
        field.modifyMixerList({{"MixA", "Mix A", Qt::gray, Qt::white, Qt::green},
                               {"MixB", "Mix B", Qt::gray, Qt::white, Qt::blue},
                               {"MixC", "Mix C", Qt::gray, Qt::white, Qt::yellow}});
        field.setWidgetAreaVisible(false).setFont(GlobalFont::font()).resize(800, 300);
        in.setBalanceR(200, false).setName("Mixer_IN12").setChannelName("IN");
        aux.setName("Mixer_AUX").setChannelName("AUX");
        otg.setName("Mixer_OTGIN").setChannelName("OTG IN");
        field.modifyWidgetList({&in, &aux, &otg});
        // The second call for a mix adds to the first one's strips, so the default is IN, AUX and
        // OTG IN. MixZ gets a default too, although the field has no such mix;
        // survivesAnUnknownMix() relies on that.
        for (const char* mix : {"MixA", "MixB", "MixZ"})
            field.setVisibleListDefault(mix, {&in, &aux}).setVisibleListDefault(mix, {&otg});
        field.show();
    }

    // Tabs are labels whose object name is the mix's key, such as "MixA", not the text "Mix A".
    // The title label is found in the same way.
    QLabel* tab(const QString& mix) const { return field.findChild<QLabel*>(mix); }
    QColor tabColor(const QString& mix) const { return tab(mix)->palette().color(QPalette::WindowText); }
    void pick(const QString& mix) const { QTest::mouseClick(tab(mix), Qt::LeftButton); }
    QString stored(const QString& key) const { return workspace.text("FieldMixer", key); }

    /// The mixes in which the microphones are heard, by what their strip last sent.
    QStringList mixesWithMicrophones() {
        for (const QString& change : microphones.takeChanges().filter("_GainMLCL"))
            heard[change.left(4)] = !change.endsWith("=0");
        return heard.keys(true);
    }

    // Members are destroyed in reverse order: the workspace and the recorders, which refer to the
    // field and the strips, go first, then the strips, then the field.
    FieldMixerS1M1 field;
    MixerS1M3 in;
    MixerS1M2 aux;
    MixerS1M2 otg;
    Triples triples{field};
    Triples microphones{in};
    QMap<QString, bool> heard;
    TestWorkspace workspace{{&field, &in, &aux, &otg}};
};

} // namespace

class MixerFieldTest : public QObject {
    Q_OBJECT

private slots:
    void startsANewWorkspaceOnTheFirstMix();
    void eachMixHasItsOwnStrips();
    void eachMixHasItsOwnSolos();
    void aLoadCountsEachMixsSolosFromItsStrips_data();
    void aLoadCountsEachMixsSolosFromItsStrips();
    void aBalanceRespectsWhatChangedSinceTheLoad();
    void aValueBeingTypedStaysInItsMix();
    void survivesAnUnknownMix();
    void aListThatNamesNoStripIsNone_data();
    void aListThatNamesNoStripIsNone();
    void aChangeAfterAListThatIsNoneStartsFromWhatIsShown();
    void tabsShowPointerAndSelection();
};

void MixerFieldTest::startsANewWorkspaceOnTheFirstMix() {
    Page page;
    page.workspace.load();
    QCOMPARE(page.workspace.entries("FieldMixer"),
             QStringList({"FieldMixer=true", "MixA_SoloState=0", "MixA_Visible=IN|AUX|OTG IN", "MixB_SoloState=0",
                          "MixB_Visible=IN|AUX|OTG IN", "MixC_SoloState=0", "MixC_Visible=", "Mixer=MixA"}));
    QCOMPARE(page.triples.take(), QStringList({"Mixer_All Save_Mixer=MixA", "Mixer_All Save_MixA_SoloState=0",
                                               "Mixer_All Save_MixB_SoloState=0", "Mixer_All Save_MixC_SoloState=0"}));
    // The list that a strip is given has a bar at both ends as well as between the names, so an
    // empty one is a single bar. The stored form in the workspace has no outer bars.
    QCOMPARE(page.aux.getOriginVisibleList("MixB"), "|IN|AUX|OTG IN|");
    QCOMPARE(page.aux.getOriginVisibleList("MixC"), "|");
    QCOMPARE(page.mixesWithMicrophones(), QStringList({"MixA", "MixB"}));
}

void MixerFieldTest::eachMixHasItsOwnStrips() {
    Page page;
    page.workspace.load();
    // Drops the reports of the load, so that later comparisons see just what the user's steps
    // cause.
    page.triples.take();

    closeStrip(page.in);
    // Picking the mix already on show reports nothing: the next comparison of the field's reports
    // holds the change to MixB alone.
    page.pick("MixA");
    QCOMPARE(page.mixesWithMicrophones(), QStringList({"MixB"}));
    page.pick("MixB");
    QCOMPARE(page.triples.take(), QStringList({"Mixer_All Save_Mixer=MixB"}));
    // The call of mixesWithMicrophones() above emptied this recorder, so the count covers the
    // change of mix: showing another mix sends nothing to the device.
    QCOMPARE(page.microphones.count(), 0);
    QVERIFY(page.in.isVisible() && page.in.isWidgetEnable());
    QCOMPARE(page.stored("MixA_Visible"), "AUX|OTG IN");
    QCOMPARE(page.stored("MixB_Visible"), "IN|AUX|OTG IN");

    // A second load reads back what was stored: MixB stays the current mix, and the strip closed
    // in MixA stays hidden there.
    page.workspace.load();
    QCOMPARE(page.stored("Mixer"), "MixB");
    QCOMPARE(page.mixesWithMicrophones(), QStringList({"MixB"}));
    page.pick("MixA");
    QVERIFY(page.in.isHidden() && page.otg.isVisible());
}

void MixerFieldTest::eachMixHasItsOwnSolos() {
    Page page;
    page.workspace.load();
    page.triples.take();

    // AUX is soloed in MixA, the mix on show, which mutes the microphones there and leaves MixB as
    // it was.
    page.aux.setSoloClicked(true);
    QCOMPARE(page.mixesWithMicrophones(), QStringList({"MixB"}));
    page.pick("MixB");
    QVERIFY(!page.in.getMuteState() && !page.aux.getSoloState());
    page.pick("MixA");
    QVERIFY(page.in.getMuteState() && page.aux.getSoloState());

    // A hidden strip's solo does not count, so closing AUX makes the microphones heard in MixA
    // again. Restoring the strip brings its solo back, hence the stored counts 1, 0 and 1.
    closeStrip(page.aux);
    QCOMPARE(page.mixesWithMicrophones(), QStringList({"MixA", "MixB"}));
    restore(page.field, "AUX");
    QCOMPARE(page.mixesWithMicrophones(), QStringList({"MixB"}));
    QCOMPARE(page.triples.takeChanges().filter("Solo"),
             QStringList({"Save_MixA_SoloState=1", "Save_MixA_SoloState=0", "Save_MixA_SoloState=1"}));
    // The two stored texts are joined: "1" for MixA and "0" for MixB.
    QCOMPARE(page.stored("MixA_SoloState") + page.stored("MixB_SoloState"), "10");
}

/// In the mix on show and in those that the strips send from the workspace alike, a count stored beside the SOLOs
/// decides nothing.
void MixerFieldTest::aLoadCountsEachMixsSolosFromItsStrips_data() {
    QTest::addColumn<QString>("mix");
    QTest::addColumn<QString>("solo");
    QTest::addColumn<int>("storedCount");
    QTest::addColumn<QStringList>("heard");
    for (const char* mix : {"MixA", "MixB"}) {
        const QStringList both{"MixA", "MixB"};
        const QStringList other{mix == QStringLiteral("MixA") ? "MixB" : "MixA"};
        // "abc" is not a flag and reads as off, so the microphones stay heard in both mixes in
        // spite of the stored count of 1.
        QTest::addRow("%s: no flag, counted", mix) << mix << "abc" << 1 << both;
        QTest::addRow("%s: off, counted", mix) << mix << "false" << 1 << both;
        // Here the solo is on but the stored count is 0; the microphones must still be silent in
        // this mix and heard in the other one.
        QTest::addRow("%s: on, not counted", mix) << mix << "true" << 0 << other;
    }
}

void MixerFieldTest::aLoadCountsEachMixsSolosFromItsStrips() {
    QFETCH(QString, mix);
    QFETCH(QString, solo);
    QFETCH(int, storedCount);
    Page page;
    page.workspace.load();
    page.workspace.plant("Mixer_AUX", mix + "_SOLO", solo);
    page.workspace.plant("FieldMixer", mix + "_SoloState", storedCount);
    page.workspace.load();
    QTEST(page.mixesWithMicrophones(), "heard");

    // The mix, shown, mutes what its strips' SOLOs say, and turning its solo off and on leaves no count behind.
    page.pick(mix);
    // IN has no solo of its own, so it is muted exactly when AUX is soloed.
    QCOMPARE(page.in.getMuteState(), page.aux.getSoloState());
    // Two toggles end where they began. Had the planted 1 been taken as a count with the solo off,
    // these would lead to 2 and back to 1, and IN would stay muted.
    page.aux.setSoloClicked(!page.aux.getSoloState());
    page.aux.setSoloClicked(!page.aux.getSoloState());
    QCOMPARE(page.in.getMuteState(), page.aux.getSoloState());
    QCOMPARE(page.stored(mix + "_SoloState"), QString::number(int(page.aux.getSoloState())));
}

// Brings about a different state in each mix after the load: in MixA the microphones are muted by
// the solo of AUX, in MixB their strip is closed, and in MixC it is restored. A balance change
// sends gains again, and these must follow the present state and not the loaded one, so MixC
// remains the one mix where the microphones are heard.
void MixerFieldTest::aBalanceRespectsWhatChangedSinceTheLoad() {
    Page page;
    page.workspace.load();
    page.aux.setSoloClicked(true);
    page.pick("MixB");
    closeStrip(page.in);
    page.pick("MixC");
    restore(page.field, "IN");

    for (const char* mix : {"MixA", "MixC"}) {
        page.pick(mix);
        page.in.setBalanceL(50, true);
        QCOMPARE(page.mixesWithMicrophones(), QStringList({"MixC"}));
    }
}

void MixerFieldTest::aValueBeingTypedStaysInItsMix() {
    Page page;
    page.workspace.load();
    page.field.activateWindow();
    // The editor can take the keyboard focus only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&page.field));

    auto* editor = page.aux.findChild<QWidget*>("widgetLinkedVSlider")->findChild<QLineEdit*>();
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, "-20");
    // No Enter is typed, so the value is still being edited when the tab is clicked. The click
    // goes to the window, at the tab's place in it, and not straight to the label as in pick().
    // The edit has to be completed before the mix changes, or -20 would land in MixC.
    QTest::mouseClick(page.field.windowHandle(), Qt::LeftButton, {}, page.tab("MixC")->geometry().center());
    QCOMPARE(page.stored("Mixer"), "MixC");
    QCOMPARE(page.workspace.text("Mixer_AUX", "MixA_GAIN"), "-20");
    QCOMPARE(page.workspace.text("Mixer_AUX", "MixC_GAIN"), "0");
}

void MixerFieldTest::survivesAnUnknownMix() {
    Page page;
    // Picks a mix before a workspace has been loaded, which has to work as well.
    page.pick("MixC");
    page.workspace.load();
    page.pick("MixB");
    page.workspace.plant("FieldMixer", "Mixer", "MixZ");
    page.workspace.load();
    // A stored mix that the field does not have gives way to the first one, both in the workspace
    // and on the tabs.
    QCOMPARE(page.stored("Mixer"), "MixA");
    QCOMPARE(page.tabColor("MixA"), QColor(Qt::green));
    QCOMPARE(page.microphones.take().filter("MixZ"), QStringList());

    // A field without mixes has no first mix to fall back on. Nothing is compared here; the check
    // is that loading, choosing a mix and showing the field run through.
    FieldMixerS1M1 withoutMixes(nullptr, "Empty");
    page.workspace.add(&withoutMixes);
    withoutMixes.loadSettings();
    withoutMixes.setMixer("MixA").show();
}

/// A list that names none of the mix's strips is a damaged or hand-edited file, not a choice: it shows the strips of a
/// new workspace, and their terms go out, where showing none would silence the mix. The list stays in the file.
void MixerFieldTest::aListThatNamesNoStripIsNone_data() {
    QTest::addColumn<QString>("mix");
    QTest::addColumn<QVariant>("list");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("heard");
    const QStringList all{"IN", "AUX", "OTG IN"};
    const QStringList both{"MixA", "MixB"};
    QTest::newRow("a number") << "MixA" << QVariant("5") << all << both;
    QTest::newRow("a fraction") << "MixA" << QVariant("-1.5") << all << both;
    // IN is the name of a strip, yet all three strips are expected: one item without a value
    // spoils the whole list.
    QTest::newRow("a damaged item") << "MixA" << QVariant(QVariantList{"IN", QVariant()}) << all << both;
    QTest::newRow("a number in Mix B") << "MixB" << QVariant("7") << all << both;
    QTest::newRow("an exponent") << "MixB" << QVariant("1e3") << all << both;
    // Names are compared with their case, so "in" does not stand for IN.
    QTest::newRow("no strip's name") << "MixA" << QVariant(QStringList{"Loopback 1/2", "in"}) << all << both;
    QTest::newRow("an empty text") << "MixA" << QVariant("") << all << both;
    // A binary value that the reader cannot decode is a damaged file too, not the empty list that Qt writes.
    QTest::newRow("a binary value that does not decode")
        << "MixA" << QVariant::fromValue(IniText::Unread{"@Variant(junk)"}) << all << both;
    QTest::newRow("a text in Qt's binary form")
        << "MixB" << QVariant::fromValue(IniText::Unread{R"(@Variant(\0\0\0\n\0\0\0\0\x4\0I\0N))"}) << all << both;
    // Mix C shows nothing in a new workspace.
    QTest::newRow("a number in Mix C") << "MixC" << QVariant("1e3") << QStringList{} << both;

    // The user's own choices.
    QTest::newRow("one strip") << "MixA" << QVariant("AUX") << QStringList{"AUX"} << QStringList{"MixB"};
    // One known name is enough to make the list a choice; the unknown one adds nothing.
    QTest::newRow("a strip and a stranger")
        << "MixA" << QVariant(QStringList{"IN", "Loopback 1/2"}) << QStringList{"IN"} << both;
    QTest::newRow("the microphones in Mix C")
        << "MixC" << QVariant("IN") << QStringList{"IN"} << QStringList{"MixA", "MixB", "MixC"};
    // A variant without a value stands for the list with nothing in it and hides every strip,
    // unlike the empty text above, which counts as no list.
    QTest::newRow("all hidden") << "MixA" << QVariant() << QStringList{} << QStringList{"MixB"};
}

void MixerFieldTest::aListThatNamesNoStripIsNone() {
    QFETCH(QString, mix);
    QFETCH(QVariant, list);
    Page page;
    page.workspace.load();
    page.workspace.plant("FieldMixer", mix + "_Visible", list);
    // Taken in its stored form, so that the comparison at the end shows whether loading or picking
    // the mix rewrote the list.
    const QString planted = page.stored(mix + "_Visible");
    // Drops what the first load sent. The marks in mixesWithMicrophones() are still empty, so the
    // second load has to send the gains itself; if it sent none, no mix would be listed.
    page.microphones.take();
    page.workspace.load();
    QTEST(page.mixesWithMicrophones(), "heard");

    // A strip is visible on screen according to the current mix, so the mix under test is brought
    // to the front before the strips are looked at.
    page.pick(mix);
    QStringList shown;
    for (const MixerBase* strip :
         {static_cast<MixerBase*>(&page.in), static_cast<MixerBase*>(&page.aux), static_cast<MixerBase*>(&page.otg)}) {
        QCOMPARE(strip->isVisible(), strip->isWidgetEnable());
        QCOMPARE(strip->isVisibleIn(mix), strip->isWidgetEnable());
        if (strip->isVisible())
            shown.append(strip->getChannelName());
    }
    QTEST(shown, "shown");
    QCOMPARE(page.stored(mix + "_Visible"), planted);
}

/// What the user hides after such a list is taken from the strips on show, and hiding every one leaves a list that
/// shows none.
void MixerFieldTest::aChangeAfterAListThatIsNoneStartsFromWhatIsShown() {
    Page page;
    page.workspace.load();
    page.workspace.plant("FieldMixer", "MixA_Visible", "5");
    page.workspace.load();
    closeStrip(page.aux);
    QCOMPARE(page.stored("MixA_Visible"), "IN|OTG IN");
    closeStrip(page.in);
    closeStrip(page.otg);
    QCOMPARE(page.stored("MixA_Visible"), "");
    // The stored text is empty, as it could be for a damaged list, but this one was made by hiding
    // strips. After the reload it must still mean that none is shown, not fall back to the strips
    // of a new workspace.
    page.workspace.load();
    QVERIFY(page.in.isHidden() && page.aux.isHidden() && page.otg.isHidden());
    QCOMPARE(page.mixesWithMicrophones(), QStringList({"MixB"}));

    // A stranger in the list goes with the user's change, or hiding the last strip would leave it alone in the list.
    page.workspace.plant("FieldMixer", "MixA_Visible", QStringList{"AUX", "Loopback 1/2"});
    page.workspace.load();
    closeStrip(page.aux);
    QCOMPARE(page.stored("MixA_Visible"), "");
    page.workspace.load();
    QVERIFY(page.aux.isHidden());
}

void MixerFieldTest::tabsShowPointerAndSelection() {
    Page page;
    page.workspace.load();
    page.field.AppSettingsChanged({}, "Language", "English");
    // These functions work with the texts on the tabs: "Mix C" has a colour, while the key "MixC"
    // gives an invalid one.
    QCOMPARE(page.field.getSupportedMixerText(), QStringList({"Mix A", "Mix B", "Mix C"}));
    QCOMPARE(page.field.getSelectedColorByMixerText("Mix C"), QColor(Qt::yellow));
    QVERIFY(!page.field.getSelectedColorByMixerText("MixC").isValid());

    const QRect title = page.tab("labelTitle")->geometry();
    const QRect first = page.tab("MixA")->geometry();
    const QRect last = page.tab("MixC")->geometry();
    QCOMPARE(QList({first.x(), first.y(), first.height()}), QList({title.x() + title.width() + 7, 3, 12}));
    QCOMPARE(page.tab("MixB")->x(), first.x() + first.width() + 7);
    // The minimum width leaves half a tab's width free to the right of the last tab: with x 200
    // and width 40 it is 260.
    QCOMPARE(page.field.minimumWidth(), last.x() + last.width() * 3 / 2);

    // Sends the event straight to the tab, so the result does not depend on where the real pointer
    // is.
    const auto colorAfter = [&page](const char* mix, QEvent::Type type) {
        QEnterEvent enter({}, {}, {});
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(page.tab(mix), type == QEvent::Enter ? &enter : &leave);
        return page.tabColor(mix);
    };
    // The selected tab keeps its own colour under the pointer; the others turn white, and gray
    // again when it leaves.
    QCOMPARE(colorAfter("MixA", QEvent::Enter), QColor(Qt::green));
    QCOMPARE(colorAfter("MixB", QEvent::Enter), QColor(Qt::white));
    QCOMPARE(colorAfter("MixB", QEvent::Leave), QColor(Qt::gray));
    page.pick("MixB");
    QCOMPARE(colorAfter("MixB", QEvent::Leave), QColor(Qt::blue));
    QCOMPARE(page.tabColor("MixA"), QColor(Qt::gray));
}

QCC_TEST_MAIN(MixerFieldTest)
#include "tst_MixerField.moc"
