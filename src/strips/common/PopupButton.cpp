/*
 * Translates button reports into words and emits them as the strip's attribute changes.
 */
#include "PopupButton.h"

#include "ButtonBlock.h"
#include "StripBase.h"

QString popupButtonWord(const QString& report) {
    // Either click kind gives the same word, so both gestures ask for the window.
    if (report == u"RightButtonSingle" || report == u"LeftButtonDouble")
        return QStringLiteral("Show");
    if (report == u"1")
        return QStringLiteral("On");
    if (report == u"0")
        return QStringLiteral("Off");
    // The empty result makes announce() skip the report.
    return {};
}

void announcePopupButtons(StripBase& strip, const ButtonBlock& block) {
    const auto announce = [&strip](const QString& button, const QString& report) {
        static const QStringList popupButtons{"EQ", "DUCKING", "NC", "COMP", "EXP"};
        const QString word = popupButtonWord(report);
        if (popupButtons.contains(button) && !word.isEmpty())
            emit strip.attributeChanged(strip.objectName(), button, word);
    };
    // Both signals share one handler, since the report's text tells a state from a click. With the
    // strip as context, the connections end before its captured reference dangles.
    QObject::connect(&block, &ButtonBlock::stateChanged, &strip, announce);
    QObject::connect(&block, &ButtonBlock::mouseClickEvent, &strip, announce);
}
