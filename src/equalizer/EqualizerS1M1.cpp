#include "EqualizerS1M1.h"

#include "EqualizerPanelS1M1.h"
#include "EqualizerSide.h"
#include "LastSent.h"
#include "MessageBoxUnsaved.h"
#include "OwnFile.h"
#include "RunMessageBox.h"
#include "VSliderS1M2.h"
#include "VolumeMeterS1M5.h"
#include "WorkspaceSubject.h"

#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int lowestPreGain = -60;
constexpr float defaultOutputGain = -50;

/// The old copy stays unless the new one has been written completely, and a link in its place is never written
/// through. Returns false when the copy could not be written.
bool replaceCopy(const QString& original, const QString& copyPath) {
    if (copyPath.isEmpty() || QFileInfo(original) == QFileInfo(copyPath))
        return true;
    if (OwnFile::replaceWithCopy(copyPath, original))
        return true;
    qWarning("EqualizerS1M1::replaceCopy //failed to copy curve file");
    return false;
}

QString curveCopyName(const QString& window, const QString& curve) {
    return window + "_EQ" + curve + ".csv";
}

/// Whether the copy holds a curve. One that is missing is created empty.
bool holdsCurve(const QString& copyPath) {
    if (copyPath.isEmpty())
        return false;
    OwnFile::createEmpty(copyPath);
    return OwnFile::isOwn(copyPath) && QFileInfo(copyPath).size() > 0;
}

} // namespace

EqualizerS1M1::EqualizerS1M1(const QString& name, QWidget* parent)
    : EqualizerWindow(":/Icon/EqBackgroundOut.svg", name, parent),
      mInputMeter(inputSide().addMeter<VolumeMeterS1M5>("widgetMeter")),
      mInputSlider(inputSide().addSlider<VSliderS1M2>("slider")),
      mOutputMeter(outputSide().addMeter<VolumeMeterS1M5>("widgetMeter2")),
      mOutputSlider(outputSide().addSlider<VSliderS1M2>("slider_2")), mInputGain(*this, *mInputSlider, "GainInput"),
      mOutputGain(*this, *mOutputSlider, "GainOutput") {
    inputSide().setIndent(0.08);
    outputSide().setIndent(0.08);
    for (VolumeMeterS1M5* meter : {mInputMeter, mOutputMeter}) {
        meter->setHeightRatio(2, 1, 95, 2);
        meter->setWidthRatio(37, 15, 15, 10, 15);
    }
    mInputSlider->setRange(0, 0, lowestPreGain, lowestPreGain).setDefault(0).setValue(0);
    mOutputSlider->setRange(9, -10, -52, -90).setDefault(defaultOutputGain).setValue(defaultOutputGain);

    // The pre-gain is whole dB, and of a fraction the quieter. Read as 0 dB, a missing output gain would be a blast in
    // the headphones.
    mInputGain.readAs([this](const QString& key) {
        return float(std::floor(storedDouble(key, mInputSlider->minimum(), mInputSlider->maximum())));
    });
    mOutputGain.readAs([this](const QString& key) {
        return float(storedDouble(key, mOutputSlider->minimum(), mOutputSlider->maximum(), defaultOutputGain));
    });
    connect(mInputSlider, &VSliderS1M2::valueChanged, this, &EqualizerS1M1::in_mInputSlider_valueChanged);
    connect(mOutputSlider, &VSliderS1M2::valueChanged, this, &EqualizerS1M1::in_mOutputSlider_valueChanged);
    // The slider takes whole dB; the quieter one keeps at least the headroom that the file asks for.
    connect(&panel(), &EqualizerPanelS1M1::importPreGain, this, [this](double imported) {
        const auto gain = float(std::clamp<double>(std::floor(imported), lowestPreGain, 0));
        mInputSlider->setValue(gain);
        in_mInputSlider_valueChanged(gain);
    });
}

void EqualizerS1M1::setOutputRange(int top, int upper, int lower, int bottom) {
    const float gain = mOutputSlider->value();
    mOutputSlider->setRange(top, upper, lower, bottom).setValue(gain);
}

