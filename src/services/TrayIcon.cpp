/*
 * Offers showing the window and quitting from the tray, by menu or by a click on the icon. The
 * actions start without text and translate() fills them, at construction and again whenever a
 * setting changes.
 */
#include "TrayIcon.h"

#include "AppSettingsSubject.h"
#include "Platform.h"

#include <QApplication>
#include <QStyle>

namespace {

constexpr Bilingual showText{"Show", "显示"};
constexpr Bilingual quitText{"Quit", "退出"};

} // namespace

TrayIcon::TrayIcon(QObject* parent)
    : QSystemTrayIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon), parent),
      mShow(mMenu.addAction(QString())), mQuit(mMenu.addAction(QString())) {
    translate();
    setToolTip(QCoreApplication::applicationName());
    // The icon does not take ownership of the menu, which is a member and goes with it.
    setContextMenu(&mMenu);

    connect(&AppSettingsSubject::mInstance, &AppSettingsSubject::attributeChanged, this, &TrayIcon::translate);
    connect(mShow, &QAction::triggered, this, &TrayIcon::showRequested);
    connect(this, &QSystemTrayIcon::activated, this, [this](ActivationReason reason) {
        // Other reasons are ignored, among them Context, which asks for the menu and must not
        // bring up the window.
        if (reason == Trigger || reason == DoubleClick)
            emit showRequested();
    });

    connect(mQuit, &QAction::triggered, this, &TrayIcon::quit);
}

bool TrayIcon::canKeepWindows() {
    return Platform::current().hasTray();
}

void TrayIcon::quit() {
    // Not QCoreApplication::quit(): that asks the windows to close first, which would come back here.
    QCoreApplication::exit(0);
}

void TrayIcon::translate() {
    const Language language = AppSettingsSubject::language();
    mShow->setText(showText.in(language));
    mQuit->setText(quitText.in(language));
}
