/*
 * Renders the battery and the countdown circle into images and judges them by single pixels at
 * fixed places. Battery tests read the charge as five marks, lit or dark, whichever strategy draws
 * it. Animations are moved on by firing the timer's signal by hand, so no test waits for real
 * time.
 */
#include "BatteryS1M1.h"
#include "CircleS1M1.h"
#include "SegmentedBlinkStrategy.h"
#include "TestMain.h"

#include <QTimer>

#include <limits>

namespace {

constexpr QSize batterySize{200, 100};
/// Where a battery of that size draws its charge.
constexpr QRectF chargeArea{25.5, 25.5, 119, 49};

void useSegments(BatteryS1M1& battery) {
    battery.setDrawStrategy(std::make_unique<SegmentedBlinkStrategy>(nullptr, 5, 0.08, 500));
}

/// "##..." for two lit segments of five.
QString segmentsOf(BatteryS1M1& battery) {
    const QImage picture = battery.grab().toImage();
    QString segments;
    // One probe falls into each fifth of the charge area; 0.07 gives x = 33. A pixel in any colour
    // other than the background band counts as lit.
    for (const double share : {0.07, 0.28, 0.5, 0.72, 0.93})
        segments +=
            picture.pixelColor(int(chargeArea.left() + share * chargeArea.width()), 50) == Theme::band ? '.' : '#';
    return segments;
}

// Calling the signal by name gets round QTimer keeping it private. It also works on a stopped
// timer, so whether one runs has to be checked separately.
void tick(QTimer* timer, int times = 1) {
    for (int i = 0; i < times; ++i)
        QMetaObject::invokeMethod(timer, "timeout");
}

} // namespace

class tst_Indicators : public QObject {
    Q_OBJECT

private slots:
    // Red reaches up to 5, yellow from 6 to 10. From 6 on, a level lights level / 20 + 1 segments,
    // at most five: 40 gives three. Levels outside 0 to 100 act like the nearest end.
    void batteryShowsItsLevel_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("segments");
        QTest::addColumn<QColor>("shell");
        QTest::newRow("below empty") << std::numeric_limits<int>::min() << "....." << QColor(Qt::red);
        QTest::newRow("low") << 5 << "....." << QColor(Qt::red);
        QTest::newRow("warning from") << 6 << "#...." << QColor(Qt::yellow);
        QTest::newRow("warning to") << 10 << "#...." << QColor(Qt::yellow);
        QTest::newRow("normal") << 11 << "#...." << Theme::textOn;
        QTest::newRow("second") << 20 << "##..." << Theme::textOn;
        QTest::newRow("third") << 40 << "###.." << Theme::textOn;
        QTest::newRow("beyond full") << std::numeric_limits<int>::max() << "#####" << Theme::textOn;
    }

    void batteryShowsItsLevel() {
        QFETCH(int, level);
        BatteryS1M1 battery;
        battery.resize(batterySize);
        useSegments(battery);
        battery.setValue(level);
        QTEST(segmentsOf(battery), "segments");
        // This point lies on the shell, outside the charge area that starts at 25.5.
        QTEST(battery.grab().toImage().pixelColor(80, 7), "shell");
    }

    // Charging lights a segment even at 3. The last lit one goes dark on a tick, except at 100,
    // where nothing blinks.
    void lastSegmentBlinksWhileCharging_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("lit");
        QTest::addColumn<QString>("dark");
        QTest::newRow("low") << 3 << "#...."
                             << ".....";
        QTest::newRow("half") << 50 << "###.."
                              << "##...";
        QTest::newRow("full") << 100 << "#####"
                              << "#####";
    }

    void lastSegmentBlinksWhileCharging() {
        QFETCH(int, level);
        BatteryS1M1 battery;
        battery.resize(batterySize);
        battery.setValue(level).setCharging(true);
        auto strategy = std::make_unique<SegmentedBlinkStrategy>(nullptr, 5, 0.08, 500);
        // Fetched before the move, which leaves the local pointer null.
        auto* timer = strategy->findChild<QTimer*>();
        // Passing null keeps the current strategy, so the timer pointer stays valid. The battery
        // is charging already, and a strategy set this late must still start its timer.
        battery.setDrawStrategy(std::move(strategy)).setDrawStrategy(nullptr);

        QVERIFY(timer->isActive());
        // While charging, the shell has its normal colour even at level 3.
        QCOMPARE(battery.grab().toImage().pixelColor(80, 7), Theme::textOn);
        QTEST(segmentsOf(battery), "lit");
        tick(timer);
        QTEST(segmentsOf(battery), "dark");
        battery.setCharging(false);
        QVERIFY(!timer->isActive());
    }

    void barSweepsFromTheLevelAndStartsOver() {
        BatteryS1M1 battery;
        battery.resize(batterySize);
        battery.setValue(40);
        QCOMPARE(segmentsOf(battery), "##...");
        battery.setCharging(true);
        // From 40 the bar needs 60 ticks to fill, and the next tick starts it again at empty.
        // Ending the charge brings back the real level.
        tick(battery.findChild<QTimer*>(), 60);
        QCOMPARE(segmentsOf(battery), "#####");
        tick(battery.findChild<QTimer*>());
        QCOMPARE(segmentsOf(battery), ".....");
        battery.setCharging(false);
        QCOMPARE(segmentsOf(battery), "##...");
    }

    // The ring is full at 0 and gone at 15. At 22.5, as far past the end as 7.5 is before it, the
    // opposite half is lit. Huge values give a full ring, and not-a-number gives none.
    void ringRunsDown_data() {
        QTest::addColumn<float>("seconds");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::newRow("start") << 0.0F << true << true;
        QTest::newRow("half") << 7.5F << false << true;
        QTest::newRow("end") << 15.0F << false << false;
        QTest::newRow("overrun") << 22.5F << true << false;
        QTest::newRow("huge") << 1e30F << true << true;
        QTest::newRow("no number") << std::numeric_limits<float>::quiet_NaN() << false << false;
    }

    void ringRunsDown() {
        QFETCH(float, seconds);
        CircleS1M1 circle;
        // In a wide widget the circle keeps the height as its diameter, from x = 50 to 250, so
        // both probes sit just inside its edges.
        circle.resize(300, 200);
        circle.setStatus(CircleS1M1::Running).setValue(seconds);
        const QImage picture = circle.grab().toImage();
        QTEST(picture.pixelColor(54, 100) == QColor(60, 220, 130), "left");
        QTEST(picture.pixelColor(245, 100) == QColor(60, 220, 130), "right");
    }

    void circleColoursFollowTheStatus() {
        CircleS1M1 circle;
        circle.resize(200, 200);
        QCOMPARE(circle.setStatus(CircleS1M1::Done).grab().toImage().pixelColor(4, 100), Theme::accent);
        QCOMPARE(circle.setStatus(CircleS1M1::Error).grab().toImage().pixelColor(20, 100), QColor(0x3C, 0x26, 0x22));
        // A number outside the known statuses must give an invalid colour, not the one left over
        // from the error status.
        QVERIFY(!circle.setStatus(CircleS1M1::Status(4)).getOutBg().isValid());
    }
};

QCC_TEST_MAIN(tst_Indicators)
#include "tst_Indicators.moc"
