/*
 * Checks that groups of picture-backed buttons show the right picture, fill and state, place their
 * buttons correctly and report clicks as expected. Tables run many group types through the same
 * test body: newBlockRow stores a maker for a type, and the test calls it to get a fresh group. A
 * ButtonLog gathers the reports as text, with "NAME=1" for a state and "NAME LeftButtonSingle" for
 * a click, and take() hands over those since the last call. Some buttons toggle at once, while
 * pop-up buttons first wait to see whether a second click follows, so their tests wait as well.
 */
#include "ButtonFaces.h"
#include "ButtonLog.h"
#include "Gestures.h"
#include "GlobalFont.h"
#include "PictureButtons.h"
#include "PushButtonGroupS1M1.h"
#include "PushButtonGroupS1M10.h"
#include "PushButtonGroupS1M11.h"
#include "PushButtonGroupS1M12.h"
#include "PushButtonGroupS1M13.h"
#include "PushButtonGroupS1M14.h"
#include "PushButtonGroupS1M15.h"
#include "PushButtonGroupS1M2.h"
#include "PushButtonGroupS1M3.h"
#include "PushButtonGroupS1M4.h"
#include "PushButtonGroupS1M5.h"
#include "PushButtonGroupS1M6.h"
#include "PushButtonGroupS1M7.h"
#include "PushButtonGroupS1M8.h"
#include "PushButtonGroupS1M9.h"
#include "TestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>

namespace {

// Strips the directory and the suffix; an empty path gives an empty name.
QString nameOf(const QString& picture) {
    return QFileInfo(picture).baseName();
}

// The cast isn't checked at run time, so the block must really be an ImageButtonGroup. Groups with
// one shared picture are asked without a button name.
QString pictureOf(const ButtonBlock& block, const QString& button = {}) {
    return nameOf(static_cast<const ImageButtonGroup&>(block).picture(button));
}

} // namespace

// Each _data slot fills the table for the slot of the same name, so the two names have to change
// together.
class ImageButtonGroupsTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureOfEveryTableLoads();
    void everyCombinationShowsItsPicture_data();
    void everyCombinationShowsItsPicture();
    void eachButtonHasItsOwnPictures();
    void buttonsStandWhereTheStretchesPutThem_data();
    void buttonsStandWhereTheStretchesPutThem();
    void settingAToggle_data();
    void settingAToggle();
    void oneIsChosen_data();
    void oneIsChosen();
    void theConnectorTakesAnyWord();
    void onlyPopUpButtonsWaitForASecondClick_data();
    void onlyPopUpButtonsWaitForASecondClick();
    void aSingleClickTogglesAfterTheInterval();
    void otherClicksNeverToggle_data();
    void otherClicksNeverToggle();
    void aDisabledGroupIgnoresClicks();
    void aReceiverMayDeleteTheGroup();
    void fontsFollowTheButtons();
    void effectPicturesFollowTheirOwner();
};

void ImageButtonGroupsTest::everyPictureOfEveryTableLoads() {
    QSet<QString> paths;
    for (const PictureSet* set : PictureSets::all) {
        // Bit n of the mask means that button n is on. Three buttons give the masks 0 to 7; the
        // shift binds tighter than the comparison.
        for (unsigned mask = 0; mask < 1U << set->buttons.size(); ++mask) {
            for (int button = 0; button < set->buttons.size(); ++button) {
                const QString path = set->picture(button, mask);
                // Different masks or buttons may lead to the same picture, and some may have none.
                // The set makes each picture load and count once.
                if (path.isEmpty() || paths.contains(path))
                    continue;
                // A picture that fails to load is a null image of size 0 by 0, so the size check
                // catches that as well.
                QVERIFY2(QImage(path).size() == set->pictureSize(), qPrintable(path));
                paths.insert(path);
            }
        }
    }
    QCOMPARE(paths.size(), 102);
    // The tables use as many pictures as the resource directory holds. A new picture needs a table
    // entry, and both counts must go up.
    QCOMPARE(QDir(":/Image/PushButtonGroup").count(), 102);
}

