/*
 * Builds a column of menus from the designs that a derived class passes in, and forwards their
 * clicks as one signal of its own. Each design is kept beside its widget, so that a change of
 * language or size is worked out afresh from the design. The English texts identify the buttons,
 * and a translation changes only what they show.
 */
#include "ConfigMenuPanel.h"

#include "LayoutPass.h"
#include "MenuS1M1.h"
#include "Styling.h"
#include "Theme.h"

namespace {

/// The frame's least size, whose proportions it keeps as it grows.
constexpr QSize frameShape{53, 160};
constexpr double buttonFontRatio = 0.5;

} // namespace

ConfigMenuPanel::Menu ConfigMenuPanel::sceneMenu(int top) {
    return {.title = {"Scene", "场景"},
            .buttons = {{"Chat", "聊天"}, {"Vocal", "唱歌"}},
            .titlePercent = 30,
            .top = top,
            .height = 245};
}

ConfigMenuPanel::Menu ConfigMenuPanel::presetMenu(int top) {
    // The numbers match those of sceneMenu(): 18 % of 419 and 30 % of 245 both give a title about
    // 75 thousandths high, and the rest leaves about 86 for each button.
    return {.title = {"User presets", "用户配置"},
            .buttons = {{"Load preset1", "调用配置1"},
                        {"Load preset2", "调用配置2"},
                        {"Save preset1", "保存配置1"},
                        {"Save preset2", "保存配置2"}},
            .titlePercent = 18,
            .top = top,
            .height = 419};
}

ConfigMenuPanel::ConfigMenuPanel(const QList<Menu>& menus, const QString& name, QWidget* parent)
    : QWidget(parent), WorkspaceObserver(name), AppSettingsObserver(name), mFrame(new QWidget(this)) {
    mFrame->setObjectName("frame");
    mFrame->setMinimumSize(frameShape);
    // The selector by name keeps the background from spreading to the menus inside the frame.
    mFrame->setStyleSheet("#frame { background: " + Theme::band.name() + " }");

    for (const Menu& design : menus) {
        auto* menu = new MenuS1M1(mFrame, design.title.english);
        for (const Bilingual& text : design.buttons)
            menu->addButton({text.english, text.english});
        menu->setStretchFactor(design.titlePercent, 100 - design.titlePercent);
        menu->setButtonFontSizeRatio(buttonFontRatio);
        // The object name is read at each click, so a later setName() shows in the signal.
        connect(menu, &MenuS1M1::attributeChanged, this,
                [this](const QString&, const QString& button, const QString& value) {
                    emit attributeChanged(objectName(), button, value);
                });
        mEntries.append({design, menu});
    }
}

ConfigMenuPanel& ConfigMenuPanel::setName(const QString& name) {
    setObjectName(name);
    setGroupName(name);
    setObserverName(name);
    return *this;
}

ConfigMenuPanel& ConfigMenuPanel::setFont(const QFont& font) {
    for (const Entry& entry : std::as_const(mEntries)) {
        Styling::setFont(entry.menu, font);
        requestLayoutPass(entry.menu);
    }
    return *this;
}

void ConfigMenuPanel::AppSettingsChanged(const QString&, const QString& attribute, const QString& value) {
    const std::optional<Language> language = languageNamed(value);
    if (attribute != u"Language" || !language)
        return;
    for (const auto& [design, menu] : std::as_const(mEntries)) {
        menu->setTitle(design.title.in(*language));
        for (const Bilingual& text : design.buttons)
            menu->setButtonText(text.english, text.in(*language));
    }
}

void ConfigMenuPanel::resizeEvent(QResizeEvent*) {
    // This can resize the panel again from within the event. The height stays the same, so the
    // second pass asks for the same width and the recursion ends.
    setFixedWidth(height() / 3);
    // At a height of 900 the panel is 300 wide and the frame 298 by 900, one pixel from the left
    // edge.
    const QSize fitted = frameShape.scaled(size(), Qt::KeepAspectRatio);
    mFrame->setGeometry({QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted});

    // Read back instead of using fitted, because the minimum size may have enlarged the frame: at
    // a height of 120, fitted is 39 by 120 but the frame stays 53 by 160.
    const QSize frame = mFrame->size();
    for (const auto& [design, menu] : std::as_const(mEntries)) {
        menu->setGeometry(frame.width() / 10, frame.height() * design.top / 1000, frame.width() * 8 / 10,
                          frame.height() * design.height / 1000);
    }
}
