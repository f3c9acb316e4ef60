#include "J35_PrivateWidget1.h"

#include "DialS1M1.h"
#include "DialS1M3.h"
#include "DialS1M5.h"
#include "NumberEntry.h"
#include "PagingSlider.h"
#include "StoredNumber.h"
#include "VolumeMeterS1M3.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

using Panel = J35_PrivateWidget1;

constexpr int silentLevel = -90;
constexpr float panLeft = 0;
constexpr float panRight = 100;
constexpr float panCentre = (panLeft + panRight) / 2;

constexpr float fastestTempo = 100;
constexpr int longestDelayMs = 1500;
constexpr float delayStepMs = 100;
constexpr float defaultDelay = 4;
constexpr double msPerMinute = 60'000;

/// Any number as one that converts safely to an int and to a float.
double bounded(const QVariant& number) {
    return StoredNumber::toDouble(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

/// Steps of 0.05 add up to noise in a float, which would be stored and sent as "1.49012e-08".
double withoutNoise(float value) {
    constexpr double resolution = 10'000;
    return std::round(value * resolution) / resolution;
}

QList<std::pair<QString, ValueControl*>> dialsOf(const J35EffectForm::Reverb& reverb) {
    return {{Panel::DryWet, reverb.mix},
            {Panel::Room, reverb.room},
            {Panel::Decay, reverb.decay},
            {Panel::Width, reverb.width}};
}

QList<std::pair<QString, J35EffectForm::Level>> levelsOf(const J35EffectForm& form) {
    return {{Panel::Input1Level, form.send1.level},
            {Panel::Input2Level, form.send2.level},
            {Panel::SliderFx, form.fxReturn.level}};
}

QList<std::pair<QString, QPushButton*>> typesOf(const J35EffectForm::Reverb& reverb) {
    return {{Panel::Studio, reverb.studio},
            {Panel::Live, reverb.live},
            {Panel::Hall, reverb.hall},
            {Panel::Bypass, reverb.bypass}};
}

} // namespace

J35_PrivateWidget1::J35_PrivateWidget1(QWidget* parent, const QString& name) : EffectBase(parent) {
    setObjectName(name);
    mTimerTap.setSingleShot(true);
    mTimerTap.setTimerType(Qt::PreciseTimer); // a coarse one is up to 5 % off, and the tempo with it
    mTimerTap.setInterval(longestDelayMs);
    // Only the sends return to silence on a double click; the return's slider keeps its level.
    for (const J35EffectForm::Send* send : {&mForm.send1, &mForm.send2}) {
        auto* slider = static_cast<PagingSlider*>(send->level.slider);
        connect(slider, &PagingSlider::doubleClicked, slider, [slider] { slider->setValue(0); });
    }
    mForm.delay.timeText->installEventFilter(this);
    connectValues();
    connectButtons();
    attachStored();
}

J35_PrivateWidget1::~J35_PrivateWidget1() {
    // An open edit finishes when it loses the focus, which is after this part of the panel has gone.
    mForm.delay.timeText->disconnect(this);
}

void J35_PrivateWidget1::connectValues() {
    using Setter = void (Panel::*)(double, bool);
    const auto whenSlid = [this](const J35EffectForm::Level& level, Setter set) {
        connect(level.slider, &QSlider::valueChanged, this, [this, set](int value) { (this->*set)(value, true); });
    };
    const auto whenTurned = [this](ValueControl* dial, Setter set) {
        connect(dial, &ValueControl::valueChanged, this,
                [this, set](float value) { (this->*set)(withoutNoise(value), true); });
    };
    whenSlid(mForm.send1.level, &Panel::setLevelValueInput1);
    whenSlid(mForm.send2.level, &Panel::setLevelValueInput2);
    whenSlid(mForm.fxReturn.level, &Panel::setValueSliderFX);
    whenTurned(mForm.send1.pan, &Panel::setDialInput1);
    whenTurned(mForm.send2.pan, &Panel::setDialInput2);
    whenTurned(mForm.delay.mix, &Panel::setvalueDelay);
    whenTurned(mForm.delay.time, &Panel::setUnitValue);
    whenTurned(mForm.delay.feedback, &Panel::setValueFeedback);
    whenTurned(mForm.reverb.mix, &Panel::setValueDryWet);
    whenTurned(mForm.reverb.room, &Panel::setValueRoom);
    whenTurned(mForm.reverb.decay, &Panel::setValueDecay);
    whenTurned(mForm.reverb.width, &Panel::setValueWidth);

    connect(mForm.delay.timeText, &QLineEdit::editingFinished, this, &Panel::finishTempoEdit);
    connect(mForm.delay.timeText, &QLineEdit::returnPressed, this, [this] {
        finishTempoEdit();
        mForm.delay.timeText->clearFocus();
    });
}

void J35_PrivateWidget1::connectButtons() {
    const auto whenSwitched = [this](QPushButton* button, void (Panel::*set)(bool, bool)) {
        connect(button, &QPushButton::clicked, this, [this, set](bool on) { (this->*set)(on, true); });
    };
    connect(mForm.expand, &QPushButton::clicked, this, [this](bool on) { send("Expanded", flagText(on)); });
    whenSwitched(mForm.expand, &Panel::setProcessMode);
    whenSwitched(mForm.delay.pingPong, &Panel::setPingpong);
    whenSwitched(mForm.delay.channel, &Panel::setChannel);
    whenSwitched(mForm.delay.bypass, &Panel::setDelayBypass);
    whenSwitched(mForm.fxReturn.mute, &Panel::setMUTEFX);

    connect(mForm.delay.tap, &QPushButton::clicked, this, &Panel::tapTempo);
    connect(mForm.delay.unit, &QPushButton::clicked, this, [this] {
        const QString unit = getUnit();
        setUnit(unit == BPM ? Time : unit == Time ? BPM : unit, true);
    });
    for (const auto& entry : typesOf(mForm.reverb)) {
        connect(entry.second, &QPushButton::clicked, this, [this, type = entry.first] {
            const bool endsBypass = type == Bypass && getCurReverbType() == Bypass;
            setReverbType(endsBypass ? mLastReverbType : type, false, true);
        });
    }
}

void J35_PrivateWidget1::attachStored() {
    // A level reaches down to silence, below the slider's range, which then shows it only in its text.
    for (const auto& entry : levelsOf(mForm)) {
        mStored.emplace_back(*this, *entry.second.slider, *entry.second.text, entry.first)
            .readAs([this, key = entry.first, slider = entry.second.slider](const QString& stored) {
                return float(storedWhole(stored, silentLevel, slider->maximum(), mShownLevels.value(key)));
            });
    }
    for (const J35EffectForm::Send* input : {&mForm.send1, &mForm.send2})
        mStored.emplace_back(*this, *input->pan, input == &mForm.send1 ? Input1Dial : Input2Dial)
            .withText(*input->panText);
    mStored.emplace_back(*this, *mForm.delay.mix, Delay);
    mStored.emplace_back(*this, *mForm.delay.feedback, Feedback);
    // Each unit keeps its own value under its own word.
    mStored.emplace_back(
        *this, *mForm.delay.time, [](const QString& unit) { return unit; },
        StoredControl::Settings{.all = [] { return units; }, .shown = [this] { return getUnit(); }});
    mStored.emplace_back(*this, *mForm.delay.timeText, QStringList{BMPLineEdit});
    // Each reverb type keeps its own values; only the width takes fractions.
    for (const auto& entry : dialsOf(mForm.reverb)) {
        StoredControl& piece = mStored.emplace_back(
            *this, *entry.second, [key = entry.first](const QString& type) { return key + type; },
            StoredControl::Settings{.all = [] { return reverbTypes; }, .shown = [this] { return getCurReverbType(); }});
        if (entry.first == Width)
            piece.readAs([this, dial = entry.second](const QString& key) {
                return float(storedDouble(key, 0, dial->maximum()));
            });
    }
}

const StoredControl& J35_PrivateWidget1::storedOf(const QWidget* control) const {
    const auto found =
        std::ranges::find_if(mStored, [control](const StoredControl& piece) { return piece.isFor(control); });
    Q_ASSERT(found != mStored.end());
    return *found;
}

J35_PrivateWidget1& J35_PrivateWidget1::setName(const QString& name) {
    EffectBase::setName(name);
    return *this;
}

J35_PrivateWidget1& J35_PrivateWidget1::setFont(const QFont& font) {
    EffectBase::setFont(font);
    return *this;
}

J35_PrivateWidget1& J35_PrivateWidget1::setIsLoadDatas(bool isLoadDatas) {
    mIsLoadDatas = isLoadDatas;
    return *this;
}

void J35_PrivateWidget1::setDelayTitle(const QString& title) {
    mForm.delay.title->setText(title);
}

void J35_PrivateWidget1::setReverbTitle(const QString& title) {
    mForm.reverb.title->setText(title);
}

void J35_PrivateWidget1::setLevelValueInput1(double value, bool announce) {
    setLevel(mForm.send1.level, Input1Level, value, announce);
}

void J35_PrivateWidget1::setLevelValueInput2(double value, bool announce) {
    setLevel(mForm.send2.level, Input2Level, value, announce);
}

void J35_PrivateWidget1::setDialInput1(double value, bool announce) {
    setPan(mForm.send1, Input1Dial, value, announce);
}

void J35_PrivateWidget1::setDialInput2(double value, bool announce) {
    setPan(mForm.send2, Input2Dial, value, announce);
}

void J35_PrivateWidget1::setvalueDelay(double value, bool announce) {
    setDial(mForm.delay.mix, Delay, value, announce);
}

void J35_PrivateWidget1::setValueFeedback(double value, bool announce) {
    setDial(mForm.delay.feedback, Feedback, value, announce);
}

void J35_PrivateWidget1::setUnit(const QString& unit, bool announce) {
    save(Unit, unit);
    if (unit == BPM || unit == Time)
        mShownUnit = unit;
    DialS1M1& dial = *mForm.delay.time;
    if (unit == BPM) {
        dial.setRange(0, fastestTempo).setStep(1).showText(true).setTextCallBack(&getBPMText);
    } else if (unit == Time) {
        dial.setRange(0, longestDelayMs).setStep(delayStepMs).showText(false).setTextCallBack({});
    }
    if (unit == BPM || unit == Time) {
        dial.showCircle(false).setDefault(defaultDelay);
        mForm.delay.timeText->setEnabled(unit == BPM);
        // The unit's value as the dial takes it, which is what a load sends.
        save(unit, storedWholeFor(unit, dial));
    }
    storedOf(&dial).restore();
    showUnitText();
    AppSettingsChanged({}, "Language", mLanguage);
    if (announce)
        send(Unit, unit);
}

void J35_PrivateWidget1::setUnitext(const QString& text) {
    const QString unit = getUnit();
    if (unit == BPM) {
        save(BMPLineEdit, text);
        mForm.delay.timeText->setText(text + "BPM");
    } else if (unit == Time) {
        mForm.delay.timeText->setText(text + "ms");
    }
}

void J35_PrivateWidget1::setUnitValue(double value, bool announce) {
    setDial(mForm.delay.time, getUnit(), value, announce);
    setUnitext(numberText(mForm.delay.time->value()));
}

void J35_PrivateWidget1::setPingpong(bool on, bool announce) {
    setSwitch(mForm.delay.pingPong, PingPong, on, announce);
    setBtnChannelEnabled();
}

// The channel is that of the ping-pong, which a bypassed delay has not.
void J35_PrivateWidget1::setBtnChannelEnabled() {
    const bool enabled = mForm.delay.pingPong->isChecked() && !mForm.delay.bypass->isChecked();
    mForm.delay.channel->setEnabled(enabled);
    mForm.styleChannelButton(enabled);
}

void J35_PrivateWidget1::setChannel(bool right, bool announce) {
    setSwitch(mForm.delay.channel, Channel, right, announce);
    mForm.delay.channel->setText(right ? "Right" : "Left");
    setBtnChannelEnabled();
}

void J35_PrivateWidget1::setDelayBypass(bool on, bool announce) {
    const J35EffectForm::Delay& delay = mForm.delay;
    for (QWidget* control : QList<QWidget*>{delay.mix, delay.time, delay.feedback, delay.pingPong, delay.tap})
        control->setEnabled(!on);
    delay.timeText->setEnabled(!on && getUnit() != Time);
    setSwitch(delay.bypass, Bypass, on, announce);
    setBtnChannelEnabled();
}

void J35_PrivateWidget1::setProcessMode(bool on, bool announce) {
    setSwitch(mForm.expand, ProcessMode, on, announce);
}

void J35_PrivateWidget1::setReverbType(const QString& type, bool restore, bool announce) {
    const bool active = type != Bypass;
    if (active)
        mLastReverbType = type;
    mShownReverbType = type;
    save(ReverbType, type);
    for (const auto& entry : dialsOf(mForm.reverb)) {
        entry.second->setEnabled(active);
        if (active && restore)
            storedOf(entry.second).restoreIn(type);
    }
    for (const auto& [word, button] : typesOf(mForm.reverb)) {
        if (word == type)
            button->setChecked(true);
    }
    if (announce)
        send(ReverbType, type);
}

void J35_PrivateWidget1::setValueDryWet(double value, bool announce) {
    setDial(mForm.reverb.mix, DryWet, value, announce, getCurReverbType());
}

void J35_PrivateWidget1::setValueRoom(double value, bool announce) {
    setDial(mForm.reverb.room, Room, value, announce, getCurReverbType());
}

void J35_PrivateWidget1::setValueDecay(double value, bool announce) {
    setDial(mForm.reverb.decay, Decay, value, announce, getCurReverbType());
}

void J35_PrivateWidget1::setValueWidth(double value, bool announce) {
    setDial(mForm.reverb.width, Width, value, announce, getCurReverbType());
}

void J35_PrivateWidget1::setValueSliderFX(double value, bool announce) {
    setLevel(mForm.fxReturn.level, SliderFx, value, announce);
}

void J35_PrivateWidget1::setMUTEFX(bool on, bool announce) {
    setSwitch(mForm.fxReturn.mute, MuteFX, on, announce);
}

void J35_PrivateWidget1::setLeftVolumeMeter(int level, int gain) {
    mForm.fxReturn.meter->setValueLeft(level, gain);
}

void J35_PrivateWidget1::setRightVolumeMeter(int level, int gain) {
    mForm.fxReturn.meter->setValueRight(level, gain);
}

QString J35_PrivateWidget1::getDbText(int level) {
    if (level == silentLevel)
        return QStringLiteral("-∞");
    return level > 0 ? '+' + QString::number(level) : QString::number(level);
}

QString J35_PrivateWidget1::getTextFromValue(float pan) {
    if (pan < panCentre)
        return pan == panLeft ? "L" : 'L' + numberText(panCentre - pan);
    if (pan > panCentre)
        return pan == panRight ? "R" : 'R' + numberText(pan - panCentre);
    return QStringLiteral("C");
}

void J35_PrivateWidget1::emitAttributeChanged(const QString& name, const QString& key, const QString& text) {
    emit attributeChanged(name, key, text);
}

void J35_PrivateWidget1::loadSettings() {
    writeDefaults();
    // A type that the workspace does not hold keeps the one shown, and what BYPASS leads back to.
    if (storedChoice(ReverbType, reverbTypes).isRead())
        mLastReverbType = Studio;
    // Read before the restore, which stores what it shows of the others.
    mHeldBack = unreadKeys();
    restoreControls();
    sendAll(std::exchange(mHeldBack, {}));
}

/// The keys that hold no value of their kind: a text that is no number, a flag that is no flag, a unit or a type that
/// is none of the panel's. Their controls show no value or keep their state, nothing is sent for them and nothing is
/// stored in their place: the device keeps its own, which its report then shows.
QSet<QString> J35_PrivateWidget1::unreadKeys() const {
    QSet<QString> unread;
    for (const StoredControl& piece : mStored) {
        for (const QString& key : piece.unknownKeys())
            unread.insert(key);
    }
    for (const QString& key : {PingPong, Channel, Bypass, ProcessMode, MuteFX}) {
        if (holdsNoFlag(key))
            unread.insert(key);
    }
    if (!storedChoice(Unit, units).isRead())
        unread.insert(Unit);
    if (!storedChoice(ReverbType, reverbTypes).isRead())
        unread.insert(ReverbType);
    return unread;
}

void J35_PrivateWidget1::AppSettingsChanged(const QString& /*objectName*/, const QString& attribute,
                                            const QString& value) {
    if (attribute != u"Language")
        return;
    const bool changed = std::exchange(mLanguage, value) != value;
    const std::optional<Language> language = languageNamed(value);
    if (!language)
        return;

    mForm.setLanguage(*language);
    if (getUnit() == BPM)
        mForm.delay.unit->setText("BPM");
    else if (getUnit() == Time)
        mForm.delay.unit->setText(Bilingual{"Time", "时间"}.in(*language));
    if (changed)
        layOutAgain();
}

bool J35_PrivateWidget1::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The edit's own context menu neither begins nor ends an edit.
    QLineEdit* edit = mForm.delay.timeText;
    if (watched == edit && (type == QEvent::FocusIn || type == QEvent::FocusOut) &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (type == QEvent::FocusIn)
            edit->setText(numberText(mForm.delay.time->value()));
        else if (!edit->isModified())
            showUnitText();
    }
    return EffectBase::eventFilter(watched, event);
}

