#pragma once

#include <QString>
#include <QVariant>

class ButtonBlock;
class ValueControl;

/// A dial or fader and the MUTE button that goes with it, whatever their classes.
struct GainLane {
    /// The gain in dB that lets nothing through.
    static constexpr int silence = -90;
    static inline const QString muteButton = QStringLiteral("MUTE");

    ValueControl* control = nullptr;
    ButtonBlock* buttons = nullptr;
    /// "Left" or "Right" for a lane that acts on one side only.
    QString side;

    // The keys in the workspace, which are also the attributes for the device.
    QString gainKey() const { return "GAIN" + side; }
    QString muteKey() const { return muteButton + side; }

    float gain() const;
    bool isMuted() const;
    /// What a meter adds to a level in order to show what leaves the strip.
    int meterGain() const;

    /// Whether the control knows whole decibels only. It drops the fraction of what it is given.
    bool isWhole() const;
    /// A gain of this lane as the workspace keeps it.
    QVariant stored(float gain) const;

    // Silent, like the controls' own setters.
    void showGain(float gain) const;
    void showMute(bool on) const;
    void setDefault(float gain) const;
    /// The breakpoints of a stepped control; see SteppedGainScale. Other controls keep their range.
    void setSteps(int top, int upper, int lower, int bottom) const;

    void setVisible(bool visible) const;
};
