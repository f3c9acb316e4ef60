#pragma once

#include "EqualizerFileNotice.h"
#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QLabel>

/// Runs an import of an equaliser file. Returns the heading and the lines of the notice that follows, which it closes
/// with its "Ok", and the window over which the notice opened; nothing if none came.
inline std::pair<QStringList, QWidget*> importNotice(const std::function<void()>& import) {
    QStringList notice;
    QWidget* over = nullptr;
    MessageBoxes::during(import, [&](QDialog& box) {
        over = box.parentWidget();
        if (const auto* content = box.findChild<EqualizerFileNotice*>()) {
            notice = QStringList(content->findChild<QLabel*>()->text()) + content->lines();
            QTest::mouseClick(box.findChild<QAbstractButton*>("buttonOk"), Qt::LeftButton);
        } else {
            notice = QStringList{"another box"};
            box.reject();
        }
    });
    return {notice, over};
}
