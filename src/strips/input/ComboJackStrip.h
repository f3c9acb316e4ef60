#pragma once

#include "MicrophoneStrip.h"

/// The strip of a J35 input, which takes a microphone or an instrument and has five effects.
class ComboJackStrip : public MicrophoneStrip {
    Q_OBJECT

public:
    InputStrip& setValueINST(bool on) { return adoptSwitch(QStringLiteral("INST"), on); }

    InputStrip& setValueNC(bool on) { return showSwitch(QStringLiteral("NC"), on); }
    InputStrip& setValueCOMP(bool on) { return showSwitch(QStringLiteral("COMP"), on); }
    InputStrip& setValueEXP(bool on) { return showSwitch(QStringLiteral("EXP"), on); }

protected:
    ComboJackStrip(QWidget* parent, const QString& name);

    void layOutControls(const StripGrid& grid) override;

private:
    ButtonBlock* mSwitches;
    ButtonBlock* mFoot;
};
