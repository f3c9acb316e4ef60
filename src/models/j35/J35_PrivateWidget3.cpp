// The panel's records, and what it stores and sends. Its controls are in J35_PrivateWidget3_Controls.cpp.

#include "J35_PrivateWidget3.h"

#include "EqWidgetIem.h"
#include "J35_PrivateWidget3_1.h"
#include "PopupButton.h"
#include "ToolButtonS1M1.h"
#include "VSliderS1M2.h"

#include <limits>
#include <utility>

namespace {

using Jacks = OutputConfiguration;

// Keys in the workspace. The source goes to the device under the same word.
const QString sourceKey = QStringLiteral("AudioSource");
const QString configurationListKey = QStringLiteral("OutputDeviceConfigList");
const QString configurationKey = QStringLiteral("OutputDeviceConfig");
const QString deviceStateKey = QStringLiteral("OutputDeviceState");

const QString gainAttribute = QStringLiteral("GAIN");
const QString muteAttribute = QStringLiteral("MUTE");
const QString equalizerAttribute = QStringLiteral("EQ");
const QString gainDeviceAttribute = QStringLiteral("GainDevice");

/// Line Out, HPA 6.35, HPA 3.5 and HPA ALL.
constexpr int defaultConfigurationList = 0b0011110;
constexpr int defaultBandCount = 10;
// Keeps the stored level within what a float can hold, because converting a larger double to float
// is undefined.
constexpr double floatLimit = std::numeric_limits<float>::max();

QString switchText(bool on) {
    return on ? QStringLiteral("On") : QStringLiteral("Off");
}

// Index 0, the working record, counts as valid too, which is why recordOf can use this test as its
// loop condition.
bool isConfiguration(int index) {
    return index >= 0 && index < int(outputConfigurations.size());
}

QString prefixOf(int configuration) {
    return QString::fromLatin1(outputConfigurations.at(configuration).prefix);
}

// Bits outside AllJacks do not count, so a state made up of higher bits alone is treated as having
// no jack on.
bool hasJack(int state) {
    return (state & Jacks::AllJacks) != 0;
}

} // namespace

// The controls are built first, because mGain is bound to *mFader and reads its default value.
// Each stored level is found under a configuration's prefix plus the gain key, and prefix 0 names
// the one on show.
J35_PrivateWidget3::J35_PrivateWidget3(QWidget* parent, const QString& name)
    : ChannelStrip(parent, name, {.minimumSize = {67, 220}, .cornerFactor = 0.06, .band = {.closable = false}}) {
    addSwitchRow();
    addJackRow();
    addFaderRow();
    addTypeButton();
    // A missing level is the fader's default.
    mGain.emplace(
        *this, *mFader, [](const QString& prefix) { return QString(prefix + OutputConfigData::gainKey); },
        StoredControl::Settings{.all =
                                    [] {
                                        QStringList prefixes;
                                        for (const OutputConfiguration& configuration : outputConfigurations)
                                            prefixes.append(QString::fromLatin1(configuration.prefix));
                                        return prefixes;
                                    },
                                .shown = [] { return prefixOf(0); }});
    mGain->readAs([this](const QString& key) {
        return float(storedDouble(key, -floatLimit, floatLimit, mFader->defaultValue()));
    });
    setEqualizerBands(defaultBandCount);
    setStateDeivce(mDeviceState);
    // Both switches start as if Off had already been sent, and forgetSent leaves these two alone.
    // A first load therefore has news for the device only where a switch is On or its flag was
    // held back.
    lastSent().record(equalizerAttribute, switchText(false));
    lastSent().record(gainDeviceAttribute, switchText(false));
}

