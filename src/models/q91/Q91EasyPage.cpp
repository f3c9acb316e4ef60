/*
 * Runs a page without a mixer by sending the device a fixed routing and leaving the user only
 * strips. The constructor builds the form and joins the strips to the device's slots; activate
 * then sends the routing, opens the workspace and, if that was not the usual one, reports it.
 * Playback strips know nothing of mixes, so a slot of this page translates their gains into gains
 * of the three mixes.
 */
#include "Q91EasyPage.h"

#include "AppSettingsSubject.h"
#include "DeviceQ91.h"
#include "GlobalFont.h"
#include "MessageBoxUnsaved.h"
#include "Q91Channels.h"
#include "RunMessageBox.h"
#include "USBAudioAPI.h"
#include "WorkspaceSubject.h"

#include <QGridLayout>
#include <QTimer>

#include <array>

namespace {

constexpr char workspaceName[] = "configFile";
/// Keeps the page working while the file of its workspace cannot be opened, which is then left as it is.
constexpr char spareWorkspaceName[] = "configFile 2";
constexpr int spacing = 10;

// The columns of FixedSource::enters follow this order: the recording, the headphones, the OTG
// output.
constexpr std::array mixPrefixes{"MixA_", "MixB_", "MixC_"};

/// The sources that have no fader on this page, and the mixes that they enter at full level.
struct FixedSource {
    const char* name;
    std::array<bool, mixPrefixes.size()> enters;
};

// Mixer_OTGIN stays out of mix C, so what comes in over OTG is not sent back out over it.
constexpr FixedSource fixedSources[] = {
    {"Mixer_AUX", {true, true, true}},     {"Mixer_BT", {true, true, true}},      {"Mixer_OTGIN", {true, true, false}},
    {"Mixer_PB56", {false, false, false}}, {"Mixer_PB78", {false, false, false}},
};

/// A playback strip names no mix. It is heard in the headphones and over OTG, and kept out of the recording.
TripleHandler playbackSlot(DeviceQ91& device) {
    // Attributes other than gains are dropped here. "GainMLCL" goes on as "MixA_GainMLCL",
    // "MixB_GainMLCL" and "MixC_GainMLCL". The device is held by reference and must outlive the
    // page's strips; the window declares it ahead of the page.
    return [&device](const QString& name, const QString& attribute, const QString& value) {
        if (!attribute.startsWith(u"Gain"))
            return;
        device.in_fieldMixer_attributeChanged(name, "MixA_" + attribute, {});
        device.in_fieldMixer_attributeChanged(name, "MixB_" + attribute, value);
        device.in_fieldMixer_attributeChanged(name, "MixC_" + attribute, value);
    };
}

} // namespace

Q91EasyPage::Q91EasyPage(DeviceQ91& device) : StripPage(Q91Channels::model, "Tyro"), mDevice(device) {
    buildForm();
    setUpHead(*mHeadBar);
    Q91Channels::setUp(*this);
    initFieldTop();
    initFieldBottom();
}

// The routing goes out on every activation and does not depend on whether a workspace can be
// opened.
void Q91EasyPage::activate(QMainWindow& /*window*/) {
    sendRouting();
    assignWorkspaces();
    WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
    // Tries the usual workspace first and stops at the first that opens, so the spare one is not
    // even created unless the usual one fails.
    for (const char* name : {workspaceName, spareWorkspaceName}) {
        if (!workspaces.hasWorkspace(name))
            workspaces.createWorkspace(name);
        if (workspaces.modifyWorkspace(name, WorkspaceSubject::EditDirectly))
            break;
    }
    // The strips need a workspace to come up with.
    const bool runOnly = !workspaces.store() && workspaces.openForThisRun();
    // This holds for the spare workspace as well as for a run without a file. The notice waits for
    // the event loop, so that the activation is finished before a message box comes up.
    if (workspaces.openWorkspaceName() != workspaceName)
        QTimer::singleShot(0, this, [this, runOnly] { tellNotOpened(runOnly); });
}

