/*
 * Runs the launcher under a QApplication that outlives it.
 */
#include "Launcher.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    Launcher::prepareProcess();
    return Launcher().run();
}
