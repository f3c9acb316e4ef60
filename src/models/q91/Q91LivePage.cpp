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

    linkBalance(in1, MixTerms::LeftChannel);
    linkBalance(in2, MixTerms::RightChannel);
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
/// A balance that is no number comes as an empty text.
void Q91LivePage::linkBalance(InputStrip& input, MixTerms::Channel channel) {
    connect(&input, &StripBase::attributeChanged, &mixMicrophones,
            [this, channel](const QString&, const QString& attribute, const QString& value) {
                if (!attribute.startsWith(u"Balance"))
                    return;
                bool isNumber = false;
                const int balance = value.toInt(&isNumber);
                // The device reports a balance on any page, and this page's terms would replace that page's.
                mixMicrophones.setBalance(channel, isNumber ? std::optional(balance) : std::nullopt,
                                          attribute == u"Balance" && isActive());
            });
}
