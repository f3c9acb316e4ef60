/*
 * Checks the button clusters both through ButtonBlock, which they share, and through their own
 * setters and numbered signal. Layout and colours run over tables whose rows carry a BlockMaker,
 * so each row builds a new cluster and compares it with the values beside it. The other tests
 * record reports in IdLog by number and in ButtonLog by name. Since take() empties a log, each
 * comparison sees only what came since the one before. Colours are read from a rendered picture
 * rather than from a property.
 */
#include "ButtonLog.h"
#include "CaptionButton.h"
#include "GlobalFont.h"
#include "PushButtonS1M1.h"
#include "PushButtonS1M10.h"
#include "PushButtonS1M11.h"
#include "PushButtonS1M12.h"
#include "PushButtonS1M13.h"
#include "PushButtonS1M14.h"
#include "PushButtonS1M15.h"
#include "PushButtonS1M2.h"
#include "PushButtonS1M3.h"
#include "PushButtonS1M4.h"
#include "PushButtonS1M5.h"
#include "PushButtonS1M6.h"
#include "PushButtonS1M7.h"
#include "PushButtonS1M8.h"
#include "PushButtonS1M9.h"
#include "TestMain.h"
#include "Theme.h"

namespace {

// Gives null for a button of another class. The tests use the result unchecked, so they may ask
// only for buttons that are CaptionButtons.
CaptionButton* captionButton(const ButtonBlock& cluster, const QString& name) {
    return qobject_cast<CaptionButton*>(cluster.button(name));
}

/// What came from buttonStateChanged since the last take, as "4=1".
template <typename Cluster>
class IdLog : public QObject {
public:
    // The cluster's type is deduced from the argument, so a test can write just IdLog
    // ids(cluster). With the log as the connection's context, the connection ends when the log is
    // destroyed.
    explicit IdLog(const Cluster& cluster) {
        connect(&cluster, &Cluster::buttonStateChanged, this,
                [this](int id, bool on) { mEntries.append(QString("%1=%2").arg(id).arg(int(on))); });
    }

    QString take() { return std::exchange(mEntries, {}).join(", "); }

private:
    QStringList mEntries;
};

template <typename Cluster>
QTestData& newWeightedRow(int weightWidth) {
    // The width is captured by value because the maker runs later, when this function has long
    // returned. It must be set inside the maker, as there is no cluster before that.
    return QTest::newRow(Cluster::staticMetaObject.className()) << BlockMaker([weightWidth] {
               auto cluster = std::make_unique<Cluster>();
               cluster->setPushButtonWeightWidth(weightWidth);
               return cluster;
           });
}

} // namespace

class ButtonClustersTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void colours_data();
    void colours();
    void togglesEmitOnClicksAndClickedSetters();
    void aSelectionAnnouncesOnlyItsNewChoice();
    void rowsAreIndependent();
    void barsStandBesideTheirButtons();
    void fontsAreFitted();
    void captionsStayInsideTheirBoxes();
    void theShadowIsOffAtFirst();
};

void ButtonClustersTest::layout_data() {
    QTest::addColumn<BlockMaker>("make");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("radius");
    // Rectangles stand in the order of buttonNames(), which need not be the order on the screen.
    QTest::addColumn<QList<QRect>>("places");
    using Rects = QList<QRect>;

    newBlockRow<PushButtonS1M1>() << QSize(200, 300) << 12
                                  << Rects{{44, 45, 200, 30}, {44, 84, 200, 30}, {44, 123, 200, 30},
                                           {0, 183, 200, 30}, {0, 222, 200, 30}, {0, 261, 200, 30}};
    newBlockRow<PushButtonS1M2>() << QSize(100, 52) << 8 << Rects{{30, 0, 40, 20}, {30, 31, 40, 20}};
    newBlockRow<PushButtonS1M3>() << QSize(100, 100) << 4
                                  << Rects{{0, 61, 100, 10}, {0, 74, 100, 10}, {0, 87, 100, 10}};
    newBlockRow<PushButtonS1M4>() << QSize(200, 200) << 3
                                  << Rects{{40, 24, 160, 15},  {40, 43, 160, 15},  {40, 62, 160, 15},
                                           {13, 113, 176, 15}, {13, 132, 176, 15}, {13, 151, 176, 15},
                                           {13, 170, 176, 15}};
    // The weight works as a percentage of the cluster's width: 38 of 200 gives buttons 76 wide.
    newWeightedRow<PushButtonS1M6>(38) << QSize(200, 100) << 3
                                       << Rects{
                                              {12, 10, 76, 32}, {112, 10, 76, 32}, {12, 57, 76, 32}, {112, 57, 76, 32}};
    // Half of 106 would be 53, but the button is 52 wide, which leaves (106 - 52) / 2 = 27 on each
    // side.
    newWeightedRow<PushButtonS1M7>(50) << QSize(106, 40) << 16 << Rects{{27, 0, 52, 40}};
    newBlockRow<PushButtonS1M8>()
        << QSize(200, 200) << 3
        << Rects{{20, 30, 84, 19}, {20, 53, 84, 19}, {20, 76, 84, 19}, {112, 30, 70, 19}, {112, 76, 70, 19}};
    // A weight above 100 makes the buttons wider than their cluster. They stay centred, so the
    // left edge is at (100 - 120) / 2 = -10.
    newWeightedRow<PushButtonS1M9>(120) << QSize(100, 100) << 3 << Rects{{-10, 10, 120, 32}, {-10, 57, 120, 32}};
    // The last button named stands at the top, at y = 0, above the other two.
    newBlockRow<PushButtonS1M11>() << QSize(100, 80) << 8 << Rects{{30, 30, 40, 20}, {30, 60, 40, 20}, {30, 0, 40, 20}};
    newBlockRow<PushButtonS1M14>() << QSize(101, 2) << 0 << Rects{{5, 0, 40, 2}, {55, 0, 40, 2}};
}

