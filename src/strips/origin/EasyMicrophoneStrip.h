#pragma once

#include "OriginMicrophoneStrip.h"

class VSliderS1M1;

/// A microphone input on the Easy page: a slider of whole decibels beside the meter, over one block of buttons.
class EasyMicrophoneStrip : public OriginMicrophoneStrip {
    Q_OBJECT

public:
    EasyMicrophoneStrip& setGainRange(float minimum, float maximum) override;

protected:
    EasyMicrophoneStrip(QWidget* parent, const QString& name, Selector selector);

    void showSource(const QString& source) override;
    QString currentSource() const override {
        return storedChoice(sourceKey, sources).orKept(lastSent().text(sourceKey));
    }
    QVariant storedPhantom(bool on) const override { return on; }
    void layOutControls(const StripGrid& grid) override;

private:
    VSliderS1M1* mSlider;
};
