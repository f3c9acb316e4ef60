/*
 * Tests the ballistics of a meter bar on their own and then through the widgets that hold them.
 * Levels arrive in tenths of a decibel and come out as whole decibels, and the ballistics tests
 * pass the time in, so they need no waiting. The painting tests measure the green area of a
 * grabbed picture or compare partial with full repainting. The tick, one object shared by the
 * meters, is checked to run just while a visible meter still has something to change.
 */
#include "MeterFace.h"
#include "MeterTick.h"
#include "TestMain.h"
#include "VolumeMeterS1M1.h"
#include "VolumeMeterS1M2.h"
#include "VolumeMeterS1M3.h"
#include "VolumeMeterS1M4.h"
#include "VolumeMeterS1M5.h"
#include "VolumeMeterS1M6.h"
#include "VolumeMeterS2M1.h"

#include <QPainter>
#include <QRandomGenerator>

#include <climits>

namespace {

// Not an ordinary level: it lights the lamp, and a gain is added to it as if it were 1 dB.
constexpr int clip = MeterBallistics::clipLevel;

/// The box around the green pixels of a meter.
QRect greenArea(QWidget& meter) {
    const QImage image = meter.grab().toImage();
    // Stays null when nothing is green; a null rectangle united with a pixel gives just that
    // pixel.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGreen(image.pixel(x, y)) > qRed(image.pixel(x, y)) + 60)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

class MetersTest : public QObject {
    Q_OBJECT
private slots:
    void convertsLevels_data() {
        QTest::addColumn<int>("tenths");
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("lamp");
        // Tenths are rounded towards minus infinity: -123 is -12.3 dB and shows as -13, where
        // integer division would give -12.
        QTest::newRow("rounds down") << -123 << 0 << -13 << false;
        QTest::newRow("whole") << -120 << 0 << -12 << false;
        QTest::newRow("just below full") << -1 << 0 << -1 << false;
        QTest::newRow("full") << 0 << 0 << 0 << false;
        QTest::newRow("clip") << clip << 0 << 0 << true;
        QTest::newRow("no level") << 2 << 0 << -90 << false;
        QTest::newRow("gained to full") << -60 << 6 << 0 << false;
        QTest::newRow("gained beyond") << -60 << 7 << 0 << true;
        QTest::newRow("a clip counts as 1 dB") << clip << -6 << -5 << false;
        QTest::newRow("muted") << -50 << -90 << -90 << false;
        QTest::newRow("lowest") << INT_MIN << INT_MIN << -90 << false;
        QTest::newRow("highest gain") << clip << INT_MAX << 0 << true;
        QTest::newRow("highest level") << INT_MAX << 0 << -90 << false;
    }

    void convertsLevels() {
        QFETCH(int, tenths);
        QFETCH(int, gain);
        MeterBallistics bar(-90, false);
        bar.feed(tenths, gain, 0);
        QTEST(bar.reading().level, "shown");
        QTEST(bar.reading().clip, "lamp");
    }

    // Both get -100 dB and a gain of 12. The single meter gives -100 + 12 = -88; the stereo meter
    // first raises the level to its floor of -90 and gives -78.
    void onlyTheStereoMeterFloorsALevelBeforeItsGain() {
        VolumeMeterS1M4 single;
        single.setValue(-1000, 12);
        QCOMPARE(single.bar(GainMeter::Gained).target(), -88);
        VolumeMeterS1M3 stereo;
        stereo.setValueRight(-1000, 12);
        QCOMPARE(stereo.bar(VolumeMeterS1M3::RightGained).target(), -78);
    }

    void fallsAndHoldsByTheClock() {
        MeterBallistics bar(-60, true);
        // Advances the bar as well as reading it, so the times asked for must not go back.
        const auto at = [&bar](qint64 time) {
            bar.advance(time);
            return bar.reading();
        };
        bar.feed(clip, 0, 1000);
        bar.feed(-400, 0, 1000);
        // The fall is 1 dB per full 20 ms from 1000 on, so 1600 gives -30, and it stops at -40.
        // The peak holds for 2000 ms and the lamp for 5000 ms; the bar is at rest only when the
        // lamp is out too.
        QCOMPARE(at(1019).level, 0);
        QCOMPARE(at(1020).level, -1);
        bar.feed(-400, 0, 1035); // a further level does not delay the fall
        QCOMPARE(at(1040).level, -2);
        QCOMPARE(at(1600).level, -30);
        QCOMPARE(at(2999).level, -40);
        QCOMPARE(at(2999).peak, 0);
        QCOMPARE(at(3000).peak, -40);
        QVERIFY(at(5999).clip && !bar.isAtRest());
        QVERIFY(!at(6000).clip && bar.isAtRest());
    }

    void slipFallsAndClearDrops() {
        MeterBallistics bar(-60, true);
        bar.feed(clip, 0, 0);
        bar.feedMark(-31, 0);
        QCOMPARE(bar.reading().mark, -4);
        // The slip at 500 starts the fall, so 700 gives 200 / 20 = 10 dB down. The mark goes to
        // the floor at once, while the peak and the lamp keep their hold.
        bar.slip(500);
        bar.advance(700);
        QVERIFY((bar.reading() == MeterBallistics::Reading{.level = -10, .peak = 0, .mark = -60, .clip = true}));
        bar.clear();
        QVERIFY((bar.reading() == MeterBallistics::Reading{.level = -60, .peak = -60, .mark = -60, .clip = false}));
    }

    void sidesAreIndependent() {
        VolumeMeterS1M3 meter;
        meter.setValueLeft(-100, -5);
        meter.setValueRight(-200, 6);
        const auto targets = [&meter] {
            return QList{meter.bar(0).target(), meter.bar(1).target(), meter.bar(2).target(), meter.bar(3).target()};
        };
        // Left origin, left gained, right origin, right gained: -10 - 5 = -15 and -20 + 6 = -14.
        QCOMPARE(targets(), QList({-10, -15, -20, -14}));
        meter.setMeterRightSlip();
        QCOMPARE(targets(), QList({-10, -15, -90, -90}));
    }

    void barsStandWhereTheRatiosSay() {
        VolumeMeterS1M4 left;
        VolumeMeterS1M5 right;
        for (GainMeter* meter : std::initializer_list<GainMeter*>{&left, &right}) {
            meter->resize(100, 200);
            meter->setValue(0, 0);
        }
        QCOMPARE(greenArea(left).left(), 56);
        QCOMPARE(greenArea(left).right(), 99);
        QCOMPARE(greenArea(left).bottom(), 195);
        // The right meter mirrors the left: 99 - 56 = 43.
        QCOMPARE(greenArea(right).right(), 43);
        right.setMeterGainedHidden(true);
        QCOMPARE(greenArea(right).left(), 24);

        VolumeMeterS2M1 lying;
        lying.resize(200, 30);
        lying.setValue(-360);
        QVERIFY(greenArea(lying).left() < 5 && greenArea(lying).right() < 60);
    }

    void repaintingWhatChangedGivesTheWholePicture() {
        const VolumeMeterS1M2 figures;
        const VolumeMeterS1M3 marks;
        const VolumeMeterS2M1 lying;
        QRandomGenerator random(1);
        for (const LevelMeter* meter : std::initializer_list<const LevelMeter*>{&figures, &marks, &lying}) {
            const QRect whole(0, 0, 90, 140);
            const MeterFace face(meter->design(), whole.size(), 1);
            QList<MeterBallistics::Reading> readings{meter->bar().reading()};
            const auto paint = [&](QImage& image, const QRect& area) {
                QPainter painter(&image);
                face.paint(painter, area, readings);
            };
            QImage patched(whole.size(), QImage::Format_RGB32);
            // A new QImage has undefined pixels; the copy gives both pictures the same ones
            // wherever the face paints nothing.
            QImage fresh = patched.copy();
            paint(patched, whole);
            MeterBallistics bar = meter->bar();
            for (qint64 time = 0; time < 60'000; time += 300) {
                bar.feed(random.bounded(-700, 0), random.bounded(4), time);
                bar.feedMark(random.bounded(-700, 0), time);
                // readings[0] takes the new reading while the arguments are evaluated, hence
                // before paint() draws it, and the old one goes to changedRect(). The order of
                // evaluation doesn't matter, since bar.reading() is the same both times.
                paint(patched, face.changedRect(0, std::exchange(readings[0], bar.reading()), bar.reading()));
                paint(fresh, whole);
                QCOMPARE(patched, fresh);
            }
        }
    }

    void tickRunsOnlyWhileAVisibleMeterMoves() {
        const MeterTick& tick = MeterTick::instance();
        auto meter = std::make_unique<VolumeMeterS1M4>();
        meter->setValue(-800, 0);
        QVERIFY(!tick.isRunning());
        meter->show();
        meter->setValue(-800, 0);
        QVERIFY(!tick.isRunning());

        meter->setMeterSlip();
        QVERIFY(tick.isRunning());
        QTRY_VERIFY(!tick.isRunning());
        QCOMPARE(meter->bar().reading().level, -90);

        // The lit lamp still has to run out, so it is the hiding that stops the tick, and showing
        // the meter starts it again.
        meter->setValue(clip, 0);
        meter->hide();
        QVERIFY(!tick.isRunning());
        meter->show();
        QVERIFY(tick.isRunning());
        meter.reset();
        QVERIFY(!tick.isRunning());
    }

    void doubleClickPutsOutOneLamp() {
        VolumeMeterS1M4 meter;
        meter.resize(100, 200);
        meter.setValue(clip, 0);
        // A double click at y 100, on the bar, changes nothing; the one at y 3 puts out the lamp
        // there, and the other bar's lamp stays lit.
        QTest::mouseDClick(&meter, Qt::LeftButton, {}, {66, 100});
        QVERIFY(meter.bar(GainMeter::Origin).reading().clip);
        QTest::mouseDClick(&meter, Qt::LeftButton, {}, {66, 3});
        QVERIFY(!meter.bar(GainMeter::Origin).reading().clip);
        QVERIFY(meter.bar(GainMeter::Gained).reading().clip);
    }

    void survivesAnySizeAndANegativeRatio() {
        VolumeMeterS1M6 meter;
        meter.setColorBG(Qt::transparent);
        meter.setHeightRatio(-1, 3, 2, 1, 91, 3);
        meter.setValue(0);
        for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(40, 1), QSize(40, 200)}) {
            meter.resize(size);
            QCOMPARE(meter.grab().size(), size);
        }
        QCOMPARE(greenArea(meter).bottom(), 192);
    }
};

QCC_TEST_MAIN(MetersTest)
#include "tst_Meters.moc"
