/*
 * Clicks the linked, left and right buttons of two strips and compares the lamps that the solo and
 * mute logic leaves. A click on a Strip stores the button and calls the handler of Solo; the
 * signal for a changed solo reaches Field, which keeps the one count that both strips point to.
 * Field tells both strips when the first solo comes on and when the last goes off.
 */
#include "Solo.h"
#include "TestMain.h"

namespace {

/// Six buttons, which report a click whether or not it changes them.
class Strip : public Solo {
public:
    void updateAttribute() override {}
    void setSoloState(bool state) override { mSolo[0] = state; }
    void setSoloStateLeft(bool state) override { mSolo[1] = state; }
    void setSoloStateRight(bool state) override { mSolo[2] = state; }
    void setMuteState(bool state) override { mMute[0] = state; }
    void setMuteStateLeft(bool state) override { mMute[1] = state; }
    void setMuteStateRight(bool state) override { mMute[2] = state; }
    void setSoloClicked(bool state) override { click(mSolo[0], state, &Solo::doSolo); }
    void setSoloClickedLeft(bool state) override { click(mSolo[1], state, &Solo::doSoloLeft); }
    void setSoloClickedRight(bool state) override { click(mSolo[2], state, &Solo::doSoloRight); }
    void setMuteClicked(bool state) override { storedMutes += click(mMute[0], state, &Solo::doMute); }
    void setMuteClickedLeft(bool state) override { storedMutes += click(mMute[1], state, &Solo::doMuteLeft); }
    void setMuteClickedRight(bool state) override { storedMutes += click(mMute[2], state, &Solo::doMuteRight); }
    bool getSoloState() const override { return mSolo[0]; }
    bool getSoloStateLeft() const override { return mSolo[1]; }
    bool getSoloStateRight() const override { return mSolo[2]; }
    bool getMuteState() const override { return mMute[0]; }
    bool getMuteStateLeft() const override { return mMute[1]; }
    bool getMuteStateRight() const override { return mMute[2]; }

    /// Linked, left and right: "S" soloed, "M" muted, "!" both, "-" neither.
    QString lamps() const {
        QString text;
        // Solo adds 1 and mute adds 2 to the index, so a side that is muted but not soloed shows
        // the character at 2, "M".
        for (int side = 0; side < 3; ++side)
            text += QChar("-SM!"[mSolo[side] + 2 * mMute[side]]);
        return text;
    }

    int storedMutes = 0;

private:
    // The button changes before the handler runs, so a getter called from the handler gives the
    // new state.
    bool click(bool& button, bool state, bool (Solo::*handler)()) {
        button = state;
        return (this->*handler)();
    }

    bool mSolo[3]{};
    bool mMute[3]{};
};

struct Field {
    Field() {
        for (Strip* strip : {&first, &second}) {
            strip->mSoloCount = &count;
            QObject::connect(strip, &Solo::soloStateChanged, [this](const QString&, bool state) { recount(state); });
        }
    }

    void recount(bool soloed) {
        count += soloed ? 1 : -1;
        counts << count;
        // Only the steps from 0 to 1 and from 1 to 0 are passed on; a second solo makes the count
        // 2 and goes no further.
        if (count == (soloed ? 1 : 0)) {
            first.doGlobalSoloChanged(count);
            second.doGlobalSoloChanged(count);
        }
    }

    QString lamps() const { return first.lamps() + ' ' + second.lamps(); }

    int count = 0;
    QList<int> counts;
    Strip first;
    Strip second;
};

} // namespace

class SoloTest : public QObject {
    Q_OBJECT

private slots:
    void soloMutesTheOthersAndGivesTheMutesBack();
    void mutingDuringASoloWorksTheSolo();
    void loadsSilently();
    void linkingHandsTheCountOver();
};

void SoloTest::soloMutesTheOthersAndGivesTheMutesBack() {
    Field field;
    field.first.setMuteClicked(true);
    field.second.setMuteClickedRight(true);

    field.first.setSoloClicked(true);
    QCOMPARE(field.lamps(), "SMM MMM");
    field.second.setSoloClickedLeft(true);
    QCOMPARE(field.lamps(), "SMM MSM");
    // The count falls from 2 to 1, so the mutes are not given back yet and the side that was
    // soloed is muted too.
    field.first.setSoloClicked(false);
    QCOMPARE(field.lamps(), "MMM MSM");
    QCOMPARE(field.first.storedMutes + field.second.storedMutes, 2);

    field.second.setSoloClickedLeft(false);
    QCOMPARE(field.lamps(), "M-- --M");
}

void SoloTest::mutingDuringASoloWorksTheSolo() {
    Field field;
    field.second.setMuteClickedRight(true);
    field.first.setSoloClicked(true);

    // Unmuting a side during a solo solos it and forgets its earlier mute, so no "M" is left there
    // at the end.
    field.second.setMuteClickedRight(false);
    QCOMPARE(field.lamps(), "SMM MMS");
    field.first.setMuteClicked(true);
    QCOMPARE(field.lamps(), "MMM MMS");

    field.second.setSoloClickedRight(false);
    QCOMPARE(field.lamps(), "M-- ---");
}

void SoloTest::loadsSilently() {
    Field field;
    // Loading emits no signal that would raise the count, so it is set to match the one solo
    // loaded.
    field.count = 1;
    field.first.loadSoloMuteState(false, false, true, false, false, true, false);
    field.count = 0;
    field.second.loadSoloMuteState(true, false, false, false, true, false, true);
    QCOMPARE(field.lamps(), "MSM M-M");
    QVERIFY(field.counts.isEmpty());
    QCOMPARE(field.first.storedMutes + field.second.storedMutes, 0);

    field.count = 1;
    // The last three flags loaded, false, true, false, come back as "-M-" once the only solo ends.
    field.first.setSoloClickedLeft(false);
    QCOMPARE(field.lamps(), "-M- M-M");
}

void SoloTest::linkingHandsTheCountOver() {
    Field field;
    field.count = 2;
    field.first.loadSoloMuteState(false, true, true, true, false, false, false);

    field.first.setLinkState(true);
    QVERIFY(field.first.getLinkState());
    // The linked solo is added before left and right are taken off, so the count goes 2, 3, 2, 1
    // and never touches 0, which would end the solo for both strips.
    QCOMPARE(std::exchange(field.counts, {}), QList({3, 2, 1}));
    field.first.setLinkState(false);
    QCOMPARE(field.counts, QList({2, 3, 2}));
}

QCC_TEST_MAIN(SoloTest)
#include "tst_Solo.moc"
