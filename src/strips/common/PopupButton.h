#pragma once

#include <QString>

/// A button such as EQ or DUCKING switches its effect with a click, and opens the effect's window with a double or a
/// right click. This is the word that a strip announces for a state or click kind that the button reported; it is
/// empty when there is nothing to announce.
inline QString popupButtonWord(const QString& report) {
    if (report == u"RightButtonSingle" || report == u"LeftButtonDouble")
        return QStringLiteral("Show");
    if (report == u"1")
        return QStringLiteral("On");
    if (report == u"0")
        return QStringLiteral("Off");
    return {};
}
