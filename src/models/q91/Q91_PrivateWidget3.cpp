/*
 * Lays out five sections side by side and stands between them and the stored settings. A turned
 * dial is stored under the effect's type and then announced. The setters let other code show
 * values on the sections, and loadSettings brings back what is stored and, if mIsLoadDatas is set,
 * announces it. The compressor is left out of that reload: its values come in through its setters.
 */
#include "Q91_PrivateWidget3.h"

#include "CompressorSection.h"
#include "EffectReturnSection.h"
#include "VolumeMeterS1M7.h"

#include <array>
#include <utility>

namespace {

constexpr auto host = EffectSection::Host::Panel;
/// The stretches of the sections add up to the minimum width.
constexpr QSize smallestSize{393, 220};

const QString muteKey = QStringLiteral("MuteFX");

/// The device has a third type, which has no button. The panel keeps a level for it all the same.
EffectTable noiseReductionTable() {
    EffectTable table = EffectTable::noiseReduction();
    table.types.append({"NC3", "NC3", {}});
    return table;
}

} // namespace

Q91_PrivateWidget3::Q91_PrivateWidget3(QWidget* parent, const QString& name)
    : EffectBase(parent, name), mSends(new EffectSendSection(*this, this)),
      mNoise(new NoiseSection(noiseReductionTable(), host, *this, this)),
      mCompressor(new CompressorSection(host, *this, this)), mReverb(new ReverbSection(host, *this, this)),
      mReturn(new EffectReturnSection(this)) {
    setMinimumSize(smallestSize);
    resize(900, 649);
    for (const Column& column : columns())
        column.section->setObjectName(column.objectName);

    // Only these two go through attach. The compressor section is not wired here, and the return
    // has its own connection below.
    attach(mNoise);
    attach(mReverb);
    // setMUTEFX stores and shows the flag but has no announcement of its own, so a click adds one
    // after it.
    connect(mReturn, &EffectReturnSection::muteClicked, this, [this](bool muted) {
        setMUTEFX(muted);
        announce(muteKey, flagText(muted));
    });
}

std::array<Q91_PrivateWidget3::Column, 5> Q91_PrivateWidget3::columns() const {
    // The stretches 101, 80, 80, 80 and 52 add up to 393. resizeEvent divides by that width, so a
    // changed stretch needs the same change in smallestSize. The object names do not follow the
    // order from left to right: the middle section is widget5.
    return {{{mSends, "widget1", 101},
             {mNoise, "widget2", 80},
             {mCompressor, "widget5", 80},
             {mReverb, "widget3", 80},
             {mReturn, "widget4", 52}}};
}

void Q91_PrivateWidget3::attach(TypedEffectSection* effect) {
    connect(effect, &TypedEffectSection::typePicked, this,
            [this, effect](const QString& type) { announce(effect->table().typeKey, type); });
    connect(effect, &TypedEffectSection::valueTurned, this, [this, effect](const QString& attribute, float value) {
        // The value is filed under the stored type, or under the type on show if none is stored.
        // It is stored before it is announced, so a listener that reads the store finds the new
        // value.
        effect->store(attribute, effect->storedType().orKept(effect->shownType()), value);
        announce(attribute, numberText(value));
    });
}

// Only sets the flag. loadSettings reads it, so it has to be set before that call to count.
Q91_PrivateWidget3& Q91_PrivateWidget3::setIsLoadDatas(bool applies) {
    mIsLoadDatas = applies;
    return *this;
}

Q91_PrivateWidget3& Q91_PrivateWidget3::withSend(EffectSendSection::Source source, int level) {
    mSends->setLevel(source, level);
    return *this;
}

Q91_PrivateWidget3& Q91_PrivateWidget3::withValue(TypedEffectSection& effect, const QString& attribute,
                                                  const QVariant& value) {
    // What heldValue returns is both stored and shown, so the dial and the store agree even where
    // it differs from the value given. Nothing is announced here.
    const float held = effect.heldValue(attribute, value);
    effect.store(attribute, effect.storedType().orKept(effect.shownType()), held);
    effect.showValue(attribute, held);
    return *this;
}

Q91_PrivateWidget3& Q91_PrivateWidget3::setValueNoiseReductionType(const QString& type, bool loadDial) {
    mNoise->takeType(type);
    updateNoiseReductionType(type, loadDial);
    return *this;
}

// Does the work of setValueNoiseReductionType without takeType. The values of the type are shown
// afresh only if loadDial is true.
void Q91_PrivateWidget3::updateNoiseReductionType(const QString& type, bool loadDial) {
    mNoise->updateDials(type, false);
    // The bypass too has a level worth showing here: the copy of the last type's.
    if (loadDial)
        mNoise->showValues(type);
}

Q91_PrivateWidget3& Q91_PrivateWidget3::setReverbType(const QString& type, bool loadDials) {
    mReverb->takeType(type);
    updateReverbType(type, loadDials);
    return *this;
}

Q91_PrivateWidget3& Q91_PrivateWidget3::setMUTEFX(bool muted) {
    setValue(muteKey, muted);
    mReturn->setMuted(muted);
    return *this;
}

Q91_PrivateWidget3& Q91_PrivateWidget3::setLeftVolumeMeter(int level) {
    mReturn->meter().setValueLeft(level);
    return *this;
}

