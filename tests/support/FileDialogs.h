#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <functional>

namespace FileDialogs {

/// Runs something that opens a file dialog and hands the dialog over once it is up.
inline void handle(const std::function<void()>& open, const std::function<void(QFileDialog&)>& react) {
    QTimer watch;
    watch.callOnTimeout([&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            watch.stop();
            react(*dialog);
        }
    });
    watch.start(1);
    open();
}

/// Chooses a file in the dialog that opens, or cancels it for an empty path. Returns the dialog's title.
inline QString choose(const QString& path, const std::function<void()>& open) {
    QString title;
    handle(open, [&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        if (path.isEmpty())
            dialog.reject();
        else
            static_cast<QDialog&>(dialog).accept();
    });
    return title;
}

/// The folder in which the dialog that opens starts. The dialog is cancelled.
inline QString startFolder(const std::function<void()>& open) {
    QString folder;
    handle(open, [&](QFileDialog& dialog) {
        folder = dialog.directory().absolutePath();
        dialog.reject();
    });
    return folder;
}

} // namespace FileDialogs
