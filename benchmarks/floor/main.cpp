#include "BareConsole.h"

#include <QApplication>
#include <QFontDatabase>

/// The floor of the start-up figures: bench-floor FONT WIDTH HEIGHT BARS
int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const int font = QFontDatabase::addApplicationFont(arguments.value(1));
    QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(font)));

    BareConsole window({arguments.value(2).toInt(), arguments.value(3).toInt()}, arguments.value(4).toInt());
    window.show();
    return QApplication::exec();
}
