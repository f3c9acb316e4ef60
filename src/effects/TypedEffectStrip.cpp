#include "TypedEffectStrip.h"

void TypedEffectStrip::fillWith(TypedEffectSection* section, const QStringList& sendOrder) {
    SectionStrip::fillWith(section);
    mSection = section;
    mSendOrder = sendOrder;
    connect(section, &TypedEffectSection::typePicked, this, &TypedEffectStrip::pickType);
    connect(section, &TypedEffectSection::valueTurned, this, &TypedEffectStrip::turnDial);
}

TypedEffectStrip& TypedEffectStrip::setIsLoadDatas(bool applies) {
    mIsLoadDatas = applies;
    return *this;
}

void TypedEffectStrip::updateAttribute() {
    sendType();
    sendValues();
}

void TypedEffectStrip::loadSettings() {
    lastSent().forgetAll();
    if (initialiseStrip({}))
        mSection->writeDefaults();
    const QString shownType = mSection->shownType();
    const QString shownLast = mSection->lastType();
    mSection->reset();
    mTypeCurrent = EffectTable::bypass;
    setWidgetReady(true);
    if (!mIsLoadDatas)
        return;

    // A type that the workspace does not hold keeps the buttons as they stood, and is not sent until it is.
    if (const std::optional<QString> type = mSection->storedType().read()) {
        adoptType(*type, false);
        announce(mSection->table().typeKey, mTypeCurrent);
    } else {
        mSection->showKept(shownType, shownLast);
        mTypeCurrent = shownType;
        mTypeHeldBack = true;
    }
    mSection->showValues(mSection->lastType());
    sendValues();
}

void TypedEffectStrip::adoptType(const QString& type, bool loadDials) {
    mTypeCurrent = type;
    mTypeHeldBack = false;
    mSection->takeType(type);
    mSection->updateDials(type, loadDials);
    countCopyAsSent(type);
}

void TypedEffectStrip::adoptValue(const QString& attribute, const QVariant& value) {
    const float held = mSection->heldValue(attribute, value);
    mSection->store(attribute, mTypeCurrent, held);
    mSection->showValue(attribute, held);

    // The device has left the value last sent, so going back to that one is a change again.
    const QString key = mSection->table().key(attribute, mTypeCurrent);
    if (lastSent().text(key) != mSection->storedText(attribute, mTypeCurrent))
        lastSent().forget(key);
}

void TypedEffectStrip::pickType(const QString& type) {
    countCopyAsSent(type);
    sendType();
    setWidgetReady(true);
}

void TypedEffectStrip::turnDial(const QString& attribute, float value) {
    mSection->store(attribute, mTypeCurrent, value);
    sendValues();
}

void TypedEffectStrip::countCopyAsSent(const QString& type) {
    if (!mSection->copiesInto(type))
        return;
    for (const QString& attribute : std::as_const(mSendOrder))
        lastSent().record(mSection->table().key(attribute, type), mSection->storedText(attribute, type));
}

/// A type that the workspace holds none of is not sent, at a load or later, until the user or the device sets one.
void TypedEffectStrip::sendType() {
    const std::optional<QString> type = mSection->storedType().read();
    if (!type || (*type == mTypeCurrent && !mTypeHeldBack))
        return;
    mTypeCurrent = *type;
    mTypeHeldBack = false;
    announce(mSection->table().typeKey, *type);
}

void TypedEffectStrip::sendValues() {
    if (!isWidgetReady())
        return;
    for (const QString& attribute : std::as_const(mSendOrder)) {
        const QString key = mSection->table().key(attribute, mTypeCurrent);
        // No send carries a value that is no number: the device keeps its own until the user or the device sets it.
        if (key.isEmpty() || !mSection->valueOf(attribute).knowsIn(mTypeCurrent))
            continue;
        const QString text = mSection->storedText(attribute, mTypeCurrent);
        if (lastSent().record(key, text))
            announce(attribute, text);
    }
}
