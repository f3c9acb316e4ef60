#include "Q91LivePage.h"

#include "Q91Popups.h"

#include <QSplitter>

namespace {

constexpr int mixCount = 5;

} // namespace

Q91LivePage::Q91LivePage(DeviceQ91& device, Q91Popups& popups) : Q91MixingPage(device, "Live") {
    buildForm();
    addWorkspaceObserver(&popups.ducking);
    initFieldInput();
    initFieldMixer(mixCount, &mixEffects);
    initFieldEffect();
    initFieldsLoopbackAndOutput({{"Effect", {"FX"}}});
    setUpMenu(*mMenu, slotOf(device, &DeviceQ91::in_Others_attributeChanged));

    linkBalance(in1, &MixerS1M3::setBalanceL);
    linkBalance(in2, &MixerS1M3::setBalanceR);
    popups.linkDucking<MicrophoneStrip>(in1, in2);
    popups.linkEqualizers<MicrophoneStrip>(in1, in2);
    popups.linkCompressor(effects);
    // A start sends the pop-ups' values, as it sends the strips' values.
    addPopups({&popups.equalizerIn1, &popups.equalizerIn2, &popups.compressor});
}

void Q91LivePage::buildForm() {
    QSplitter* loopbacksAndOutputs = splitter("SplitterL_O", mLoopbacks, mOutputs);
    QWidget* left = column("FrameIE", mInputs, mEffects, Qt::LeftEdge);
    QWidget* right = column("FrameMLO", mMixer, besideMenu("FrameLO", loopbacksAndOutputs, mMenu), Qt::RightEdge);
    QSplitter* body = splitter("SplitterIE_MLO", left, right);
    setContent(mHeadBar, body);
    rememberSplitter(body, {690, 800});
    rememberSplitter(loopbacksAndOutputs, {370, 200});
}

void Q91LivePage::initFieldEffect() {
    fillField(*mEffects, "FieldEffect", slotOf(mDevice, &DeviceQ91::in_fieldEffect_attributeChanged),
              {{&effects, "Effect_Integration", "Effect_Integration"}});
}

/// A microphone's balance is set on its input strip, and is part of the terms that the mixer strip sends.
void Q91LivePage::linkBalance(InputStrip& input, MixerS1M3& (MixerS1M3::*setBalance)(int, bool)) {
    connect(&input, &StripBase::attributeChanged, &mixMicrophones,
            [this, setBalance](const QString&, const QString& attribute, const QString& value) {
                // The device reports a balance on any page, and this page's terms would replace that page's.
                if (attribute.startsWith(u"Balance"))
                    (mixMicrophones.*setBalance)(value.toInt(), attribute == u"Balance" && isActive());
            });
}
