#pragma once

#include "Theme.h"

#include <QApplication>
#include <QPalette>
#include <QToolTip>

/// What the desktop would otherwise decide: the widget style, the palette and the font of Qt's stock widgets.
namespace AppLook {

inline QPalette palette() {
    QPalette colours(Theme::buttonOff, Theme::band);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        colours.setColor(role, Theme::textOn);
        colours.setColor(QPalette::Disabled, role, Theme::textOff.darker(150));
    }
    colours.setColor(QPalette::Base, Theme::strip);
    colours.setColor(QPalette::AlternateBase, Theme::band);
    colours.setColor(QPalette::ToolTipBase, Theme::nameBar);
    colours.setColor(QPalette::PlaceholderText, Theme::textOff);
    colours.setColor(QPalette::Highlight, Theme::buttonOn);
    colours.setColor(QPalette::HighlightedText, Qt::white);
    colours.setColor(QPalette::Link, Theme::accent);
    colours.setColor(QPalette::LinkVisited, Theme::accent);
    return colours;
}

/// Call it once, after the application object is made and before the first widget is.
inline void apply() {
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication::setStyle("Fusion");
    QApplication::setPalette(palette());
    QToolTip::setPalette(palette());
    QApplication::setFont(QFont("Noto Sans", 9));
}

} // namespace AppLook
