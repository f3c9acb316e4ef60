#include "EqualizerS1M2.h"

#include "EqualizerPanelS1M1.h"
#include "EqualizerSide.h"
#include "VSliderS1M1.h"
#include "VolumeMeterS1M6.h"

#include <cmath>

EqualizerS1M2::EqualizerS1M2(const QString& name, QWidget* parent)
    : EqualizerWindow(":/Icon/EqBackgroundIn.svg", name, parent),
      mInputMeter(inputSide().addMeter<VolumeMeterS1M6>("widgetMeter")),
      mOutputMeter(outputSide().addMeter<VolumeMeterS1M6>("widgetMeter2")),
      mOutputSlider(outputSide().addSlider<VSliderS1M1>("slider")), mOutputGain(*this, *mOutputSlider, "GainOutput") {
    panel().hideButtons();
    outputSide().setIndent(0.13);
    for (VolumeMeterS1M6* meter : {mInputMeter, mOutputMeter}) {
        meter->setWidthRatio(35, 15, 18, 38);
        meter->setHeightRatio(4, 2, 1, 1, 92, 2);
    }
    mOutputSlider->setRange(-90, 12).setDefault(0).showInfinitesimal(true).setValue(0);

    connect(mOutputSlider, &ValueControl::valueChanged, this, [this](float value) {
        const int gain = qRound(value);
        announce("Gain", QString::number(gain));
        setValue("GainOutput", gain);
    });
    // The device has no pre-gain here, so the chart must not show a file's.
    connect(&panel(), &EqualizerPanelS1M1::importPreGain, this, [this] { panel().modifyPreGain(0); });
    // Whole dB, and of a fraction the quieter: read as 0 dB, a stored -40.5 would be a blast.
    mOutputGain.readAs([this](const QString& key) {
        return float(std::floor(storedDouble(key, mOutputSlider->minimum(), mOutputSlider->maximum())));
    });
}

void EqualizerS1M2::setEqualizerBands(int count) {
    EqualizerWindow::setEqualizerBands(count);
    setStateTarget(false);
    setStateSource(false);
    setStateEachFilter(false);
    setStateCombined(true);
    setStateFiltered(false);
}

void EqualizerS1M2::setGainOutputLeft(float gain) {
    mOutputSlider->setValue(std::trunc(gain));
}

void EqualizerS1M2::setVolumeMeterInputLeft(int level) {
    mInputMeter->setValue(level);
}

void EqualizerS1M2::setVolumeMeterOutputLeft(int level) {
    mOutputMeter->setValue(level);
}

PopupWindow::DefaultValues EqualizerS1M2::ownDefaults() const {
    return {{"GainOutput", mOutputSlider->value()}, {"Expanded", 0}};
}

void EqualizerS1M2::restoreOwn() {
    // One that is no number shows that no gain is known.
    mOutputGain.restore();
}

void EqualizerS1M2::announceGains() {
    // One that is no number is not sent: the device keeps its own.
    if (mOutputGain.knows())
        announce("Gain", QString::number(mOutputSlider->value()));
}
