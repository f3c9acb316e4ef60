/*
 * Checks how a length is cut into bands by ratio, on both axes, with empty bands, shared bands and
 * gaps.
 */
#include "RatioLayout.h"
#include "TestMain.h"

#include <QWidget>

class tst_RatioLayout : public QObject {
    Q_OBJECT

private slots:
    // Bands are written as position+size, both whole pixels. In the first row the ratios add up to
    // 86, so 14 gets 16 of 100 and 30 gets 34; the 2 pixels lost to rounding stay free at the end.
    void cutsALengthIntoBands_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<double>>("ratios");
        QTest::addColumn<QString>("bands");
        QTest::newRow("rest at the end") << 100 << QList<double>{14, 14, 30, 14, 14} << "0+16 16+16 32+34 66+16 82+16";
        QTest::newRow("an empty band") << 10 << QList<double>{1, 0, 2} << "0+3 3+0 3+6";
        QTest::newRow("no length") << 0 << QList<double>{1, 2} << "0+0 0+0";
        QTest::newRow("no ratios: untouched") << 10 << QList<double>{0, 0} << "7+9 7+9";
    }

    void cutsALengthIntoBands() {
        QFETCH(int, length);
        QFETCH(QList<double>, ratios);
        QWidget parent;
        RatioBands entries;
        for (const double ratio : ratios) {
            entries.append({new QWidget(&parent), ratio});
            // This start geometry makes an untouched widget show up as 7+9, as expected when all
            // ratios are 0.
            entries.last().first->setGeometry(7, 7, 9, 9);
        }
        // Both axes run on the same widgets, so one expected text covers both.
        layoutHorizontalRatio(length, entries);
        layoutVerticalRatio(length, entries);

        QStringList bands;
        for (const auto& [widget, ratio] : entries) {
            QCOMPARE(widget->y(), widget->x());
            QCOMPARE(widget->height(), widget->width());
            bands.append(QString("%1+%2").arg(widget->x()).arg(widget->width()));
        }
        QTEST(bands.join(' '), "bands");
    }

    void sharesABandAfterAGapAndKeepsTheOtherAxis() {
        QWidget parent;
        QWidget first(&parent);
        QWidget second(&parent);
        first.setGeometry(1, 2, 3, 4);
        second.setGeometry(5, 6, 7, 8);
        // The null entry is a gap of 35 parts, 70 of 200 pixels. Both widgets then fill the
        // remaining 130 and keep their own x and width.
        layoutVerticalRatio(200, SharedRatioBands{{{nullptr}, 35}, {{&first, &second}, 65}});
        QCOMPARE(first.geometry(), QRect(1, 70, 3, 130));
        QCOMPARE(second.geometry(), QRect(5, 70, 7, 130));
    }
};

QCC_TEST_MAIN(tst_RatioLayout)
#include "tst_RatioLayout.moc"