void ButtonClustersTest::layout() {
    QFETCH(BlockMaker, make);
    QFETCH(QSize, size);
    const auto cluster = make();
    cluster->resize(size);
    // A hidden widget gets its resize event only when it is shown, so geometries set in answer to
    // that event are not ready before this line.
    cluster->show();

    QList<QRect> places;
    for (const QString& name : cluster->buttonNames())
        places.append(cluster->button(name)->geometry());
    QTEST(places, "places");
    // The last button speaks for the whole cluster here; the radii of the others are not compared.
    QTEST(captionButton(*cluster, cluster->buttonNames().last())->cornerRadius(), "radius");
}

void ButtonClustersTest::colours_data() {
    QTest::addColumn<BlockMaker>("make");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("onColour");

    newBlockRow<PushButtonS1M3>() << "Ducking"
                                  << "Ducking" << QColor(97, 173, 194);
    newBlockRow<PushButtonS1M5>() << "HALL"
                                  << "HALL" << QColor(0, 126, 168);
    // Left and right buttons need names of their own but may show the same caption, so the table
    // keeps name and caption apart.
    newBlockRow<PushButtonS1M6>() << "SOLORight"
                                  << "SOLO" << QColor(190, 175, 48);
    newBlockRow<PushButtonS1M7>() << "MUTE"
                                  << "MUTE" << QColor(149, 40, 37);
    newBlockRow<PushButtonS1M8>() << "MUTE"
                                  << "MUTE" << QColor(107, 5, 5);
    newBlockRow<PushButtonS1M9>() << "48V"
                                  << "48V" << QColor(222, 55, 55);
    newBlockRow<PushButtonS1M10>() << "48V"
                                   << "48V" << QColor(234, 78, 80);
    newBlockRow<PushButtonS1M12>() << "AUTO"
                                   << "AUTO" << QColor(129, 171, 84);
    newBlockRow<PushButtonS1M13>() << "ANTILeft"
                                   << "∅" << QColor(104, 188, 212);
}

void ButtonClustersTest::colours() {
    QFETCH(BlockMaker, make);
    QFETCH(QString, button);
    const auto cluster = make();
    // Needs no show(), because the grab() in fillOf() delivers the pending resize event to a
    // hidden widget.
    cluster->resize(300, 300);

    QTEST(cluster->button(button)->text(), "caption");
    // The same grey is expected of each cluster in the table; only the lit colour differs from row
    // to row.
    QCOMPARE(fillOf(*cluster, button), QColor(60, 60, 60));
    cluster->setOn(button, true);
    QTEST(fillOf(*cluster, button), "onColour");
}

void ButtonClustersTest::togglesEmitOnClicksAndClickedSetters() {
    PushButtonS1M7 cluster;
    IdLog ids(cluster);
    ButtonLog names(cluster);

    click(cluster, "MUTE");
    click(cluster, "MUTE");
    QCOMPARE(ids.take(), "0=1, 0=0");
    QCOMPARE(names.take(), "MUTE=1, MUTE=0");

    // The State setter changes the button without a report, which the empty log on the next line
    // confirms.
    QVERIFY(cluster.setPushButtonStateMUTE(true).getPushButtonStateMUTE());
    QCOMPARE(ids.take(), "");
    // The Clicked setter reports each call, even though the button is already on. That gives 0=1
    // twice, and the real click then turns the button off with 0=0.
    cluster.setPushButtonClickedMUTE(true).setPushButtonClickedMUTE(true);
    click(cluster, "MUTE");
    QCOMPARE(ids.take(), "0=1, 0=1, 0=0");
}

