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

/// Runs something during which a box may open, and hands that box, if one does, to the script, which has to end it.
/// File dialogs are no such box. Returns whether one opened.
inline bool during(const std::function<void()>& run, const std::function<void(QDialog&)>& script) {
    bool opened = false;
    QTimer watch;
    watch.callOnTimeout([&, before = QApplication::activeModalWidget()] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || box == before || box->inherits("QFileDialog"))
            return;
        watch.stop();
        opened = true;
        script(*box);
    });
    watch.start(1);
    run();
    return opened;
}

} // namespace MessageBoxes
