#include "ButtonPictures.h"
#include "Drawings.h"
#include "Gallery.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

/// Renders every picture of the application at build time.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 4)
        qFatal("Usage: render-artwork DRAWINGS_FOLDER FONT_FILE OUTPUT_FOLDER");

    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(arguments[2]));
    if (families.isEmpty())
        qFatal("Cannot load the font %s", qPrintable(arguments[2]));
    QGuiApplication::setFont(QFont(families.first(), -1, QFont::Bold));

    Gallery gallery(arguments[3]);
    addDrawings(gallery, arguments[1]);
    addButtonPictures(gallery);
    gallery.writeResourceList();
}

/// The font libraries keep caches until the process ends, which a sanitized build would report as leaks.
extern "C" int __lsan_is_turned_off() {
    return 1;
}
