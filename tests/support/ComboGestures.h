#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace Gestures {

/// Opens a combo box's list and chooses a row. The keyboard does it, because a list ignores a click that comes
/// right after it opened.
inline void choose(QComboBox* box, int row) {
    box->showPopup();
    box->view()->setCurrentIndex(box->model()->index(row, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
}

} // namespace Gestures