Q91_PrivateWidget3& Q91_PrivateWidget3::setRightVolumeMeter(int level) {
    mReturn->meter().setValueRight(level);
    return *this;
}

// The flag goes on to the section. Q91Popups passes false when it shows what the pop-up announced;
// with true, the value would be announced back to the pop-up it came from.
Q91_PrivateWidget3& Q91_PrivateWidget3::setCompressThreshold(float threshold, bool announced) {
    mCompressor->setThreshold(threshold, announced);
    return *this;
}

Q91_PrivateWidget3& Q91_PrivateWidget3::setCompressGain(float gain, bool announced) {
    mCompressor->setGain(gain, announced);
    return *this;
}

Q91_PrivateWidget3& Q91_PrivateWidget3::setCompressBypass(bool on, bool announced) {
    mCompressor->setBypass(on, announced);
    return *this;
}

// Q91Popups connects the pop-up's updateChart signal straight to this method, so the parameters
// have to stay compatible with that signal.
void Q91_PrivateWidget3::setCompressCurve(const QList<QPointF>& green, const QList<QPointF>& red,
                                          const QList<QPointF>& gray, const QPointF& handle,
                                          const QString& visibleHandle, const QString& hiddenHandle) {
    mCompressor->setCurve({green, red, gray, handle, visibleHandle, hiddenHandle});
}

void Q91_PrivateWidget3::setCompressBypassIcon(bool on) {
    mCompressor->showBypassPicture(on);
}

void Q91_PrivateWidget3::setMuteFxIcon(bool muted) {
    mReturn->showMutePicture(muted);
}

QString Q91_PrivateWidget3::reverbKey(const QString& attribute, const QString& type) const {
    return mReverb->table().key(attribute, type);
}

void Q91_PrivateWidget3::loadSettings() {
    // The defaults have to be written before anything below reads the store.
    if (initialiseStrip({{muteKey, false}})) {
        mNoise->writeDefaults();
        mReverb->writeDefaults();
        mSends->writeDefaults();
    }
    // A type or a flag that the workspace holds none of its kind for keeps what is shown, and is not sent.
    const std::array kept{std::pair{mNoise->shownType(), mNoise->lastType()},
                          std::pair{mReverb->shownType(), mReverb->lastType()}};
    // The types on show are copied into kept before this, because a reset may change them.
    // applyAndSend puts them back if no type is stored.
    mNoise->reset();
    mReverb->reset();
    mSends->showStored();
    const std::optional<bool> muted = storedFlag(muteKey).read();
    if (muted)
        mReturn->setMuted(*muted);
    // Without the flag, the sends and the mute show what is stored, the two typed effects stay as
    // their reset left them, and the rest of the method, which announces, is skipped.
    if (!mIsLoadDatas)
        return;

    mSends->sendStored();
    applyAndSend(*mNoise, {EffectParameter::level}, kept[0]);
    applyAndSend(*mReverb,
                 {EffectParameter::dryWet, EffectParameter::room, EffectParameter::decay, EffectParameter::width},
                 kept[1]);
    if (muted)
        announce(muteKey, flagText(*muted));
}

/// A bypassed effect shows and sends the values of the type that leaving the bypass leads to.
void Q91_PrivateWidget3::applyAndSend(TypedEffectSection& effect, const QStringList& attributes,
                                      const std::pair<QString, QString>& kept) {
    if (const std::optional<QString> type = effect.storedType().read()) {
        effect.takeType(*type);
        announce(effect.table().typeKey, *type);
    } else {
        // With no stored type, the earlier shown and last types come back and no type is
        // announced. The values below are still shown, and sent where they are numbers.
        effect.showKept(kept.first, kept.second);
    }
    effect.showValues(effect.lastType());
    for (const QString& attribute : attributes) {
        // One that is no number keeps its dial and is not sent: the device keeps its own.
        if (effect.valueOf(attribute).knowsIn(effect.lastType()))
            announce(attribute, effect.storedText(attribute, effect.lastType()));
    }
}

// Each section gets the setting, whichever object it came from.
void Q91_PrivateWidget3::AppSettingsChanged(const QString&, const QString& attribute, const QString& value) {
    for (const Column& column : columns())
        column.section->followSetting(attribute, value);
}

void Q91_PrivateWidget3::applyFont(const QFont& font) {
    for (const Column& column : columns())
        column.section->setBaseFont(font);
}

void Q91_PrivateWidget3::resizeEvent(QResizeEvent*) {
    // At a width of 900 the spacing is 10 and four gaps leave 860 for the sections. They become
    // 221, 175, 175, 175 and 113 wide. Rounding down leaves one pixel free at the right edge.
    const int spacing = int(0.012 * width());
    const int room = width() - spacing * int(columns().size() - 1);
    int left = 0;
    for (const Column& column : columns()) {
        // Multiplied before it is divided, as these are integers: 860 / 393 would be cut to 2
        // first, and the section of stretch 101 would get 202 instead of 221.
        const int sectionWidth = room * column.stretch / smallestSize.width();
        column.section->setGeometry(left, 0, sectionWidth, height());
        left += sectionWidth + spacing;
    }
}
