/*
 * Collects the font, icon and image paths written in the program's sources and checks that each
 * one loads from the resources. A path built at run time is not found by the search.
 */
#include "TestMain.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QImage>
#include <QRegularExpression>

class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPathInTheSourceLoads_data();
    void everyPathInTheSourceLoads();
};

void ResourcesTest::everyPathInTheSourceLoads_data() {
    QTest::addColumn<QString>("path");

    const QRegularExpression resourcePath(R"(:/(Font|Icon|Image)/[\w/-]+\.\w+)");
    // Checked whether or not the search finds them; the set keeps each path to one row.
    QSet<QString> paths{":/Icon/close.svg", ":/Icon/WidgetCloseBlack.png", ":/Font/SourceHanSansCN-Bold.ttf"};
    for (QDirIterator sources(QCC_SOURCE_DIR "/src", QDir::Files, QDirIterator::Subdirectories); sources.hasNext();) {
        QFile source(sources.next());
        QVERIFY(source.open(QIODevice::ReadOnly));
        for (const QRegularExpressionMatch& match : resourcePath.globalMatch(QString::fromUtf8(source.readAll())))
            paths.insert(match.captured());
    }
    for (const QString& path : paths)
        QTest::newRow(qPrintable(path)) << path;
}

void ResourcesTest::everyPathInTheSourceLoads() {
    QFETCH(QString, path);
    if (path.startsWith(":/Font/")) {
        QVERIFY(QFontDatabase::addApplicationFont(path) >= 0);
        return;
    }
    // Premultiplied, a fully transparent pixel is zero whatever its colour, so a picture that
    // shows nothing equals the blank one and fails.
    const QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!picture.isNull());
    QImage blank(picture.size(), picture.format());
    blank.fill(Qt::transparent);
    QVERIFY(picture != blank);
}

QCC_TEST_MAIN(ResourcesTest)
#include "tst_Resources.moc"
