/*
 * Puts a bare strip through loads, name edits and hovering, and compares what it announces, what
 * lands in the workspace and what it shows. The strip stays silent until its workspace has loaded
 * it; later a value goes out when it differs from the last one sent or reported, and a load sends
 * the gain afresh. Triples collects announcements and is emptied by reading, so it has to exist
 * before the action under test. TestWorkspace plants stored entries and reads them back.
 */
#include "ChannelStrip.h"
#include "Gestures.h"
#include "GlobalFont.h"
#include "Styling.h"
#include "TestMain.h"
#include "TestWorkspace.h"
#include "Triples.h"

#include <QPushButton>

namespace {

/// A strip whose only controls are two plain members.
class PlainStrip : public ChannelStrip<StripBase> {
public:
    PlainStrip() : ChannelStrip(nullptr, "Strip", {.minimumSize = {56, 220}, .cornerFactor = 0.06}) {
        setChannelName("IN 1").setWidgetEnable(true).setFont(GlobalFont::font());
    }

    // Acts as a user's change: it stores first and then asks for sending, which is why an echo of
    // the stored value precedes the value itself.
    void turn(float gain) {
        mGain = gain;
        save("GAIN", gain);
        updateAttribute();
    }

    // Acts as a value reported by the device: it is stored and counts as already sent, so a later
    // updateAttribute() stays silent.
    void report(float gain) {
        mGain = gain;
        adopt("GAIN", gain);
    }

    using ChannelStrip::nameBand;
    QPushButton* closeButton() const { return findChild<QPushButton*>("pushButtonClose"); }

protected:
    // The defaults for a workspace without entries. They are written at a load, so MUTE turns up
    // there although no control here restores it.
    StoredKeys storedKeys() const override { return {{"GAIN", 26.F}, {"MUTE", false}}; }
    void announceFirstUse() override { announce("EQ", "Off"); }
    void restoreControls() override { mGain = float(storedDouble("GAIN", -90, 90)); }
    void sendValues() override { announceIfChanged("GAIN", numberText(mGain)); }
    void layOutControls(const StripGrid&) override {}

private:
    float mGain = 0;
};

// Sends the event straight to the widget, so the test does not depend on where the real pointer
// is.
void hover(QWidget* widget, QEvent::Type type) {
    QHoverEvent event(type, {}, {}, QPointF());
    QApplication::sendEvent(widget, &event);
}

} // namespace

class ChannelStripTest : public QObject {
    Q_OBJECT

private slots:
    void sendsEverythingAtALoadAndThenOnlyChanges();
    void echoesWhatItStores();
    void cutsANameToWhatFits();
    void restoresAnEmptiedName();
    void offersTheCloseButtonOnlyWhenMovable();
    // Qt Test calls the slot ending in _data first and then runs its partner once for each row.
    void aNameEndsBeforeTheCloseButton_data();
    void aNameEndsBeforeTheCloseButton();
};

void ChannelStripTest::sendsEverythingAtALoadAndThenOnlyChanges() {
    PlainStrip strip;
    Triples triples(strip);
    TestWorkspace workspace({&strip});
    strip.turn(3);
    QCOMPARE(triples.count(), 0);

    workspace.load();
    // The 3 turned before the load is gone: the load restores the default 26 and sends that.
    QCOMPARE(triples.take(), QStringList({"Strip EQ=Off", "Strip GAIN=26"}));
    QCOMPARE(workspace.entries("Strip"), QStringList({"ChannelName=IN 1", "GAIN=26", "MUTE=false", "Strip=true"}));

    strip.report(-9.5);
    strip.updateAttribute();
    QCOMPARE(triples.count(), 0);

    workspace.load();
    QCOMPARE(triples.takeChanges(), QStringList({"GAIN=-9.5"}));
}

void ChannelStripTest::echoesWhatItStores() {
    PlainStrip strip;
    strip.setWidgetEmitAction(true);
    Triples triples(strip);
    TestWorkspace workspace({&strip});
    workspace.plant("Strip", {{"Strip", true}, {"ChannelName", "Voice"}, {"GAIN", 4}, {"MUTE", true}});

    workspace.load();
    strip.turn(5);
    strip.setWidgetEnableWithUpdate(false);
    QCOMPARE(triples.takeChanges(), QStringList({"Save_ChannelName=Voice", "Save_Enable=1", "Save_GAIN=4",
                                                 "Save_MUTE=1", "GAIN=4", "Save_GAIN=5", "GAIN=5", "Save_Enable=0"}));
}

