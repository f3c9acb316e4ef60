#pragma once

#include "TypedEffectSection.h"

/// The noise reduction's level dial, its two type buttons and its bypass.
class NoiseSection : public TypedEffectSection {
    Q_OBJECT

public:
    NoiseSection(EffectTable table, Host host, StripBase& owner, QWidget* parent);

    void showPicture(const QString& type) override;
    void showBypassPicture(bool on);

protected:
    void layOutControls() override;

private:
    double mCaptionHeight;
    DialS1M5* mLevel;
    QLabel* mCaption;
    PictureButtons* mTypes;
    PictureButtons* mBypass;
};
