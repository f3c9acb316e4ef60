#pragma once

#include "RoundedPanel.h"

class MonoMeter;
class QProgressBar;
class TransferChart;

/// The dark inset of a dynamics window: input meter, gain reduction, transfer curve and output meter.
class DynamicsDisplay : public RoundedPanel {
public:
    DynamicsDisplay(const QString& handlePrefix, QWidget* parent);

    MonoMeter& input() const { return *mInput; }
    MonoMeter& output() const { return *mOutput; }
    TransferChart& chart() const { return *mChart; }

    /// In tenths of a dB; anything but 0 to 36 dB is ignored.
    void setReduction(int tenths);

    /// Corners and margins grow with the window's height, not with the display's.
    void place(const QRect& area, int windowHeight, const QFont& font);

private:
    MonoMeter* mInput;
    QProgressBar* mReduction;
    TransferChart* mChart;
    MonoMeter* mOutput;
};
