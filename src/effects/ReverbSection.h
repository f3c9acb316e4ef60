/*
 * Declares the reverb's controls, most of them created by their own member initialisers.
 */
#pragma once

#include "TypedEffectSection.h"

/// The reverb's dials for dry/wet, room size, decay and width, over its type buttons.
class ReverbSection : public TypedEffectSection {
    Q_OBJECT

public:
    ReverbSection(Host host, StripBase& owner, QWidget* parent);

    void showPicture(const QString& type) override;

protected:
    void layOutControls() override;

private:
    // These initialisers call the base class's add methods, which works because the base is
    // constructed first. The small dials take minimum, maximum and default in that order, and
    // their defaults match what the table gives "STUDIO", "LIVE" and "HALL" to start with.
    DialS1M5* mDryWet = addLargeDial("dialDryWet", 0, 100);
    DialS1M1* mRoom = addSmallDial("dialRoom", 1, 6, 4);
    DialS1M1* mDecay = addSmallDial("dialDecay", 0, 18, 11);
    DialS1M1* mWidth = addSmallDial("dialWidth", 0, 1, 0.7F);
    QLabel* mDryLabel = addLabel("labelDry", {"Dry", "干声"});
    QLabel* mWetLabel = addLabel("labelWet", {"Wet", "混响"});
    QLabel* mRoomLabel = addLabel("labelRoomSize", {"Room Size", "空间大小"});
    QLabel* mDecayLabel = addLabel("labelDecayRate", {"Decay", "衰减"});
    QLabel* mWidthLabel = addLabel("labelWidth", {"Width", "宽度"});
    PictureButtons* mTypes;
};
