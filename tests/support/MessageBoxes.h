#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

/// Stands in for the user in front of a modal box. Call one of these just before whatever opens the box.
namespace MessageBoxes {

/// Runs the script on the next modal dialog, from inside that dialog's event loop.
inline void whenOpen(const std::function<void(QDialog&)>& script) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, script, before = QApplication::activeModalWidget()] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || box == before)
            return;
        poll->stop();
        poll->deleteLater();
        script(*box);
    });
    poll->start(1);
}

/// Clicks the buttons with these object names in turn: "Item2", "buttonOk", "titleBarClose".
inline void answer(const QStringList& buttons) {
    whenOpen([buttons](QDialog& box) {
        for (const QString& name : buttons) {
            auto* button = box.findChild<QAbstractButton*>(name);
            if (!button)
                qFatal("The box has no button named %s", qPrintable(name));
            QTest::mouseClick(button, Qt::LeftButton);
        }
    });
}

} // namespace MessageBoxes
