#pragma once

#include "RoutedEffectStrip.h"

#include <array>

class QLabel;
class QPushButton;

/// The routed reverb strip. Its dial is the dry/wet mix; room size and decay are on a panel that folds out.
class EffectS1M2 : public RoutedEffectStrip {
    Q_OBJECT

public:
    /// A strip is in the mode Toggle until its first load; as an argument, that asks for the other of the two.
    enum NavigationDisplayMode : int { Toggle = -1, Folded = 0, Shown = 1 };

    explicit EffectS1M2(QWidget* parent = nullptr, const QString& name = {});

    // What the device reports: shown and stored, never sent back.
    EffectS1M2& setValueReverbChannel(const QString& route);
    EffectS1M2& setValueReverbType(const QString& type);
    EffectS1M2& setValueDryWet(float dryWet);
    EffectS1M2& setValueRoom(float room);
    EffectS1M2& setValueDecay(float decay);

    /// Changes the minimum width, and asks the field for a new layout with (channel name, "Resize", "").
    EffectS1M2& setNavigationDisplayMode(NavigationDisplayMode mode);

    /// The ten texts from "Dry" to "Max", in the order of Text. Any other number of texts is ignored.
    EffectS1M2& setDialTexts(const QList<QString>& texts);

protected:
    StoredKeys storedKeys() const override;
    void restoreControls() override;
    void sendValues() override;
    void applyFont(const QFont& font) override;
    void layOutControls(const StripGrid& grid) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum Text { Dry, Wet, Room, Size, Small, Large, Decay, Rate, Min, Max, TextCount };

    void addLabels();
    DialS1M3* addPanelDial(const char* objectName, const QString& key);
    void layOutPanel(const StripGrid& grid, int width);
    void placeEndTexts(Text low, Text high, const QRect& dial, int gap, int height);

    QWidget* mPanel;
    DialS1M3* mRoom;
    DialS1M3* mDecay;
    QPushButton* mNavigation;
    std::array<QLabel*, TextCount> mLabels{};
    NavigationDisplayMode mNavigationDisplayMode = Toggle;
};