J35_PrivateWidget3& J35_PrivateWidget3::setGainAffectMute(bool affects) {
    mGainAffectMute = affects;
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setMuteAffectGain(bool affects) {
    mMuteAffectGain = affects;
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setGainWidgetDisable(float gain) {
    mGainWidgetDisable = gain;
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setAudioSourceDefault(const QString& source) {
    mAudioSourceDefault = source;
    return *this;
}

// A count of zero or less is ignored. Otherwise the bands of every record, the working one
// included, are replaced in memory; saveSettings_ByDeviceType uses the same count when it writes a
// record.
J35_PrivateWidget3& J35_PrivateWidget3::setEqualizerBands(int count) {
    if (count > 0) {
        mBandCount = count;
        for (OutputConfigData& data : mRecords)
            data.resetBands(count);
    }
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setSendDataEQ(bool send) {
    mSendDataEQ = send;
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setSendDataVolume(bool send) {
    mSendDataVolume = send;
    return *this;
}

QString J35_PrivateWidget3::getAudioSource() const {
    return lastSent().text(sourceKey);
}

// The records

OutputConfigData* J35_PrivateWidget3::recordOf(const QString& prefix) {
    // The search includes index 0, so the working record's own prefix finds the working record.
    // For an unknown prefix the result is null, and loading or saving then does nothing.
    for (int configuration = 0; isConfiguration(configuration); ++configuration) {
        if (prefixOf(configuration) == prefix)
            return &mRecords.at(configuration);
    }
    return nullptr;
}

// Writes one field into the working record and, if intoCurrent is set, into the current
// configuration's, saving each under its own prefix so that memory and workspace stay in step.
// With mConfiguration at 2, setDataMute(true) changes records 0 and 2 and saves two keys.
template <typename Value>
J35_PrivateWidget3& J35_PrivateWidget3::record(Value OutputConfigData::*field, const QString& key, Value value,
                                               bool intoCurrent) {
    const auto recordIn = [&](int configuration) {
        mRecords.at(configuration).*field = value;
        save(QString(prefixOf(configuration) + key), value);
    };
    recordIn(0);
    if (intoCurrent)
        recordIn(mConfiguration);
    return *this;
}

// While mSendDataVolume is off, only the working record takes the level. copyData_load2Current
// then leaves that level alone at a switch, which is how one level serves all configurations.
J35_PrivateWidget3& J35_PrivateWidget3::setDataVol(float gain) {
    return record(&OutputConfigData::gain, OutputConfigData::gainKey, gain, mSendDataVolume);
}

J35_PrivateWidget3& J35_PrivateWidget3::setDataEq(bool on) {
    return record(&OutputConfigData::eqSwitch, OutputConfigData::eqSwitchKey, on, mSendDataEQ);
}

// Mute, like the gain switch below, is kept per configuration whatever the two send options say.
J35_PrivateWidget3& J35_PrivateWidget3::setDataMute(bool on) {
    return record(&OutputConfigData::mute, OutputConfigData::muteKey, on, true);
}

J35_PrivateWidget3& J35_PrivateWidget3::setDataGain(bool on) {
    return record(&OutputConfigData::gainDevice, OutputConfigData::gainDeviceKey, on, true);
}

// The bands are reset before the write, so any equaliser curve in this record is lost. That suits
// a new workspace, which is where initialiseRecords calls this.
void J35_PrivateWidget3::saveSettings_ByDeviceType(const QString& prefix) {
    if (OutputConfigData* data = recordOf(prefix)) {
        data->resetBands(mBandCount);
        data->write(*this, prefix);
    }
}

void J35_PrivateWidget3::loadSettings_ByDeviceType(const QString& prefix) {
    if (OutputConfigData* data = recordOf(prefix)) {
        // A level that is no number leaves the fader where it stands, and a flag that is no flag its button.
        data->gain = mFader->value();
        // The flags are seeded from the working record before the read. restoreControls loads
        // prefix 0 first, so a configuration without a flag of its own falls back on the working
        // record's freshly loaded one.
        data->gainDevice = working().gainDevice;
        data->mute = working().mute;
        data->eqSwitch = working().eqSwitch;
        // Only the working record's kept fields are remembered, because emitAllEqData sends the
        // bands from that record alone.
        const QList<quint8> kept = data->read(*this, prefix, *mGain);
        if (data == &working())
            mKeptBandFields = kept;
    }
}

// Mute and gain switch are copied at every switch, the level and the equaliser only if they are
// kept per configuration. This changes memory only: the caller still has to write, show and send
// the working record.
void J35_PrivateWidget3::copyData_load2Current() {
    const OutputConfigData& current = mRecords.at(mConfiguration);
    working().gainDevice = current.gainDevice;
    working().mute = current.mute;
    if (mSendDataVolume)
        working().gain = current.gain;
    if (mSendDataEQ) {
        working().eqSwitch = current.eqSwitch;
        working().bands = current.bands;
    }
}

// Loading and switching

void J35_PrivateWidget3::loadSettings() {
    // Forgetting comes first so that source, level and mute go out again even if they equal what
    // was sent before the load. The panel then stays not ready until sendWorkingRecord has a
    // complete record to send.
    forgetSent();
    setWidgetReady(false);
    if (initialiseStrip(storedKeys()))
        initialiseRecords();
    restoreControls();
    // The flag covers just this call, so that emitAllEqData leaves out kept fields at a load but
    // sends all of them after a switch, which uses the same sendWorkingRecord.
    mLoadingRecord = true;
    sendWorkingRecord();
    mLoadingRecord = false;
}

// The equaliser, the gain switch and the jacks are not forgotten, so a load sends them only where
// they differ from what the device was last told.
void J35_PrivateWidget3::forgetSent() {
    for (const QString& attribute : {sourceKey, gainAttribute, muteAttribute})
        lastSent().forget(attribute);
}

// The configuration and the jacks take the panel's present values as their defaults, which are 1
// and Line until something changes them.
J35_PrivateWidget3::StoredKeys J35_PrivateWidget3::storedKeys() const {
    return {{sourceKey, mAudioSourceDefault},
            {configurationListKey, defaultConfigurationList},
            {configurationKey, mConfiguration},
            {deviceStateKey, mDeviceState}};
}

// The fill leaves the records without their set of bands; saveSettings_ByDeviceType gives each one
// mBandCount flat bands before writing it.
void J35_PrivateWidget3::initialiseRecords() {
    mRecords.fill({.gain = mFader->defaultValue()});
    for (const OutputConfiguration& configuration : outputConfigurations)
        saveSettings_ByDeviceType(configuration.prefix);
}

void J35_PrivateWidget3::restoreControls() {
    showTitle();
    if (const std::optional<QString> source = storedSource().read())
        mSourceButton->setActionTriggered(*source);
    else
        mSourceButton->showNoAction();
    setVolumeMeterLeftSlip().setVolumeMeterRightSlip();

    const int configuration = storedInt(configurationKey);
    // A stored index outside the table falls back to configuration 1. This has to be settled
    // before the type button is set and before anything is recorded for the current configuration.
    mConfiguration = isConfiguration(configuration) ? configuration : 1;
    // A stored state without a jack is passed over and the present one stays. The call below then
    // writes the state in use back to the workspace.
    if (const int state = storedInt(deviceStateKey); hasJack(state))
        mDeviceState = state;
    setDeviceState_byState(mDeviceState);
    mTypeButton->setSelectedState(storedInt(configurationListKey)).setCurrentIndex(mConfiguration);

    for (const OutputConfiguration& each : outputConfigurations)
        loadSettings_ByDeviceType(each.prefix);
    showWorkingRecord();
}

// Switches configuration: the choice is stored, the new record is read afresh, copied into the
// working one and written under prefix 0, and only then shown and sent. The copy relies on
// mConfiguration having been changed already.
void J35_PrivateWidget3::in_widgetPushButtonType_currentTypeChanged(int configuration) {
    if (!isConfiguration(configuration))
        return;
    save(configurationKey, configuration);
    mConfiguration = configuration;
    setWidgetReady(false);

    loadSettings_ByDeviceType(prefixOf(configuration));
    copyData_load2Current();
    // A load starts from the working record, so the file must not keep the level of the configuration before.
    working().write(*this, prefixOf(0));

    setDeviceState_byConfig(configuration);
    // A shared level does not change with the configuration. Noting it as sent keeps sendGain from
    // announcing it again, unless the panel is silenced and the fixed level differs.
    if (!mSendDataVolume)
        lastSent().record(gainAttribute, numberText(working().gain));
    showWorkingRecord();
    sendWorkingRecord();
}

void J35_PrivateWidget3::in_widgetPushButtonType_selectTypeChanged(int mask) {
    save(configurationListKey, mask);
}

void J35_PrivateWidget3::showWorkingRecord() {
    // These setters only light the buttons and move the fader, so showing a record does not store
    // it again.
    setStateEQ(working().eqSwitch).setStateGain(working().gainDevice).setStateMute(working().mute);
    // The working record was read from the key shown, or written to it.
    mGain->restore([this](float gain) { setGain(gain); });
}

// Sending

void J35_PrivateWidget3::sendWorkingRecord() {
    // The echoes carry the stored values, while sendGain may replace the level by the fixed one.
    // The panel is made ready before updateAttribute so that the update can go out. The bands need
    // their own call, since sendValues covers only the equaliser's switch.
    echoGroup({});
    if (const std::optional<QString> source = storedSource().read())
        echo(sourceKey, *source);
    echo(gainAttribute, numberText(working().gain));
    if (!holdsBack(OutputConfigData::muteKey))
        echo(muteAttribute, flagText(working().mute));
    setWidgetReady(true);
    updateAttribute();
    emitAllEqData();
}

void J35_PrivateWidget3::sendValues() {
    // A hidden panel sends just its level and a mute, and leaves the working record's own mute as
    // it was. Once it is shown again, that mute differs from the one last sent and goes out, as do
    // any jack changes made meanwhile.
    if (!isWidgetEnable()) {
        sendGain();
        announceIfChanged(muteAttribute, flagText(true));
        return;
    }
    // What the workspace holds no value of its kind for is not sent, at a load or later, until the user or the device
    // sets it: the device keeps its own.
    if (const std::optional<QString> source = storedSource().read())
        announceIfChanged(sourceKey, *source);
    else
        lastSent().forget(sourceKey);
    sendGain();
    const auto sendSwitch = [this](const QString& key, const QString& attribute, const QString& text) {
        // Forgetting a held-back switch leaves no last value, so whatever it is set to later
        // counts as a change.
        if (holdsBack(key))
            lastSent().forget(attribute);
        else
            announceIfChanged(attribute, text);
    };
    sendSwitch(OutputConfigData::eqSwitchKey, equalizerAttribute, switchText(working().eqSwitch));
    sendSwitch(OutputConfigData::gainDeviceKey, gainDeviceAttribute, switchText(working().gainDevice));
    sendSwitch(OutputConfigData::muteKey, muteAttribute, flagText(working().mute));
    sendJacks();
}

Stored<QString> J35_PrivateWidget3::storedSource() const {
    return storedChoice(sourceKey, mSourceButton->actionTexts());
}

bool J35_PrivateWidget3::holdsBack(const QString& key) const {
    return holdsNoFlag(QString(prefixOf(0) + key));
}

// Silencing needs mMuteAffectGain. With it on, a muted panel whose fader stands at -12 sends
// mGainWidgetDisable, -88 unless set otherwise, and the fader itself does not move.
bool J35_PrivateWidget3::isSilenced() const {
    return mMuteAffectGain && (working().mute || !isWidgetEnable());
}

QString J35_PrivateWidget3::gainText() const {
    return numberText(isSilenced() ? mGainWidgetDisable : mFader->value());
}

void J35_PrivateWidget3::sendGain() {
    const QString gain = gainText();
    // A level that is no number keeps the fader and is not sent until the user or the device gives it one: the device
    // keeps its own, which its report then shows.
    // A silenced level follows the mute, and is held back with it.
    const bool unread = isSilenced() ? isWidgetEnable() && holdsBack(OutputConfigData::muteKey) : !mGain->knows();
    if (lastSent().record(gainAttribute, gain) && !unread) {
        announce(QStringLiteral("GAINLeft"), gain);
        announce(QStringLiteral("GAINRight"), gain);
    }
}

void J35_PrivateWidget3::sendJacks() {
    // The exchange marks the present state as sent and compares it with the one before. If a
    // single jack changed, all three are announced, so the device gets the complete state.
    if (std::exchange(mSentDeviceState, mDeviceState) == mDeviceState)
        return;
    announce(QStringLiteral("OutputDevice@Line"), flagText(mDeviceState & Jacks::Line));
    announce(QStringLiteral("OutputDevice@6.35"), flagText(mDeviceState & Jacks::Jack635));
    announce(QStringLiteral("OutputDevice@3.5"), flagText(mDeviceState & Jacks::Jack35));
}

void J35_PrivateWidget3::emitAllEqData() {
    if (!mSendDataEQ)
        return;
    // A load sends no field that the workspace holds no value of its kind for: the device keeps its own. Whatever
    // sends the bands next carries what the record holds.
    const QList<quint8> kept = mLoadingRecord ? mKeptBandFields : QList<quint8>();
    // The loop runs over a copy of the list, so a slot that changes the working record during an
    // emit does not disturb it.
    const QList<EqWidgetItemData> bands = working().bands;
    for (qsizetype position = 0; position < bands.size(); ++position) {
        const EqWidgetItemData& band = bands[position];
        // The bands come from the working record but are labelled with the current configuration.
        // For a panel named Out in configuration 2, band index 3 is sent as Out@EQ@2@3.
        const QString sender = objectName() + QStringLiteral("@EQ@%1@%2").arg(mConfiguration).arg(band.index);
        // Each set bit in kept removes one field from what is sent. Beyond the end of the list
        // value() gives 0, so a band without an entry is sent whole.
        const quint8 sent = EqWidgetItemData::allFields & ~kept.value(position);
        for (const auto& [attribute, text] : EqWidgetIem::attributesOf(band, sent))
            emit attributeChanged(sender, attribute, text);
    }
}

// What the user does

/// The new level goes out first, so that the output never opens at the old one.
void J35_PrivateWidget3::in_widgetLinkedVSlider_valueChanged(float gain) {
    setDataVol(gain).updateAttribute();
    // With mMuteAffectGain also on, the first update still gives the fixed level. The second sends
    // the fader's level and then the unmute, because sendValues calls sendGain ahead of the mute.
    if (mGainAffectMute && working().mute)
        setStateMute(false).setDataMute(false).updateAttribute();
}

void J35_PrivateWidget3::in_widgetToolButton_actionChanged(const QString& source) {
    // The source must be saved before the update, because sendValues takes it from the workspace
    // and not from the button.
    save(sourceKey, source);
    updateAttribute();
}

// A single left click toggles the equaliser. Other clicks that have a word are announced under the
// same attribute without touching the record, and the rest are ignored.
void J35_PrivateWidget3::handleEqualizerClick(const ClickClassifier::Click& click) {
    if (click.isLeftSingle())
        on_PushButtonEQ_clicked();
    else if (const QString word = popupButtonWord(click.kind()); !word.isEmpty())
        announce(equalizerAttribute, word);
}

void J35_PrivateWidget3::on_PushButtonEQ_clicked() {
    // The toggle goes by what was last sent or reported, not by the record. A held-back switch has
    // no last text, so its first click turns it on; the gain and mute buttons work alike.
    const bool on = lastSent().text(equalizerAttribute) != switchText(true);
    setStateEQ(on).setDataEq(on).updateAttribute();
}

void J35_PrivateWidget3::on_PushButtonGain_clicked() {
    const bool on = lastSent().text(gainDeviceAttribute) != switchText(true);
    setStateGain(on).setDataGain(on).updateAttribute();
}

void J35_PrivateWidget3::on_PushButtonMute_clicked() {
    const bool on = lastSent().text(muteAttribute) != flagText(true);
    setStateMute(on).setDataMute(on).updateAttribute();
}

void J35_PrivateWidget3::toggleJack(int jack) {
    // Flips one bit. If Line is the only jack on, toggling it gives 0, which
    // setDeviceState_byState rejects, so the jack stays on and there is no change to send.
    setDeviceState_byState(mDeviceState ^ jack).updateAttribute();
}

// The jacks

J35_PrivateWidget3& J35_PrivateWidget3::setValueDeviceState(bool line, bool jack635, bool jack35) {
    return setDeviceState_byState((line ? Jacks::Line : 0) | (jack635 ? Jacks::Jack635 : 0) |
                                  (jack35 ? Jacks::Jack35 : 0));
}

J35_PrivateWidget3& J35_PrivateWidget3::setDeviceState_byState(int state) {
    if (hasJack(state)) {
        // setStateDeivce must come before the save, because it is mDeviceState that is stored.
        setStateDeivce(state);
        save(deviceStateKey, mDeviceState);
    }
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setDeviceState_byConfig(int configuration) {
    // An unknown configuration yields 0, which has no jack and so leaves the present state alone.
    return setDeviceState_byState(isConfiguration(configuration) ? outputConfigurations.at(configuration).jacks : 0);
}

J35_PrivateWidget3& J35_PrivateWidget3::adoptJack(int jack, bool on) {
    const int state = on ? mDeviceState | jack : mDeviceState & ~jack;
    if (hasJack(state) && state != mDeviceState) {
        // Marking the state as sent beforehand keeps sendJacks from returning the report to the
        // device. A report that would switch off the last jack is dropped by the test above.
        mSentDeviceState = state;
        setDeviceState_byState(state);
    }
    return *this;
}

// What the device reports

J35_PrivateWidget3& J35_PrivateWidget3::setValueGAIN(float gain) {
    // The reported level is noted as sent first, so the next update does not return it. setGain
    // only moves the fader, so setDataVol has to do the storing; the three reports below follow
    // the same pattern.
    lastSent().record(gainAttribute, numberText(gain));
    return setDataVol(gain).setGain(gain);
}

J35_PrivateWidget3& J35_PrivateWidget3::setValueMUTE(bool on) {
    lastSent().record(muteAttribute, flagText(on));
    return setStateMute(on).setDataMute(on);
}

J35_PrivateWidget3& J35_PrivateWidget3::setValueEQ(bool on) {
    lastSent().record(equalizerAttribute, switchText(on));
    return setStateEQ(on).setDataEq(on);
}

J35_PrivateWidget3& J35_PrivateWidget3::setValueGainDevice(bool on) {
    lastSent().record(gainDeviceAttribute, switchText(on));
    return setStateGain(on).setDataGain(on);
}
