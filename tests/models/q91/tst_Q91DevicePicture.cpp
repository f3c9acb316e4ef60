/*
 * Drives a timer-animated widget by hand: it sends the widget timer events, grabs its picture and
 * reads which dots are red. A paint uses up the run it shows, so each grab counts as one frame and
 * a second grab without a tick finds nothing lit.
 */
#include "Q91_PrivateWidget6.h"
#include "TestMain.h"

#include <QTimerEvent>

namespace {

void tick(Q91_PrivateWidget6& picture) {
    QTimerEvent event(0);
    QCoreApplication::sendEvent(&picture, &event);
}

/// Paints the picture once and returns the numbers of the dots that came out red.
QList<int> litDots(Q91_PrivateWidget6& picture) {
    const QImage image = picture.grab().toImage();
    const auto dots = picture.scaleElements(Q91_PrivateWidget6::parseSvgJson());
    QList<int> lit;
    for (int index = 0; index < dots.size(); ++index) {
        if (image.pixelColor(QPointF(dots[index].x, dots[index].y).toPoint()) == QColor(Qt::red))
            lit.append(index);
    }
    return lit;
}

} // namespace

class Q91DevicePictureTest : public QObject {
    Q_OBJECT

private slots:
    void theDotsScaleEachWayOnItsOwn() {
        Q91_PrivateWidget6 picture;
        picture.resize(410, 427);
        const auto dots = picture.scaleElements(Q91_PrivateWidget6::parseSvgJson());
        // The other tests use 854 for the height; at half of that the last dot is 6.8 wide but
        // only 3.4 high.
        QCOMPARE(dots.size(), 54);
        QCOMPARE(QRectF(dots.last().x, dots.last().y, dots.last().width, dots.last().height),
                 QRectF(105.4, 402.7, 6.8, 3.4));
    }

    void aTickBeforeTheFirstResizeDoesNothing() {
        Q91_PrivateWidget6 picture;
        picture.resize(410, 854);
        tick(picture);
        QCOMPARE(litDots(picture), QList<int>());
    }

    void aRunIsLitOnceAndTheNextStartsWhereItEnded() {
        Q91_PrivateWidget6 picture;
        picture.resize(410, 854);
        // The widget is never shown, so its resize event is still pending; this grab delivers it,
        // and ticks count from then on.
        litDots(picture);
        int start = 0;
        int runs = 0;
        for (int ticks = 0; ticks < 40; ++ticks) {
            tick(picture);
            const QList<int> lit = litDots(picture);
            if (lit.isEmpty())
                continue;
            ++runs;
            QCOMPARE(lit.first(), start);
            // Proves a run without gaps: dots 3 to 7 must give 7 - 3 + 1 = 5 entries.
            QCOMPARE(lit.size(), lit.last() - start + 1);
            QCOMPARE(litDots(picture), QList<int>());
            // Runs wrap after dot 25: (25 + 1) % 26 = 0.
            start = (lit.last() + 1) % 26;
        }
        QVERIFY(runs > 0);
    }
};

QCC_TEST_MAIN(Q91DevicePictureTest)
#include "tst_Q91DevicePicture.moc"
