/*
 * Builds style sheet rules that a combo box appends to its own sheet.
 */
#pragma once

#include <QString>

/// The rules for the slim scroll bar of a combo box's list.
inline QString comboScrollBarRules(double width) {
    // The width replaces both %1 marks, so bar and handle are equally wide: 8 gives "width: 8px"
    // twice. A fraction stays one, as 20 / 3 becomes 6.66667.
    return QStringLiteral(
               "QComboBox QScrollBar:vertical { background-color: #2e2e2e; border-radius: 0px;"
               " padding-top: 3px; padding-bottom: 3px; width: %1px; }"
               "QComboBox QScrollBar::handle:vertical { width: %1px; border-radius: 3px;"
               " background-color: rgb(112,112,112); }"
               "QComboBox QScrollBar::add-line:vertical, QComboBox QScrollBar::sub-line:vertical { border: none; }"
               "QComboBox QScrollBar::add-page:vertical, QComboBox QScrollBar::sub-page:vertical { background: none; }")
        .arg(width);
}