void ChannelStripTest::cutsANameToWhatFits() {
    PlainStrip strip;
    TestWorkspace workspace({&strip});
    workspace.plant("Strip", {{"Strip", true}, {"ChannelName", QString(32000, u'W')}});
    workspace.load();

    const QFont font = Styling::withPointSize(GlobalFont::font(), 5);
    const QString shown = strip.nameBand()->text();
    QVERIFY(GlobalFont::isSuitable(font, shown, 50));
    // The cut is checked from both sides: the shown text fits into 50, and one more letter would
    // not. Only the display is cut, as the workspace keeps all 32000 letters.
    QVERIFY(!GlobalFont::isSuitable(font, shown + u'W', 50));
    QCOMPARE(workspace.text("Strip", "ChannelName").size(), 32000);

    // The longest name that a page gives to its narrowest strip.
    strip.nameBand()->setText("Playback 9/10");
    QCOMPARE(strip.nameBand()->text(), "Playback 9/10");
}

void ChannelStripTest::restoresAnEmptiedName() {
    PlainStrip strip;
    TestWorkspace workspace({&strip});
    workspace.load();

    Gestures::enter(strip.nameBand(), "Bass");
    QCOMPARE(workspace.text("Strip", "ChannelName"), "Bass");
    Gestures::enter(strip.nameBand(), "");
    // An emptied name falls back to the one set in the constructor, not to the previous "Bass",
    // and the fallback is stored too.
    QCOMPARE(strip.nameBand()->text(), "IN 1");
    QCOMPARE(workspace.text("Strip", "ChannelName"), "IN 1");
}

void ChannelStripTest::offersTheCloseButtonOnlyWhenMovable() {
    PlainStrip fixed;
    PlainStrip movable;
    movable.setWidgetMovable(true).setChannelName("AUX");
    movable.move(300, 300);
    movable.show();
    QCOMPARE(movable.closeButton()->geometry(), QRect(45, 4, 8, 8));

    hover(fixed.nameBand(), QEvent::HoverEnter);
    hover(movable.nameBand(), QEvent::HoverEnter);
    // The button appears after a delay, so it is still hidden here. The fixed strip was hovered
    // first, so once the movable one shows its button, the fixed one has had its time as well.
    QVERIFY(movable.closeButton()->isHidden());
    QTRY_VERIFY(!movable.closeButton()->isHidden());
    QVERIFY(fixed.closeButton()->isHidden());

    hover(movable.nameBand(), QEvent::HoverLeave);
    QTRY_VERIFY(movable.closeButton()->isHidden());

    Triples triples(movable);
    hover(movable.nameBand(), QEvent::HoverEnter);
    QTRY_VERIFY(!movable.closeButton()->isHidden());
    QTest::mouseClick(movable.closeButton(), Qt::LeftButton);
    QCOMPARE(triples.take(), QStringList({"AUX Hide=1"}));
    QVERIFY(movable.closeButton()->isHidden());
}

void ChannelStripTest::aNameEndsBeforeTheCloseButton_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("name");
    // The mixer strips of the Live page at the interface scales 75 % to 200 %. At 75 % a playback's name is wider at
    // the smallest text size than the strip leaves beside the button, which covers its end while it shows.
    for (const QSize size : {QSize(59, 232), QSize(74, 290), QSize(89, 348), QSize(104, 406), QSize(133, 522)}) {
        for (const char* name : {"Playback 3/4", "Playback 9/10", "OTG IN"}) {
            // Leaves 13 rows: three names at each of the four wider sizes, and "OTG IN" alone at
            // 59.
            if (size.width() > 59 || !QString(name).startsWith("Playback"))
                QTest::addRow("%s at %d", name, size.width()) << size << QString(name);
        }
    }
}

void ChannelStripTest::aNameEndsBeforeTheCloseButton() {
    QFETCH(QSize, size);
    QFETCH(QString, name);
    PlainStrip strip;
    strip.setWidgetMovable(true);
    strip.resize(size);
    strip.show();
    NameBand* band = strip.nameBand();
    band->setText(name);
    QCOMPARE(band->text(), name);
    // The name is centred on what the margins leave.
    const int area = band->width() - band->textMargins().right();
    const int length = band->fontMetrics().horizontalAdvance(name);
    QVERIFY(length <= area);
    // The right end of a centred name: with an area of 60 and a length of 40 it starts at 10 and
    // ends at (60 + 40) / 2 = 50.
    QVERIFY((area + length) / 2 < strip.closeButton()->x());
}

QCC_TEST_MAIN(ChannelStripTest)
#include "tst_ChannelStrip.moc"