void ButtonClustersTest::aSelectionAnnouncesOnlyItsNewChoice() {
    PushButtonS1M8 cluster;
    IdLog ids(cluster);
    // Nothing is chosen at first, not even the first button.
    QVERIFY(!cluster.getPushButtonStateMic1());

    // In a selection this setter chooses its button whatever the argument: false selects Mic1 as
    // well. It does so silently, so 0=1 is missing from the log below.
    QVERIFY(cluster.setPushButtonStateMic1(false).getPushButtonStateMic1());
    click(cluster, "Mic35");
    // A second click on the chosen button neither clears it nor reports anything. Mic1, which lost
    // the choice to the first click, sends no 0=0 either.
    click(cluster, "Mic35");
    // MUTE reports as 4 and leaves the choice of Mic35 alone, as the last check shows.
    cluster.setPushButtonClickedMUTE(true);
    QCOMPARE(ids.take(), "1=1, 4=1");
    QVERIFY(!cluster.getPushButtonStateMic1());
    QVERIFY(cluster.getPushButtonStateMic35());
}

void ButtonClustersTest::rowsAreIndependent() {
    PushButtonS1M4 cluster;
    IdLog ids(cluster);
    for (const char* name : {"IN1", "OFF", "NC2", "IN12"})
        click(cluster, name);
    // IN12 replaces IN1 in one row and NC2 replaces OFF in the other. Each click reports just the
    // button that it chose, and one button stays lit in each row.
    QCOMPARE(ids.take(), "0=1, 3=1, 5=1, 2=1");
    for (const QString& name : cluster.buttonNames())
        QCOMPARE(captionButton(cluster, name)->isLit(), name == "NC2" || name == "IN12");
}

void ButtonClustersTest::barsStandBesideTheirButtons() {
    PushButtonS1M1 cluster;
    cluster.resize(200, 300);
    const QImage view = cluster.setPushButtonStateMic35(true).grab().toImage();

    const QRect chosen = captionButton(cluster, "Mic35")->bar()->geometry();
    // The bar shares the top and height of its button, which the layout table puts at (44, 84). It
    // ends at x = 20 + 12 = 32, so a gap of 12 remains.
    QCOMPARE(chosen, QRect(20, 84, 12, 30));
    // The bar's own geometry serves as a position in the picture, which works only while the bar
    // is a direct child of the cluster.
    QCOMPARE(view.pixelColor(chosen.center()), QColor(89, 190, 125));
    QCOMPARE(view.pixelColor(captionButton(cluster, "Mic1")->bar()->geometry().center()), QColor(46, 46, 46));
}

void ButtonClustersTest::fontsAreFitted() {
    const QFont font = GlobalFont::font();
    PushButtonS1M8 source;
    source.resize(400, 400);
    source.setFont(font).show();
    const QRect box = source.button("MUTE")->rect();
    // "48V" is shorter but takes its size from "MUTE", the longer caption. The int() cuts off the
    // fraction, so a change to this formula can shift the result by a point.
    QCOMPARE(source.button("48V")->font().pointSize(),
             int(GlobalFont::getSuitablePointSize(font, "MUTE", box) / 100.0 * 85));
    // Here only the height counts, not the caption. MUTE's box can stand in for that of Mic1
    // because the buttons of this cluster are equally high, as in the layout table.
    QCOMPARE(source.button("Mic1")->font().pointSize(),
             int(GlobalFont::getSuitablePointSize(font, box.height()) / 100.0 * 80));

    PushButtonS1M13 stereo;
    stereo.setFont(font).show();
    // The symbol ∅ is set two points larger than the words beside it.
    QCOMPARE(stereo.button("ANTIRight")->font().pointSize(), stereo.button("MUTELeft")->font().pointSize() + 2);
    QCOMPARE(stereo.button("ANTIRight")->font().family(), font.family());
}

void ButtonClustersTest::captionsStayInsideTheirBoxes() {
    // The font is fitted to "48V", which is much shorter than "MUTE".
    PushButtonS1M9 cluster;
    cluster.resize(100, 100);
    const QImage view = cluster.setFont(GlobalFont::font()).grab().toImage();
    const QRect box = cluster.button("MUTE")->geometry();
    // Text that reached the edge would colour a pixel in one of these two columns. Four rows are
    // left out at the top and bottom to pass the rounded corners, whose radius is 3 in the layout
    // table. QRect::right() is the last column inside the box, so right() - 1 mirrors left() + 1.
    for (int y = box.top() + 4; y < box.bottom() - 4; ++y) {
        QCOMPARE(view.pixelColor(box.left() + 1, y), Theme::buttonOff);
        QCOMPARE(view.pixelColor(box.right() - 1, y), Theme::buttonOff);
    }
}

void ButtonClustersTest::theShadowIsOffAtFirst() {
    PushButtonS1M15 button;
    // The effect exists from the start and is only switched on later. The pointer would dangle if
    // setShadowVisible() installed a new effect, since setGraphicsEffect() deletes the old one.
    const auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(button.graphicsEffect());
    QVERIFY(!shadow->isEnabled());
    QCOMPARE(shadow->offset(), QPointF(0, 0));
    button.setShadowVisible(true);
    QVERIFY(shadow->isEnabled());
}

QCC_TEST_MAIN(ButtonClustersTest)
#include "tst_ButtonClusters.moc"