void J35_PrivateWidget1::resizeEvent(QResizeEvent* /*event*/) {
    mForm.layOut();
    mForm.updateStyle(stripFont());
}

void J35_PrivateWidget1::applyFont(const QFont& font) {
    QWidget::setFont(font);
    for (ValueControl* dial : findChildren<ValueControl*>())
        dial->setFont(font);
    mForm.fxReturn.meter->setFont(font);
}

double J35_PrivateWidget1::storedNumber(const QString& key) const {
    return storedDouble(key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

/// Whole levels from silence up to the slider's top, of which the slider itself shows only those from its bottom. What
/// is no number leaves the level that was shown.
int J35_PrivateWidget1::heldLevel(const J35EffectForm::Level& level, const QString& key, const QVariant& value) const {
    return int(StoredNumber::toWhole(value, silentLevel, level.slider->maximum(), mShownLevels.value(key)));
}

void J35_PrivateWidget1::setLevel(const J35EffectForm::Level& level, const QString& key, double value, bool announce) {
    const int whole = heldLevel(level, key, value);
    mShownLevels.insert(key, whole);
    const QSignalBlocker blocker(level.slider);
    level.slider->setValue(whole);
    level.text->setText(getDbText(whole));
    save(key, whole);
    if (announce)
        send(key, QString::number(whole));
}

void J35_PrivateWidget1::setPan(const J35EffectForm::Send& input, const QString& key, double value, bool announce) {
    setDial(input.pan, key, value, announce);
    input.panText->setText(getTextFromValue(input.pan->value()));
}

/// Every dial but the width's takes whole numbers. The suffix belongs to the stored key only.
void J35_PrivateWidget1::setDial(ValueControl* dial, const QString& key, double value, bool announce,
                                 const QString& suffix) {
    if (key != Width)
        value = dial->wholeValueOf(value);
    save(key + suffix, value);
    dial->setValue(float(bounded(value)));
    if (announce)
        send(key, numberText(value));
}

void J35_PrivateWidget1::setSwitch(QPushButton* button, const QString& key, bool on, bool announce) {
    save(key, on);
    button->setChecked(on);
    if (announce)
        send(key, flagText(on));
}

void J35_PrivateWidget1::showUnitText() {
    setUnitext(numberText(getUnit() == BPM ? typedTempo() : storedNumber(Time)));
}

/// A whole tempo, as the edit takes it; one that is no number is the tempo dial's.
double J35_PrivateWidget1::typedTempo() const {
    const double dialTempo = storedWhole(BPM, 0, fastestTempo, 0);
    return storedWhole(BMPLineEdit, 0, std::numeric_limits<int>::max(), dialTempo);
}

void J35_PrivateWidget1::finishTempoEdit() {
    // A tempo is whole, as the device takes it: a typed fraction goes to the whole number below.
    const std::optional<double> typed = NumberEntry::read(mForm.delay.timeText->text(), 0);
    const double tempo = typed.value_or(-1);
    if (tempo < 0 || tempo != bounded(tempo)) {
        showUnitText();
        return;
    }
    // The dial follows as far as it goes. A load sends the typed tempo after the dial's.
    setDial(mForm.delay.time, BPM, std::min<double>(tempo, fastestTempo), false);
    setUnitext(numberText(tempo));
    send(BMPLineEdit, numberText(tempo));
}

void J35_PrivateWidget1::tapTempo() {
    if (!mTimerTap.isActive()) {
        mTimerTap.start();
        return;
    }
    const int elapsedMs = std::max(0, longestDelayMs - mTimerTap.remainingTime());
    mTimerTap.stop();
    if (getUnit() != BPM)
        setUnitValue(elapsedMs, true);
    else if (elapsedMs > 0)
        setUnitValue(std::min<double>(std::round(msPerMinute / elapsedMs), fastestTempo), true);
}

void J35_PrivateWidget1::writeDefaults() {
    if (!initialiseStrip({{Unit, BPM}, {ReverbType, Bypass}, {MuteFX, false}}))
        return;
    for (const QString& key : {Input1Level, Input2Level, Input1Dial, Input2Dial, BPM, Time, BMPLineEdit, PingPong,
                               Channel, Bypass, ProcessMode, SliderFx})
        save(key, 0);

    // Feedback and room size cannot be 0.
    save(Feedback, int(mForm.delay.feedback->defaultValue()));
    for (const QString& type : reverbTypes) {
        save(getRoomKey(type), int(mForm.reverb.room->defaultValue()));
        for (const QString& key : {DryWet, Decay, Width})
            save(key + type, 0);
    }
}

void J35_PrivateWidget1::restoreControls() {
    // What is restored is also stored again and sent, so nothing may be louder than its control can go. The setters
    // take each value as its control does; a control whose key holds no number shows that it knows none.
    using Setter = void (Panel::*)(double, bool);
    const auto restore = [this](const QWidget* control, Setter set) {
        storedOf(control).restore([this, set](float value) { (this->*set)(value, false); });
    };
    restore(mForm.send1.level.slider, &Panel::setLevelValueInput1);
    restore(mForm.send1.pan, &Panel::setDialInput1);
    restore(mForm.send2.level.slider, &Panel::setLevelValueInput2);
    restore(mForm.send2.pan, &Panel::setDialInput2);
    restore(mForm.delay.mix, &Panel::setvalueDelay);
    restore(mForm.delay.feedback, &Panel::setValueFeedback);
    setUnit(getUnit(), false);
    const J35EffectForm::Delay& delay = mForm.delay;
    setPingpong(storedFlag(PingPong).orKept(delay.pingPong->isChecked()), false);
    setChannel(storedFlag(Channel).orKept(delay.channel->isChecked()), false);
    setDelayBypass(storedFlag(Bypass).orKept(delay.bypass->isChecked()), false);
    setProcessMode(storedFlag(ProcessMode).orKept(mForm.expand->isChecked()), false);
    // A bypassed reverb shows the values of the type that it will return to.
    setReverbType(getCurReverbType(), false, false);
    for (const auto& entry : dialsOf(mForm.reverb)) {
        storedOf(entry.second).restoreIn(mLastReverbType, [this, &entry](float value) {
            setDial(entry.second, entry.first, value, false, getCurReverbType());
        });
    }
    setMUTEFX(storedFlag(MuteFX).orKept(mForm.fxReturn.mute->isChecked()), false);
    restore(mForm.fxReturn.level.slider, &Panel::setValueSliderFX);
}

/// The flags and words that the workspace holds none of its kind for are `unread`; the numbers' controls know theirs.
void J35_PrivateWidget1::sendAll(const QSet<QString>& unread) {
    const QString unit = getUnit();
    const QString type = getCurReverbType();
    const auto sendNumber = [this](const QString& attribute, const QString& stored, bool known) {
        if (known)
            send(attribute, numberText(storedNumber(stored)));
    };
    const auto sendOwn = [&](const QString& key, const QWidget* control) {
        sendNumber(key, key, storedOf(control).knows());
    };
    sendOwn(Input1Level, mForm.send1.level.slider);
    sendOwn(Input1Dial, mForm.send1.pan);
    sendOwn(Input2Level, mForm.send2.level.slider);
    sendOwn(Input2Dial, mForm.send2.pan);
    sendOwn(unit, mForm.delay.time);
    sendOwn(Feedback, mForm.delay.feedback);
    sendOwn(Delay, mForm.delay.mix);
    // A typed tempo that is no number is the dial's.
    if (storedOf(mForm.delay.timeText).knows() || storedOf(mForm.delay.time).knowsIn(BPM))
        send(BMPLineEdit, numberText(typedTempo()));
    // The device keeps its own of what the workspace holds no value for.
    const auto sendText = [&](const QString& key, const QString& text) {
        if (!unread.contains(key))
            send(key, text);
    };
    sendText(Unit, unit);
    for (const QString& key : {PingPong, Channel, Bypass})
        sendText(key, flagText(storedFlag(key).orKept(false)));
    sendText(ReverbType, type);
    // A bypassed reverb has shown the values of the type that it returns to.
    for (const auto& entry : dialsOf(mForm.reverb))
        sendNumber(entry.first, entry.first + type, storedOf(entry.second).knowsIn(mLastReverbType));
    sendText(MuteFX, flagText(storedFlag(MuteFX).orKept(false)));
    sendOwn(SliderFx, mForm.fxReturn.level.slider);
}
