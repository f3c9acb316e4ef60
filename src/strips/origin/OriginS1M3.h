#pragma once

#include "EasyPanel.h"
#include "StoredControl.h"

class MenuS1M1;
class QToolButton;

/// The Easy page's configuration panel: the ducking switch, the user presets and the way to the full page.
class OriginS1M3 : public EasyPanel {
    Q_OBJECT

public:
    explicit OriginS1M3(QWidget* parent = nullptr, const QString& name = {});

    void updateAttribute() override;
    void loadSettings() override;
    void saveAttribute(const QString& attribute) override;

protected:
    void layOutBox() override;

private:
    MenuS1M1* addMenu(const QString& title, int titlePercent);
    void showDucking(bool on);

    MenuS1M1* mDuckMenu;
    MenuS1M1* mConfigMenu;
    QToolButton* mRouterButton;
    /// The interface reports its ducking switch to the ducking pop-up alone, and a recall changes it without telling.
    StoredControl mDuckingKept;
};
