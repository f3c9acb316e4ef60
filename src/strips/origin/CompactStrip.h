#pragma once

#include "OriginBase.h"
#include "StoredStrip.h"
#include "StripGrid.h"

class CaptionButton;
class HSliderS2M1;
class NameBand;
class RoundedPanel;

/// A low, horizontal strip: its name at the left, then MUTE, then a gain slider in whole dB.
/// While it is disabled it sends nothing at all.
class CompactStrip : public StoredStrip<OriginBase> {
    Q_OBJECT

public:
    /// Stores and sends the state, as a click does.
    CompactStrip& setMute(bool mute);

    /// Only moves the slider.
    CompactStrip& setGain(float gain);

    void updateAttribute() override;

protected:
    CompactStrip(QWidget* parent, const QString& name, int minimumHeight, const QString& initialText);

    template <typename Control>
    Control* addControl(const char* objectName) {
        auto* control = new Control(frame());
        control->setObjectName(objectName);
        return control;
    }

    /// A button that says its key, and whose state is stored and sent under it.
    CaptionButton* addSwitch(const char* objectName, const QString& key);
    void setSwitch(CaptionButton* button, bool on);
    void sendSwitch(const CaptionButton* button);
    void placeSwitch(CaptionButton* button, const StripGrid& grid, double top, double height) const;

    void sendGain();

    /// The strip's font at a share of the point size that suits so many pixels.
    void fitFont(QWidget* control, int pixels, double share) const;

    QWidget* frame() const;
    CaptionButton* muteButton() const { return mMute; }
    HSliderS2M1* slider() const { return mSlider; }

    virtual void layOutControls(const StripGrid& grid) = 0;

    StoredKeys storedKeys() const override;
    void showName(const QString& name) override;
    void restoreControls() override;
    void applyFont(const QFont& font) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RoundedPanel* mFrame;
    NameBand* mName;
    CaptionButton* mMute;
    HSliderS2M1* mSlider;
};
