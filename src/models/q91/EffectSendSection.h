#pragma once

#include "EffectSection.h"
#include "StoredControl.h"

#include <array>
#include <optional>

class QSlider;

/// The five sliders that set how loudly each input feeds the effects, with their levels in the owner's group.
class EffectSendSection : public EffectSection {
    Q_OBJECT

public:
    enum Source { Input1, Input2, Aux, Bluetooth, Otg, SourceCount };

    EffectSendSection(StripBase& owner, QWidget* parent);

    /// "-∞" for the lowest level, and a sign before any other but 0.
    static QString levelText(int level);

    /// Stores a level and shows it, silently.
    void setLevel(Source source, int level);
    void setRange(Source source, int minimum, int maximum);

    void writeDefaults();
    void showStored();
    void sendStored();

protected:
    void layOutControls() override;

private:
    struct Column {
        QLabel* name;
        QSlider* slider;
        QLabel* level;
    };

    void showLevel(int source, int level);
    void send(int source, int level);

    StripBase& mOwner;
    std::array<Column, SourceCount> mColumns{};
    std::array<std::optional<StoredControl>, SourceCount> mLevels;
};
