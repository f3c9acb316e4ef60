/*
 * Keeps the row's workspace name as the widget's object name: setItemName() stores it there, and a
 * click on the dustbin sends it out with deleteClicked().
 */
#include "ComboBoxS1M1_ItemS1M1.h"

ComboBoxS1M1_ItemS1M1::ComboBoxS1M1_ItemS1M1(QWidget* parent) : QWidget(parent) {
    // Without tracking, the pointer's moves would not reach the list and highlight the row.
    setMouseTracking(true);
    mButtonDelete.setFocusPolicy(Qt::NoFocus);
    mButtonDelete.setStyleSheet("QPushButton { background-color: transparent; border: none; border-radius: 5px;"
                                " image: url(:/Icon/Dustbin.png); }"
                                "QPushButton:hover { border: 2px solid gray; }"
                                "QPushButton:pressed { border: none; }");
    connect(&mButtonDelete, &QPushButton::clicked, this, &ComboBoxS1M1_ItemS1M1::in_mButtonDelete_clicked);
}

ComboBoxS1M1_ItemS1M1& ComboBoxS1M1_ItemS1M1::setItemName(const QString& name) {
    // A later name replaces the earlier one, and the next click reports the new one.
    setObjectName(name);
    return *this;
}

ComboBoxS1M1_ItemS1M1& ComboBoxS1M1_ItemS1M1::setButtonDeleteVisible(bool visible) {
    mButtonDelete.setVisible(visible);
    return *this;
}

void ComboBoxS1M1_ItemS1M1::resizeEvent(QResizeEvent* /*event*/) {
    // The button is a square of 90% of the height, set 1% of the width from the right edge. A row
    // of 200 by 30 gives side 27, x 171 and y 1.
    const int side = int(float(height() / 100.0) * 90);
    mButtonDelete.setGeometry(int(width() - (side + width() / 100.0)), (height() - side) / 2, side, side);
}

void ComboBoxS1M1_ItemS1M1::in_mButtonDelete_clicked() {
    emit deleteClicked(objectName());
}
