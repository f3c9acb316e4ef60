/*
 * Fills the panel with a ducking menu, a preset menu and a checkable router button. Only the
 * ducking switch has a stored value here: a click is shown at once and handed to
 * in_mWidgetListAll_attributeChanged(), while a load reads the flag back, shows it, echoes it and
 * announces it. The preset choices and the router button are passed straight to announce().
 */
#include "OriginS1M3.h"

#include "MenuS1M1.h"
#include "StripGrid.h"
#include "Theme.h"

#include <QToolButton>

namespace {

const QString duckingSwitch = QStringLiteral("DuckingSwitch");

constexpr char routerStyle[] =
    "QToolButton{color: rgba(161, 161, 161, 1);border-radius: 5px;background:rgba(22, 22, 22, 1);}"
    "QToolButton:checked{color: rgba(255, 255, 255, 1);}";

} // namespace

// Members are initialised in the order the header declares them, and mDuckingKept dereferences
// mDuckMenu, so the menu must stay declared before it.
OriginS1M3::OriginS1M3(QWidget* parent, const QString& name)
    : EasyPanel(parent, name, Theme::band), mDuckMenu(addMenu("Duck", 40)), mConfigMenu(addMenu("Config", 14)),
      mRouterButton(new QToolButton(box())), mDuckingKept(*this, *mDuckMenu, QStringList{duckingSwitch}) {
    // The button's id is also the storage key and the announced attribute, so the handler below
    // can pass it on unchanged.
    mDuckMenu->addButton({"OFF", duckingSwitch, true});
    connect(mDuckMenu, &MenuS1M1::attributeChanged, this,
            [this](const QString&, const QString& button, const QString& checked) {
                showDucking(checked == u"true");
                in_mWidgetListAll_attributeChanged(objectName(), button, checked);
            });

    const QList<MenuS1M1::ButtonAction> presets{{"User1", "User1"}, {"User2", "User2"}};
    mConfigMenu->addButton({"Save", "Save", true}, presets);
    mConfigMenu->addButton({"Load", "Load", true}, presets);
    mConfigMenu->addButton({"Professional", "Professional", true});
    connect(mConfigMenu, &MenuS1M1::attributeChanged, this,
            [this](const QString&, const QString& button, const QString& choice) { announce(button, choice); });

    mRouterButton->setObjectName("RouterManuals");
    mRouterButton->setText("Router Manuals");
    mRouterButton->setCheckable(true);
    mRouterButton->setMinimumHeight(25);
    mRouterButton->setStyleSheet(routerStyle);
    connect(mRouterButton, &QToolButton::clicked, this,
            [this](bool checked) { announce("RouterManuals", checked ? "ON" : "OFF"); });
}

/// A switch that is no flag stays as it is shown, and nothing is sent for it.
void OriginS1M3::updateAttribute() {
    if (const std::optional<bool> on = storedFlag(duckingSwitch).read())
        announceIfChanged(duckingSwitch, flagText(*on));
}

void OriginS1M3::loadSettings() {
    const StoredKeys keys{{duckingSwitch, true}};
    // Forgetting comes first, so that updateAttribute() at the end announces the loaded flag even
    // when it equals the one sent before.
    lastSent().forgetAll();
    initialiseStrip(keys);
    if (const std::optional<bool> on = storedFlag(duckingSwitch).read())
        showDucking(*on);
    echoGroup(keys);
    updateAttribute();
}

void OriginS1M3::saveAttribute(const QString& attribute) {
    if (attribute != duckingSwitch)
        return;
    const std::optional<bool> stored = storedFlag(attribute).read();
    if (!stored)
        return;
    const QString on = flagText(*stored);
    // Recorded as sent, so that a later updateAttribute() with the same flag finds no change to
    // announce.
    lastSent().record(attribute, on);
    echo(attribute, on);
}

void OriginS1M3::layOutBox() {
    const StripGrid grid(box()->size());
    // In units of v the rows run from 0 to 20, 25 to 85 and 90 to 100, which leaves gaps of 5.
    StripGrid::place(mDuckMenu, 0, 0, grid.width, 20 * grid.v);
    StripGrid::place(mConfigMenu, 0, 25 * grid.v, grid.width, 60 * grid.v);
    StripGrid::place(mRouterButton, 0, 90 * grid.v, grid.width, 10 * grid.v);
    fitFont(mRouterButton, 55);
}

MenuS1M1* OriginS1M3::addMenu(const QString& title, int titlePercent) {
    auto* menu = new MenuS1M1(box(), title);
    menu->setDropDownSide(MenuS1M1::Right);
    // Title and buttons share 100 parts: 40 to 60 for "Duck", 14 to 86 for "Config".
    menu->setStretchFactor(titlePercent, 100 - titlePercent);
    menu->setButtonFontSizeRatio(0.5);
    return menu;
}

void OriginS1M3::showDucking(bool on) {
    mDuckMenu->setButtonChecked(duckingSwitch, on);
    mDuckMenu->setButtonText(duckingSwitch, on ? "ON" : "OFF");
}