// The position in the last list is the mask of buttons that are on, with the first name as bit 0,
// and the entry is the picture's number. In the first row mask 3, 48V with AUTO, gives PBG7_4, and
// mask 4, DUCKING alone, gives PBG7_3. A row therefore needs two to the power of its button count
// entries.
void ImageButtonGroupsTest::everyCombinationShowsItsPicture_data() {
    QTest::addColumn<BlockMaker>("make");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<int>("set");
    QTest::addColumn<QList<int>>("pictures");

    newBlockRow<PushButtonGroupS1M1>() << "48V AUTO DUCKING" << 7 << QList{0, 1, 2, 4, 3, 7, 5, 6};
    newBlockRow<PushButtonGroupS1M2>() << "SOLO MUTE" << 4 << QList{0, 2, 3, 1};
    newBlockRow<PushButtonGroupS1M3>() << "ANTI SOLO MUTE" << 9 << QList{0, 1, 2, 4, 3, 6, 7, 5};
    newBlockRow<PushButtonGroupS1M4>() << "MUTE" << 1 << QList{0, 1};
    newBlockRow<PushButtonGroupS1M5>() << "48V AUTO" << 12 << QList{0, 2, 1, 3};
    newBlockRow<PushButtonGroupS1M7>() << "ANTI SOLO MUTE" << 10 << QList{0, 1, 2, 4, 3, 6, 7, 5};
    newBlockRow<PushButtonGroupS1M8>() << "MUTE" << 11 << QList{0, 1};
    newBlockRow<PushButtonGroupS1M10>() << "EQ" << 14 << QList{0, 1};
    newBlockRow<PushButtonGroupS1M11>() << "48V AUTO EQ DUCKING" << 15
                                        << QList{0, 1, 9, 2, 13, 8, 10, 3, 15, 6, 12, 5, 14, 7, 11, 4};
    newBlockRow<PushButtonGroupS1M12>() << "48V AUTO EQ" << 16 << QList{0, 1, 5, 2, 7, 4, 6, 3};
}

void ImageButtonGroupsTest::everyCombinationShowsItsPicture() {
    QFETCH(BlockMaker, make);
    QFETCH(QString, buttons);
    QFETCH(int, set);
    QFETCH(QList<int>, pictures);
    const QStringList names = buttons.split(' ');
    const auto group = make();

    // One group goes through all masks, so buttons are switched off as well as on, and a stale
    // picture from the previous mask would show.
    for (int mask = 0; mask < pictures.size(); ++mask) {
        for (int bit = 0; bit < names.size(); ++bit)
            group->setOn(names[bit], (mask >> bit & 1) != 0);
        QCOMPARE(pictureOf(*group), QString("PBG%1_%2").arg(set).arg(pictures[mask]));
        // The buttons' fills are checked apart from the picture, since both depend on the state.
        for (int bit = 0; bit < names.size(); ++bit)
            QCOMPARE(fillOf(*group, names[bit]),
                     mask >> bit & 1 ? ButtonFaces::onColour(names[bit]) : Theme::buttonOff);
    }
}

// Both groups draw from picture set 17, where number n is a button that is off and n + 11 the same
// button on. MUTE is the eleventh name, so it goes from PBG17_10 to PBG17_21.
void ImageButtonGroupsTest::eachButtonHasItsOwnPictures() {
    PushButtonGroupS1M13 processing;
    PushButtonGroupS1M15 foot;
    processing.resize(76, 232);
    foot.resize(160, 100);
    int number = 0;
    for (const QString& name : QString("INST 48V NC EQ COMP EXP DUCKING ANTI AUTO SOLO MUTE").split(' ')) {
        // The first seven names belong to one group and the last four to the other. The cast gives
        // both branches a common type, without which the expression wouldn't compile.
        ButtonBlock& group = number < 7 ? static_cast<ButtonBlock&>(processing) : foot;
        QCOMPARE(pictureOf(group, name), QString("PBG17_%1").arg(number));
        QCOMPARE(fillOf(group, name), Theme::buttonOff);
        group.setOn(name, true);
        QCOMPARE(pictureOf(group, name), QString("PBG17_%1").arg(number + 11));
        QCOMPARE(fillOf(group, name), ButtonFaces::onColour(name));
        ++number;
    }
}

