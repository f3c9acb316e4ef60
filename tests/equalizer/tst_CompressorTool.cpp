/*
 * Checks the compressor's curve, make-up gain and output level as plain numbers, with no window. A
 * tool gets its threshold, ratio, gain and input, and the curve comes back in parts: green up to
 * the input, red where it is held at the top, gray beyond the input.
 */
#include "CompressorTool.h"
#include "TestMain.h"

namespace {

// Writes the points as "x,y" pairs, so a failure shows the whole curve.
QString text(const QList<QPointF>& points) {
    QStringList texts;
    for (const QPointF& point : points)
        texts.append(QString("%1,%2").arg(point.x()).arg(point.y()));
    return texts.join(' ');
}

} // namespace

class CompressorToolTest : public QObject {
    Q_OBJECT
private slots:
    void splitsTheCurveAtTheInput_data() {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("gain");
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("green");
        QTest::addColumn<QString>("red");
        QTest::addColumn<QString>("gray");
        // The input is in tenths: -200 is -20 dB. That lies 16 dB above the threshold, and a ratio
        // of 4 leaves 4 of them, hence -32.
        QTest::newRow("compressing") << -36. << 4. << 0. << -200 << "-48,-48 -36,-36 -20,-32"
                                     << ""
                                     << "-20,-32 0,-27";
        QTest::newRow("below the chart") << -36. << 4. << 0. << -900 << "-90,-90"
                                         << ""
                                         << "-90,-90 -48,-48 -36,-36 0,-27";
        QTest::newRow("top before the knee") << -20. << 2. << 30. << -400 << "-48,-18 -40,-10"
                                             << ""
                                             << "-40,-10 -30,0 0,0";
        QTest::newRow("pinned at the top") << -30. << 1. << 20. << -100 << "-48,-28 -30,-10 -20,0 -10,0"
                                           << "-20,0 -10,0"
                                           << "-10,0 0,0";
        QTest::newRow("segment of no length") << 0. << 4. << 0. << 1 << "-48,-48 0,0 0,0 0.1,0"
                                              << ""
                                              << "";
        QTest::newRow("ratio 0 counts as 1") << -30. << 0. << 0. << -100 << "-48,-48 -30,-30 -10,-10"
                                             << ""
                                             << "-10,-10 0,0";
    }

    void splitsTheCurveAtTheInput() {
        QFETCH(double, threshold);
        QFETCH(double, ratio);
        QFETCH(double, gain);
        QFETCH(int, input);
        QFETCH(QString, red);
        CompressorTool tool(-48, 0, -48, 0);
        tool.setThreshold(threshold);
        tool.setRatio({ratio, 1});
        tool.setGain(gain);
        tool.setInputVolumeMeter(input);
        QTEST(text(tool.curveGreen()), "green");
        QCOMPARE(text(tool.curveRed()), red);
        QTEST(text(tool.curveGray()), "gray");
        QCOMPARE(tool.isClipping(), !red.isEmpty());
        // The handle rides on the curve at the present input, which is where the green part ends.
        QCOMPARE(tool.handle(), tool.curveGreen().last());
    }

    void makesUpTheGain() {
        CompressorTool tool(-48, 0, -48, 0);
        tool.setGain(13.45);
        QCOMPARE(tool.getGain(true), 13.0);
        tool.setGain(-3);
        QCOMPARE(tool.getGain(false), -3.0);
        tool.setThreshold(-30);
        // Setting the threshold replaces the gain of -3 set by hand.
        QCOMPARE(tool.getGain(false), 0.0);

        tool.setGainAuto(true);
        tool.setRatio({4, 1});
        // At 0 dB input a threshold of -30 and a ratio of 4 take away 22.5 dB, of which 13.5 are
        // made up. At -6 they take away 4.5 dB, and nothing is made up.
        QCOMPARE(tool.getGain(false), 13.5);
        QCOMPARE(tool.getGain(true), 14.0);
        tool.setThreshold(-6);
        QCOMPARE(tool.getGain(false), 0.0);
    }

    void mixesTheOutputLevel() {
        CompressorTool tool(-48, 0, -48, 0);
        tool.setInputVolumeMeter(-200);
        tool.setCompressionMeter(50);
        tool.setGain(3);
        QCOMPARE(tool.outputLevel(), -200.0);
        tool.setMix(100);
        // Fully mixed in, the level is the input less the compression plus the gain in tenths:
        // -200 - 50 + 30. Before the mix was set, the input passed unchanged.
        QCOMPARE(tool.outputLevel(), -220.0);
    }
};

QCC_TEST_MAIN(CompressorToolTest)
#include "tst_CompressorTool.moc"
