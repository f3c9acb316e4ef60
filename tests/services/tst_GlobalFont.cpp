/*
 * Checks GlobalFont's size search against a plain loop that measures each size afresh. Data rows
 * supply fonts and texts, and over a grid of heights and widths both searches must agree, whether
 * GlobalFont measures or remembers. Further tests cover loading, timing and the comparison of
 * texts. They share the one font that GlobalFont holds, so a test that loads another has to load
 * the embedded files again before it ends.
 */
#include "GlobalFont.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>

#include <climits>
#include <cmath>

namespace {

/// The plain search, with no memory.
int largestFitting(QFont font, void (QFont::*setSize)(int), const QString& text, int width, int height) {
    // The loop stops at the first size that does not fit and steps back one. A height of 0 refuses
    // size 5 at once and gives 4; a box that takes every size gives 60, because the loop then ends
    // at 61.
    int size = 5;
    for (; size <= 60; ++size) {
        (font.*setSize)(size);
        const QFontMetrics metrics(font);
        if (metrics.height() > height || metrics.horizontalAdvance(text) > width)
            break;
    }
    return size - 1;
}

int points(const QFont& font, const QString& text, int width, int height) {
    // Points are scaled by 1.2 and rounded up after the search: 4 becomes 4.8 and then 5, while 60
    // becomes 72. Pixel sizes stay as found.
    return static_cast<int>(std::ceil(1.2 * largestFitting(font, &QFont::setPointSize, text, width, height)));
}

int pixels(const QFont& font, const QString& text, int width, int height) {
    return largestFitting(font, &QFont::setPixelSize, text, width, height);
}

} // namespace

class GlobalFontTest : public QObject {
    Q_OBJECT

private slots:
    void firstFileThatLoadsIsTheFont();
    void givesTheSizesOfThePlainSearch_data();
    void givesTheSizesOfThePlainSearch();
    void remembersItsMeasurements();
    void comparesTexts();
};

void GlobalFontTest::firstFileThatLoadsIsTheFont() {
    const QFont original = GlobalFont::font();
    QCOMPARE(original.weight(), QFont::Bold);
    QCOMPARE(original.pixelSize(), 16);
    QCOMPARE(QFontInfo(original).family(), original.family());

    QTest::ignoreMessage(QtWarningMsg, "GlobalFont::load // failed to load missing.ttf");
    QTest::ignoreMessage(QtWarningMsg, "GlobalFont::load // failed to load font");
    QVERIFY(!GlobalFont::load({"missing.ttf"}));
    QCOMPARE(GlobalFont::font(), original);

    QTest::ignoreMessage(QtWarningMsg, "GlobalFont::load // failed to load missing.ttf");
    // The missing file costs one warning and is passed over. The last embedded file then loads and
    // decides the family, so the first one, listed after it, has no effect.
    QVERIFY(GlobalFont::load({"missing.ttf", GlobalFont::embeddedFiles().last(), GlobalFont::embeddedFiles().first()}));
    QCOMPARE(GlobalFont::font().family(), "Noto Sans");

    QVERIFY(GlobalFont::load(GlobalFont::embeddedFiles()));
    QCOMPARE(GlobalFont::font(), original);
}

void GlobalFontTest::givesTheSizesOfThePlainSearch_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("text");

    QFont spaced = GlobalFont::font();
    // Spacing widens the text, by 3 pixels for a character, so a size remembered for the unspaced
    // font would be wrong here.
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    QTest::newRow("latin") << GlobalFont::font() << "Playback 1/2";
    QTest::newRow("spaced") << spaced << "Playback 1/2";
    QTest::newRow("another family") << QFont("Noto Sans", 30) << "Playback 1/2";
    QTest::newRow("chinese") << GlobalFont::font() << "工作区已存在";
    QTest::newRow("empty") << GlobalFont::font() << "";
}

void GlobalFontTest::givesTheSizesOfThePlainSearch() {
    QFETCH(QFont, font);
    QFETCH(QString, text);

    for (const int height : {33, -1, 0, 9, 10, 17, 18, 64, 500}) {
        QCOMPARE(GlobalFont::getSuitablePointSize(font, height), points(font, {}, INT_MAX, height));
        QCOMPARE(GlobalFont::getSuitablePixelSize(font, height), pixels(font, {}, INT_MAX, height));

        QFont fitted = font;
        // The width is measured at the size found, without the factor 1.2 that
        // getSuitablePointSize applies.
        fitted.setPointSize(largestFitting(font, &QFont::setPointSize, {}, INT_MAX, height));
        QCOMPARE(GlobalFont::getSuitableWidth(font, text, height), QFontMetrics(fitted).horizontalAdvance(text));

        for (const int width : {127, 0, 31, 32, 70, 5000}) {
            // The corner at 3, 4 must not matter: only the width and the height limit the text.
            const QRect rect(3, 4, width, height);
            QCOMPARE(GlobalFont::getSuitablePointSize(font, text, width), points(font, text, width, INT_MAX));
            QCOMPARE(GlobalFont::getSuitablePointSize(font, text, rect), points(font, text, width, height));
            QCOMPARE(GlobalFont::getSuitablePixelSize(font, text, rect), pixels(font, text, width, height));
        }
    }
    QCOMPARE(GlobalFont::getSuitablePointSize(font, 0), 5);
    QCOMPARE(GlobalFont::getSuitablePointSize(font, 500), 72);
}

void GlobalFontTest::remembersItsMeasurements() {
    const auto nanosecondsToFit = [text = QString(2000, 'W')] {
        QElapsedTimer timer;
        timer.start();
        GlobalFont::getSuitablePointSize(GlobalFont::font(), text, INT_MAX);
        return timer.nsecsElapsed();
    };
    const qint64 first = nanosecondsToFit();
    qint64 quickest = first;
    // The minimum of many repeats is taken, so that a pause of the system during one of them does
    // not count.
    for (int i = 0; i < 20; ++i)
        quickest = qMin(quickest, nanosecondsToFit());
    // If the first search takes 5 ms, the quickest repeat must stay below 0.1 ms.
    QCOMPARE_LT(quickest * 50, first);
}

void GlobalFontTest::comparesTexts() {
    QCOMPARE(GlobalFont::getLongerInPointSize("WWW", "iiii"), "WWW");
    QCOMPARE(GlobalFont::getLongerInPointSize("iiii", "WWW"), "WWW");
    QCOMPARE(GlobalFont::getLongerInPointSize("显示", "退出"), "退出");

    // The limit is inclusive: a text fits a width equal to its advance, and one pixel less is too
    // little.
    const int width = QFontMetrics(GlobalFont::font()).horizontalAdvance("MUTE");
    QVERIFY(GlobalFont::isSuitable(GlobalFont::font(), "MUTE", width));
    QVERIFY(!GlobalFont::isSuitable(GlobalFont::font(), "MUTE", width - 1));
}

// The class is declared in a source file, so the moc output has to be included below it for
// Q_OBJECT to link.
QCC_TEST_MAIN(GlobalFontTest)
#include "tst_GlobalFont.moc"
