#pragma once

#include "EffectSection.h"
#include "TransferChart.h"

class CaptionButton;

/// A compact face of the compressor window: its curve, threshold, gain and bypass, and a button that asks for it.
/// It stores nothing, and reports the user's changes as triples of its owner.
class CompressorSection : public EffectSection {
    Q_OBJECT

public:
    CompressorSection(Host host, StripBase& owner, QWidget* parent);

    // Taken as the compressor window takes them: whole dB, the whole number below a fraction, the nearer end of the
    // dial's range for a value beyond it, and the dial's present value for what is no number.
    void setThreshold(float threshold, bool announced) { setKnob(mThreshold, threshold, announced); }
    void setGain(float gain, bool announced) { setKnob(mGain, gain, announced); }
    void setBypass(bool on, bool announced);
    void showBypassPicture(bool on);
    void setCurve(const TransferChart::Curve& curve) { mChart->setCurve(curve); }

protected:
    void layOutControls() override;

private:
    /// A dial under its caption, between the words for its two ends.
    struct Knob {
        QString attribute;
        QLabel* caption;
        QLabel* lowEnd;
        QLabel* highEnd;
        QLabel* value; ///< null on a strip
        DialS1M1* dial;
    };

    void setKnob(const Knob& knob, float value, bool announced);
    void placeKnob(const Knob& knob, double top, double endsHeight) const;
    void announce(const QString& attribute, const QString& value);

    StripBase& mOwner;
    TransferChart* mChart;
    Knob mThreshold;
    Knob mGain;
    PictureButtons* mBypassPicture;
    QPushButton* mBypass;
    CaptionButton* mMore;
};