// Places are relative to the group. In the row for MicHP at 50 by 50, the button fills the full
// width and the lowest fifth, from y = 40 to the bottom edge.
void ImageButtonGroupsTest::buttonsStandWhereTheStretchesPutThem_data() {
    QTest::addColumn<BlockMaker>("make");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QRect>("place");

    newBlockRow<PushButtonGroupS1M4>() << QSize(120, 70) << "MUTE" << QRect(22, 22, 76, 28);
    newBlockRow<PushButtonGroupS1M7>() << QSize(40, 70) << "SOLO" << QRect(7, 28, 26, 14);
    newBlockRow<PushButtonGroupS1M9>() << QSize(50, 50) << "MicHP" << QRect(0, 40, 50, 10);
    newBlockRow<PushButtonGroupS1M11>() << QSize(120, 200) << "DUCKING" << QRect(22, 146, 76, 28);
    newBlockRow<PushButtonGroupS1M15>() << QSize(160, 100) << "MUTE" << QRect(84, 56, 76, 28);
    newBlockRow<PushButtonGroupS1M6>() << QSize(115, 120) << "MicHP" << QRect(15, 87, 100, 33);
}

void ImageButtonGroupsTest::buttonsStandWhereTheStretchesPutThem() {
    QFETCH(BlockMaker, make);
    QFETCH(QSize, size);
    QFETCH(QString, button);
    QWidget strip;
    const auto group = make();
    // As a child the group takes exactly the size it is given, whereas a window system may enlarge
    // a small top-level window.
    group->setParent(&strip);
    strip.show();
    group->resize(size);
    QTEST(group->button(button)->geometry(), "place");
}

// MUTE is on before each row, so an expected "0" means that the call switched it off.
void ImageButtonGroupsTest::settingAToggle_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("emitSignal");
    QTest::addColumn<QString>("mute");
    QTest::addColumn<QString>("reported");

    QTest::newRow("silent") << "MUTE"
                            << "0" << false << "0"
                            << "";
    // A call that asks for a report gets one even when the state stays the same.
    QTest::newRow("unchanged") << "MUTE"
                               << "1" << true << "1"
                               << "MUTE=1";
    // Nonzero integers count as on, spaces around them are allowed, and the report carries the
    // text as it was passed.
    QTest::newRow("any integer") << "MUTE"
                                 << " -2 " << true << "1"
                                 << "MUTE= -2 ";
    // Text that isn't a number counts as off, but is still reported unchanged.
    QTest::newRow("text") << "MUTE"
                          << "abc" << true << "0"
                          << "MUTE=abc";
    // This is 2 to the power of 32 plus 1. Cut to 32 bits it would be 1 and leave MUTE on; it has
    // to count as off.
    QTest::newRow("beyond 32 bits") << "MUTE"
                                    << "4294967297" << false << "0"
                                    << "";
    QTest::newRow("wrong case") << "mute"
                                << "0" << true << "1"
                                << "";
}

void ImageButtonGroupsTest::settingAToggle() {
    QFETCH(QString, button);
    QFETCH(QString, state);
    QFETCH(bool, emitSignal);
    QFETCH(QString, mute);
    PushButtonGroupS1M2 group;
    // Set before the log exists, so this step can't appear among the reports.
    group.setOn("MUTE", true);
    ButtonLog log(group);

    group.setState(button, state, emitSignal);
    QCOMPARE(group.getState("MUTE"), mute);
    QCOMPARE(group.button("MUTE")->isChecked(), mute == "1");
    // An unknown name, here one in the wrong case, reads as "0" while MUTE may be on.
    QCOMPARE(group.getState("mute"), "0");
    QTEST(log.take(), "reported");
}

void ImageButtonGroupsTest::oneIsChosen_data() {
    QTest::addColumn<BlockMaker>("make");
    QTest::addColumn<QString>("first");

    newBlockRow<PushButtonGroupS1M6>() << "Mic1";
    newBlockRow<PushButtonGroupS1M9>() << "Mic1";
    newBlockRow<PushButtonGroupS1M14>() << "XLR";
}

void ImageButtonGroupsTest::oneIsChosen() {
    QFETCH(BlockMaker, make);
    QFETCH(QString, first);
    const auto group = make();
    ButtonLog log(*group);
    // These groups have one state, the name of the chosen button, and return it whatever name is
    // asked for.
    QCOMPARE(group->getState("anything"), first);
    const QImage atFirst = group->grab().toImage();

    // The second click hits the button that is already chosen and adds no report.
    click(*group, "MicHP");
    click(*group, "MicHP");
    QCOMPARE(log.take(), "MicHP=1");
    QCOMPARE(group->getState(first), "MicHP");
    QVERIFY(group->button("MicHP")->isChecked());
    QVERIFY(group->grab().toImage() != atFirst);

    // Setting any state chooses the button, even "0". The text is passed on in the report, and the
    // picture returns to the first one.
    group->setState(first, "0", true);
    QCOMPARE(log.take(), first + "=0");
    QCOMPARE(group->grab().toImage(), atFirst);
}