void Q91EasyPage::tellNotOpened(bool runOnly) {
    using Kind = MessageBoxUnsaved::Kind;
    // Tells a workspace that exists but would not open from one that could not be created. A run
    // without a file takes precedence over both.
    const bool isThere = WorkspaceSubject::mInstance.hasWorkspace(workspaceName);
    auto* notice = new MessageBoxUnsaved(runOnly ? Kind::RunOnly : isThere ? Kind::NotOpened : Kind::NotCreated);
    notice->setFont(GlobalFont::font());
    notice->setLanguage(languageName(AppSettingsSubject::language()));
    // For a run without a file the folder is named, otherwise the workspace.
    notice->showItemText(QString("\" %1 \"").arg(runOnly ? WorkspaceSubject::mInstance.shownFolder() : workspaceName));
    static_cast<void>(runMessageBox(notice, this, {{"Ok", MessageBoxResult::closed}}, MessageBoxSize::compact));
}

void Q91EasyPage::buildForm() {
    QGridLayout* grid = addFrame("FrameBody");
    grid->setVerticalSpacing(spacing);
    grid->setContentsMargins(spacing, 0, spacing, 0);
    grid->addWidget(mTop, 0, 0);
    grid->addWidget(mBottom, 1, 0);
    setContent(mHeadBar, grid->parentWidget());
}

void Q91EasyPage::initFieldTop() {
    playback12.setChannelNameEditable(false);
    playback34.setChannelNameEditable(false);
    // The five inputs share the slot given for the field, while the two playback pairs bring their
    // own, since their gains must first be spread over the mixes.
    fillField(*mTop, "FieldTop", slotOf(mDevice, &DeviceQ91::in_fieldInput_attributeChanged),
              {{&in1, "Input_IN1", "IN1"},
               {&in2, "Input_IN2", "IN2"},
               {&aux, "Input_AUX", "AUX"},
               {&bluetooth, "Input_BT", "BT"},
               {&otgIn, "Input_OTGIN", "OTG IN"},
               {&playback12, "Mixer_PB12", "Playback 1/2", playbackSlot(mDevice)},
               {&playback34, "Mixer_PB34", "Playback 3/4", playbackSlot(mDevice)}});
}

void Q91EasyPage::initFieldBottom() {
    setUpLoopback(recording);
    fillField(
        *mBottom, "FieldBottom", slotOf(mDevice, &DeviceQ91::in_fieldOutput_attributeChanged),
        {{&menu, "ConfigMenuTyro", "ConfigMenu", slotOf(mDevice, &DeviceQ91::in_Others_attributeChanged)},
         {&effects, "Effect", "Effect", slotOf(mDevice, &DeviceQ91::in_fieldEffect_attributeChanged)},
         {&recording, "Loopback_LB12", "Loopback 1/2", slotOf(mDevice, &DeviceQ91::in_fieldLoopback_attributeChanged)},
         {&headphones, "Output_HP", "HP"},
         {&otgOut, "Output_OTGOUT", "OTG OUT"}});
    // The panel also sets how loud the microphones and their effects are in the mixes.
    listen(effects, slotOf(mDevice, &DeviceQ91::in_fieldMixer_attributeChanged));
}

void Q91EasyPage::sendRouting() {
    for (const FixedSource& source : fixedSources) {
        for (size_t mix = 0; mix < mixPrefixes.size(); ++mix) {
            // Either unity gain or 0, so a source that stays out of a mix is told so explicitly
            // and keeps no gain from a page shown earlier.
            const QString gain = QString::number(source.enters[mix] ? USBAudioAPI::UnityGain : 0);
            for (const char* term : {"GainMLCL", "GainMRCR"})
                mDevice.in_fieldMixer_attributeChanged(source.name, QString(mixPrefixes[mix]) + term, gain);
        }
    }
    mDevice.in_fieldEffect_attributeChanged("Effect_Integration", "GAIN", "0");
    mDevice.in_fieldEffect_attributeChanged("Effect_Integration", "MUTE", "0");
    // These assignments of mixes to outputs are what the columns of fixedSources and playbackSlot
    // count on, and routeMixes meters the same three mixes on this page. Change them together.
    mDevice.in_fieldLoopback_attributeChanged("Loopback_LB12", "AudioSource", "Mix A");
    mDevice.in_fieldLoopback_attributeChanged("Loopback_LB34", "GAIN", "-90");
    mDevice.in_fieldLoopback_attributeChanged("Loopback_LB56", "GAIN", "-90");
    mDevice.in_fieldOutput_attributeChanged("Output_HP", "AudioSource", "Mix B");
    mDevice.in_fieldOutput_attributeChanged("Output_OTGOUT", "AudioSource", "Mix C");
}
