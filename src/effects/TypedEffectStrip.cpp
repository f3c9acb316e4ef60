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
    mSection->reset();
    mTypeCurrent = EffectTable::bypass;
    setWidgetReady(true);
    if (!mIsLoadDatas)
        return;

    adoptType(mSection->storedType(), false);
    mSection->showValues(mSection->lastType());
    announce(mSection->table().typeKey, mTypeCurrent);
    countUnreadableAsSent();
    sendValues();
}

/// A value that is no number keeps its dial and is not sent: the device keeps its own, which its report then shows.
void TypedEffectStrip::countUnreadableAsSent() {
    for (const QString& attribute : std::as_const(mSendOrder)) {
        const QString key = mSection->table().key(attribute, mTypeCurrent);
        if (!key.isEmpty() && holdsNoNumber(key))
            lastSent().record(key, mSection->storedText(attribute, mTypeCurrent));
    }
}

void TypedEffectStrip::adoptType(const QString& type, bool loadDials) {
    mTypeCurrent = type;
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

void TypedEffectStrip::sendType() {
    const QString type = mSection->storedType();
    if (type == mTypeCurrent)
        return;
    mTypeCurrent = type;
    announce(mSection->table().typeKey, type);
}

void TypedEffectStrip::sendValues() {
    if (!isWidgetReady())
        return;
    for (const QString& attribute : std::as_const(mSendOrder)) {
        const QString key = mSection->table().key(attribute, mTypeCurrent);
        const QString text = mSection->storedText(attribute, mTypeCurrent);
        if (!key.isEmpty() && lastSent().record(key, text))
            announce(attribute, text);
    }
}