void ImageButtonGroupsTest::theConnectorTakesAnyWord() {
    PushButtonGroupS1M9 microphone;
    // The microphone group has no "Line" and stays at Mic35, while the connector below accepts the
    // word and reports it.
    QCOMPARE(microphone.setOn("Mic35", true).setClicked("Line", true).getState(), "Mic35");
    QCOMPARE(pictureOf(microphone), "PBG13_2");

    PushButtonGroupS1M14 connector;
    ButtonLog log(connector);
    const auto pictures = [&] { return pictureOf(connector, "XLR") + ' ' + pictureOf(connector, "MicHP"); };
    QCOMPARE(connector.setClicked("Line", true).getState(), "Line");
    // XLR uses pictures 0 and 2 for off and on, MicHP 1 and 3. With "Line" chosen, XLR is the one
    // drawn as on.
    QCOMPARE(pictures(), "PBG18_2 PBG18_1");
    click(connector, "XLR");
    click(connector, "MicHP");
    QCOMPARE(log.take(), "Line=1, XLR=1, MicHP=1");
    QCOMPARE(pictures(), "PBG18_0 PBG18_3");
}

void ImageButtonGroupsTest::onlyPopUpButtonsWaitForASecondClick_data() {
    QTest::addColumn<BlockMaker>("make");
    QTest::addColumn<QStringList>("popUpButtons");

    newBlockRow<PushButtonGroupS1M1>() << QStringList{"DUCKING"};
    newBlockRow<PushButtonGroupS1M10>() << QStringList{"EQ"};
    newBlockRow<PushButtonGroupS1M11>() << QStringList{"EQ", "DUCKING"};
    newBlockRow<PushButtonGroupS1M12>() << QStringList{"EQ"};
    newBlockRow<PushButtonGroupS1M13>() << QStringList{"NC", "EQ", "COMP", "EXP", "DUCKING"};
    newBlockRow<PushButtonGroupS1M15>() << QStringList{};
}

void ImageButtonGroupsTest::onlyPopUpButtonsWaitForASecondClick() {
    QFETCH(BlockMaker, make);
    QFETCH(QStringList, popUpButtons);
    const auto group = make();
    ButtonLog log(*group);

    for (const QString& name : group->buttonNames()) {
        Gestures::doubleClick(group->button(name));
        // A double click on a pop-up button gives one report and no toggle. The others treat it as
        // two clicks, on and off again, so both kinds end up off.
        QCOMPARE(log.take(), QString(popUpButtons.contains(name) ? "%1 LeftButtonDouble" : "%1=1, %1=0").arg(name));
        QVERIFY(!group->isOn(name));
        QVERIFY(!group->button(name)->isDown());
    }
}

void ImageButtonGroupsTest::aSingleClickTogglesAfterTheInterval() {
    PushButtonGroupS1M11 group;
    group.setOn("AUTO", true);
    ButtonLog log(group);
    QElapsedTimer clock;
    clock.start();

    // Released far from the button, which counts all the same.
    Gestures::drag(group.button("EQ"), {5, 5}, {500, 500});
    // Checked right after the release, while the group is still waiting for a second click.
    QVERIFY(log.isEmpty());
    QTRY_VERIFY(!log.isEmpty());
    // The clock starts before the click, so the measured time can't be shorter than the wait
    // itself.
    QVERIFY(clock.elapsed() >= 199);
    // The click is reported before the new state, an order that receivers of both can rely on.
    QCOMPARE(log.take(), "EQ LeftButtonSingle, EQ=1");
    // AUTO is bit 1 and EQ bit 2, so the mask is 6, and position 6 in this group's list of
    // pictures holds 10.
    QCOMPARE(pictureOf(group), "PBG15_10");
}