void EqualizerS1M1::setGainInputLeft(float gain) {
    mInputSlider->setValue(gain);
    panel().modifyPreGain(mInputSlider->value());
}

void EqualizerS1M1::setGainOutputLeft(float gain) {
    mOutputSlider->setValue(gain);
    setValue("GainOutput", gain);
}

// The two bars of a meter serve as its channels here; in this mirrored meter the gained bar stands on the left.

void EqualizerS1M1::setVolumeMeterInputLeft(int level) {
    mInputMeter->setValueGained(level);
}

void EqualizerS1M1::setVolumeMeterInputRight(int level) {
    mInputMeter->setValueOrigin(level);
}

void EqualizerS1M1::setVolumeMeterOutputLeft(int level) {
    mOutputMeter->setValueGained(level);
}

void EqualizerS1M1::setVolumeMeterOutputRight(int level) {
    mOutputMeter->setValueOrigin(level);
}

PopupWindow::DefaultValues EqualizerS1M1::ownDefaults() const {
    return {{"GainInput", mInputSlider->value()}, {"GainOutput", mOutputSlider->value()}, {"Expanded", 1}};
}

void EqualizerS1M1::restoreOwn() {
    // A gain that is no number shows that none is known.
    mInputGain.restore([this](float gain) { setGainInputLeft(gain); });
    mOutputGain.restore();

    if (const QString target = curveCopyPath("TargetFile"); holdsCurve(target))
        setTargetFile(target);
    if (const QString source = curveCopyPath("SourceFile"); holdsCurve(source))
        setSourceFile(source);
}

void EqualizerS1M1::announceGains() {
    // As the sliders hold them, so that a damaged text cannot reach the device beyond them. One that is no number is
    // not sent: the device keeps its own, which its report then shows.
    if (mInputGain.knows())
        announceBothChannels("GainInput", numberText(mInputSlider->value()));
    if (mOutputGain.knows())
        announceBothChannels("GainOutput", numberText(mOutputSlider->value()));
}

void EqualizerS1M1::panelChanged(const QString& attribute, const QString& value) {
    if (attribute == u"TargetFile" || attribute == u"SourceFile") {
        if (!replaceCopy(value, curveCopyPath(attribute)))
            QTimer::singleShot(0, this, &EqualizerS1M1::tellCurveNotKept);
    } else
        EqualizerWindow::panelChanged(attribute, value);
}

/// The curve is drawn all the same, and is gone at the next start.
void EqualizerS1M1::tellCurveNotKept() {
    auto* notice = new MessageBoxUnsaved(MessageBoxUnsaved::Kind::CurveNotKept);
    notice->setFont(baseFont());
    notice->setLanguage(languageName(mCaptions.language()));
    notice->showItemText("\" " + WorkspaceSubject::mInstance.openWorkspaceName() + " \"");
    static_cast<void>(runMessageBox(notice, this, {{"Ok", MessageBoxResult::closed}}, MessageBoxSize::compact));
}

// A gain goes out as the slider shows it, as a strip's fader sends its own: the device's table alone turns it into
// the device's steps.

void EqualizerS1M1::in_mInputSlider_valueChanged(float gain) {
    setValue("GainInput", gain);
    panel().modifyPreGain(gain);
    announceBothChannels("GainInput", numberText(gain));
}

void EqualizerS1M1::in_mOutputSlider_valueChanged(float gain) {
    setValue("GainOutput", gain);
    announceBothChannels("GainOutput", numberText(gain));
}

void EqualizerS1M1::announceBothChannels(const QString& attribute, const QString& value) {
    announce(attribute + "Left", value);
    announce(attribute + "Right", value);
}

QStringList EqualizerS1M1::companionFiles() const {
    return {curveCopyName(groupName(), "TargetFile"), curveCopyName(groupName(), "SourceFile")};
}

QString EqualizerS1M1::curveCopyPath(const QString& curve) const {
    const QString folder = workspaceFolder();
    return folder.isEmpty() ? QString() : folder + '/' + curveCopyName(groupName(), curve);
}
