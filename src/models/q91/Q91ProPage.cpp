#include "Q91ProPage.h"

#include "HeadphoneLink.h"
#include "Q91Popups.h"

#include <QFile>
#include <QSplitter>

namespace {

constexpr int mixCount = 3;

/// An earlier version named the equaliser's curve files after the headphone strip, and kept them beside the program.
void renameOldCurveFiles() {
    const QString folder = QStringLiteral("./Workspace/Q91/Prof/");
    for (const char* curve : {"_EQSourceFile.csv", "_EQTargetFile.csv"})
        QFile::rename(folder + "Output_HP" + curve, folder + "EQ_HP" + curve);
}

} // namespace

Q91ProPage::Q91ProPage(DeviceQ91& device, Q91Popups& popups) : Q91MixingPage(device, "Prof") {
    buildForm();
    mixMicrophones.setLinkDefaultState(false);
    initFieldInput();
    initFieldMixer(mixCount, nullptr);
    initFieldsLoopbackAndOutput({});
    setUpMenu(*mMenu, slotOf(device, &DeviceQ91::in_Others_attributeChanged));

    popups.linkEqualizers<MicrophoneStrip>(in1, in2);
    linkHeadphones(*this, headphones, popups.equalizerHeadphones);
    // A start sends the equalisers' bands, as it sends the strips' values.
    addPopups({&popups.equalizerIn1, &popups.equalizerIn2, &popups.equalizerHeadphones});
}

void Q91ProPage::activate(QMainWindow& window) {
    renameOldCurveFiles();
    ModePage::activate(window);
}

void Q91ProPage::buildForm() {
    QWidget* left = column("FrameIL", mInputs, mLoopbacks, Qt::LeftEdge);
    QWidget* right = column("FrameMO", mMixer, besideMenu("FrameO", mOutputs, mMenu), Qt::RightEdge);
    QSplitter* body = splitter("SplitterIL_MO", left, right);
    setContent(mHeadBar, body);
    rememberSplitter(body, {510, 800});
}