void ImageButtonGroupsTest::otherClicksNeverToggle_data() {
    QTest::addColumn<Qt::MouseButton>("onEq");
    QTest::addColumn<QString>("secondButton");
    QTest::addColumn<Qt::MouseButton>("second");
    QTest::addColumn<QString>("reported");

    QTest::newRow("right double") << Qt::RightButton << "EQ" << Qt::RightButton << "EQ RightButtonDouble";
    QTest::newRow("middle double") << Qt::MiddleButton << "EQ" << Qt::MiddleButton << "EQ MiddleButtonDouble";
    // A mouse button without a name of its own is still reported, with nothing after the space.
    QTest::newRow("side button") << Qt::BackButton << "EQ" << Qt::BackButton << "EQ ";
    // Two clicks form a pair only with the same mouse button on the same group button. Otherwise
    // both are dropped, as in the next row.
    QTest::newRow("two mouse buttons") << Qt::LeftButton << "EQ" << Qt::RightButton << "";
    QTest::newRow("two buttons") << Qt::LeftButton << "DUCKING" << Qt::LeftButton << "";
}

void ImageButtonGroupsTest::otherClicksNeverToggle() {
    QFETCH(Qt::MouseButton, onEq);
    QFETCH(QString, secondButton);
    QFETCH(Qt::MouseButton, second);
    PushButtonGroupS1M11 group;
    ButtonLog log(group);

    click(group, "EQ", onEq);
    click(group, secondButton, second);
    QTEST(log.take(), "reported");

    // Nothing is left pending: a third click is a single one of its own.
    click(group, "DUCKING", Qt::RightButton);
    QTRY_VERIFY(!log.isEmpty());
    QCOMPARE(log.take(), "DUCKING RightButtonSingle");
    // The picture for mask 0 confirms that none of the three clicks toggled a button.
    QCOMPARE(pictureOf(group), "PBG15_0");
}

void ImageButtonGroupsTest::aDisabledGroupIgnoresClicks() {
    PushButtonGroupS1M10 group;
    ButtonLog log(group);
    group.setEnabled(false);
    click(group, "EQ");
    // On an enabled group the second click would be reported at once as a double click, so the
    // check needs no waiting.
    click(group, "EQ");
    QCOMPARE(log.take(), "");
}

void ImageButtonGroupsTest::aReceiverMayDeleteTheGroup() {
    const QPointer group = new PushButtonGroupS1M10;
    // A toggle would normally follow this signal, so the group must notice that it was deleted
    // during the call and not touch its members afterwards. The QPointer becomes null with the
    // deletion, which ends the wait below.
    connect(group, &ButtonBlock::mouseClickEvent, this, [&group] { delete group; });
    click(*group, "EQ");
    QTRY_VERIFY(!group);
}

void ImageButtonGroupsTest::fontsFollowTheButtons() {
    PushButtonGroupS1M3 group;
    group.show();
    group.setFont(GlobalFont::font());
    // SOLO gets one point less than the size that suits a height of 28, and ANTI two points more
    // than SOLO.
    const int fitted = GlobalFont::getSuitablePointSize(GlobalFont::font(), 28) - 1;
    QCOMPARE(group.button("SOLO")->font().pointSize(), fitted);
    QCOMPARE(group.button("ANTI")->font().pointSize(), fitted + 2);
    QCOMPARE(group.button("MUTE")->font().family(), GlobalFont::font().family());
}

void ImageButtonGroupsTest::effectPicturesFollowTheirOwner() {
    PictureButtons reverb(PictureSets::reverbType);
    QStringList shown;
    // PLATE has no picture, so the result is empty rather than the picture of the type shown
    // before.
    for (const char* type : {"STUDIO", "LIVE", "HALL", "Bypass", "PLATE"}) {
        reverb.showOnly(type);
        shown.append(nameOf(reverb.picture()));
    }
    QCOMPARE(shown, QStringList({"PBG8_1", "PBG8_5", "PBG8_8", "PBG8_10", ""}));

    PictureButtons noise(PictureSets::noiseType);
    QSignalSpy clicks(&noise, &PictureButtons::clicked);
    QCOMPARE(nameOf(noise.picture()), "PBG5_0");
    noise.showOnly("NC2");
    QCOMPARE(nameOf(noise.picture()), "PBG5_3");
    noise.showNothing();
    // With no picture shown the buttons still take clicks. The click is reported but changes no
    // picture; that is left to the owner's next call.
    QTest::mouseClick(noise.button("NC1"), Qt::LeftButton);
    QCOMPARE(noise.picture(), "");
    // value(0) gives an empty list if no click was recorded, so the comparison fails cleanly where
    // an index would be out of range.
    QCOMPARE(clicks.value(0), QVariantList{"NC1"});
}

QCC_TEST_MAIN(ImageButtonGroupsTest)
#include "tst_ImageButtonGroups.moc"
