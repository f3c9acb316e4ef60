#pragma once

#include "InterfaceScale.h"
#include "MessageBoxContent.h"

#include <QLabel>

#include <optional>

/// Tells that a scale was not applied, since the main window would not lie wholly on its screen at it, and names the
/// largest that fits, if any does. Answers "Ok".
class ScaleNotice : public MessageBoxContent {
    Q_OBJECT
public:
    /// The scales are the per cents that the settings' list shows.
    ScaleNotice(int refused, std::optional<int> largest, Language language, QWidget* parent = nullptr)
        : MessageBoxContent(parent) {
        addLabel(Role::Heading, {8, 2, 84, 16}, {"Scale not changed", "界面比例未更改"});
        showText(addLabel(Role::Value, {8, 22, 84, 16}), QString::number(refused) + '%');
        addLabel(Role::Body, {6, 42, 88, 12},
                 {"At this scale the window would not fit on the screen.", "在此比例下，窗口无法完整显示在屏幕上。"});
        const QString percent =
            QString::number(largest.value_or(InterfaceScale::percentOf(InterfaceScale::steps.front()))) + '%';
        const Bilingual last =
            largest ? Bilingual{"The largest scale that fits is %1.", "能完整显示的最大比例为 %1。"}
                    : Bilingual{"Not even %1 fits. The window stays at %1.", "即使 %1 也无法完整显示，窗口保持 %1。"};
        showText(addLabel(Role::Body, {6, 55, 88, 12}), last.in(language).arg(percent));
        addAnswer({okText, "Ok"});
        setLanguage(languageName(language));
    }
};
