/*
 * Keeps a set of parameter values for each effect type in the owner's workspace, and shows the set
 * of one type at a time on a shared group of dials. The table turns an attribute and a type into
 * the key to read or write. A click on a type button is stored and shown first and then signalled,
 * while a turned dial is only signalled, so the listener has to store its value. Dials and the
 * bypass button must be attached before values are read or a type is shown, since both are used
 * unchecked.
 */
#include "TypedEffectSection.h"

#include "DialS1M5.h"
#include "EffectLabels.h"
#include "PictureButtons.h"
#include "StoredNumber.h"
#include "StripBase.h"
#include "Theme.h"

#include <QPushButton>

#include <utility>

TypedEffectSection::TypedEffectSection(EffectTable table, Host host, StripBase& owner, QWidget* parent)
    : EffectSection(Theme::strip, host == Host::Strip ? EffectLabels::bright : Theme::textOff, parent),
      mTable(std::move(table)), mOwner(owner) {}

Stored<QString> TypedEffectSection::storedType() const {
    QStringList types{EffectTable::bypass};
    for (const EffectTable::Type& type : mTable.types)
        types.append(type.name);
    return mOwner.storedChoice(mTable.typeKey, types);
}

float TypedEffectSection::storedValue(const QString& attribute, const QString& type) const {
    const QString key = mTable.key(attribute, type);
    // Without a key the dial is not looked up at all.
    return key.isEmpty() ? 0 : readKey(attribute, key);
}

float TypedEffectSection::readKey(const QString& attribute, const QString& key) const {
    const Dial& dial = *mDials.value(attribute);
    if (mTable.isWhole(attribute))
        return mOwner.storedWholeFor(key, dial);
    // The upper bound is the dial's, but the lower one is 0 whatever the dial's minimum.
    return float(mOwner.storedDouble(key, 0, dial.maximum()));
}

int TypedEffectSection::storedWhole(const QString& attribute, const QString& type) const {
    // The cast drops the fraction, so 3.7 gives 3.
    return int(storedValue(attribute, type));
}

float TypedEffectSection::heldValue(const QString& attribute, const QVariant& value) const {
    const Dial& dial = *mDials.value(attribute);
    if (mTable.isWhole(attribute))
        return dial.wholeValueOf(value);
    return float(StoredNumber::toDouble(value, 0, dial.maximum()));
}

QString TypedEffectSection::storedText(const QString& attribute, const QString& type) const {
    return mTable.isWhole(attribute) ? QString::number(storedWhole(attribute, type))
                                     : numberText(storedValue(attribute, type));
}

void TypedEffectSection::store(const QString& attribute, const QString& type, const QVariant& value) {
    if (const QString key = mTable.key(attribute, type); !key.isEmpty())
        mOwner.setValue(key, value);
}

void TypedEffectSection::writeDefaults() {
    // Initial values belong to parameters by position. A type with two initial values in a table
    // of three parameters gets nothing written for the third.
    for (qsizetype index = 0; index < mTable.parameters.size(); ++index) {
        for (const EffectTable::Type& type : table().types) {
            if (index < type.initial.size())
                store(table().parameters[index].attribute, type.name, type.initial[index]);
        }
    }
    mOwner.setValue(mTable.typeKey, EffectTable::bypass);
}

void TypedEffectSection::reset() {
    // The table needs at least one type. Neither line stores anything, so the type in the
    // workspace survives for the load to read after this.
    mLastType = table().types.first().name;
    showType(EffectTable::bypass);
}

void TypedEffectSection::showKept(const QString& type, const QString& last) {
    // An empty last type means that nothing was loaded before, and the one set by reset stays.
    if (!last.isEmpty())
        mLastType = last;
    showType(type);
}

void TypedEffectSection::takeType(const QString& type) {
    // For the bypass mLastType stays at the type being left, which is the source of the copy
    // below.
    if (type != EffectTable::bypass)
        mLastType = type;
    if (copiesInto(type)) {
        // Values are copied as whole numbers: 2.5 under the last type becomes 2 under the bypass.
        // Parameters without a key for the bypass are skipped by store.
        for (const EffectTable::Parameter& parameter : table().parameters)
            store(parameter.attribute, type, storedWhole(parameter.attribute, mLastType));
    }
    mOwner.setValue(mTable.typeKey, type);
    showType(type);
}

bool TypedEffectSection::copiesInto(const QString& type) const {
    return mTable.bypassCopies && type == EffectTable::bypass && !mLastType.isEmpty();
}

void TypedEffectSection::updateDials(const QString& type, bool load) {
    const bool active = type != EffectTable::bypass;
    for (Dial* dial : std::as_const(mDials))
        dial->setEnabled(active);
    // The bypass never loads values, even when asked to; its disabled dials go on showing the
    // former ones.
    if (active && load)
        showValues(type);
}

void TypedEffectSection::showValues(const QString& type) {
    for (const EffectTable::Parameter& parameter : table().parameters)
        valueOf(parameter.attribute).restoreIn(type);
}

void TypedEffectSection::showValue(const QString& attribute, float value) {
    mDials.value(attribute)->setValue(value);
}

DialS1M5* TypedEffectSection::addLargeDial(const char* objectName, float minimum, float maximum) {
    auto* dial = add<DialS1M5>(objectName);
    dial->setRange(minimum, maximum).setColorDisabled(EffectLabels::dimmed);
    return dial;
}

void TypedEffectSection::placeLargeDial(DialS1M5* dial) const {
    placeSquare(dial, 0.12, largeDialSide);
    dial->setFont(baseFont());
}

void TypedEffectSection::attachDial(const QString& attribute, Dial* dial) {
    mDials.insert(attribute, dial);
    // Both functions are evaluated at each call, so they follow mShownType as it changes. The list
    // has the table's types alone, without the bypass that storedType adds.
    const StoredControl::Settings types{.all =
                                            [this] {
                                                QStringList names;
                                                for (const EffectTable::Type& type : mTable.types)
                                                    names.append(type.name);
                                                return names;
                                            },
                                        .shown = [this] { return mShownType; }};
    // The control is built in place in a std::map, whose elements do not move when others are
    // added, so references from valueOf stay valid.
    mValues
        .try_emplace(
            attribute, mOwner, *dial, [this, attribute](const QString& type) { return mTable.key(attribute, type); },
            types)
        .first->second.readAs([this, attribute](const QString& key) { return readKey(attribute, key); });
    connect(dial, &Dial::valueChanged, this, [this, attribute](float value) { emit valueTurned(attribute, value); });
}

void TypedEffectSection::attachTypeButton(PictureButtons* picture, const QString& type, const char* objectName) {
    picture->button(type)->setObjectName(objectName);
    connect(picture->button(type), &QPushButton::clicked, this, [this, type] { pickType(type); });
}

void TypedEffectSection::attachBypassButton(QPushButton* button) {
    mBypass = button;
    // The argument is the button's new checked state: checking it picks the bypass, unchecking it
    // returns to the last other type.
    connect(button, &QPushButton::clicked, this, [this](bool on) { pickType(on ? EffectTable::bypass : lastType()); });
}

void TypedEffectSection::pickType(const QString& type) {
    // The type must be stored before the signal, because TypedEffectStrip answers by reading it
    // back from the workspace to send it.
    takeType(type);
    emit typePicked(type);
}

void TypedEffectSection::showType(const QString& type) {
    mShownType = type;
    // setChecked does not emit clicked, so showing a type cannot come back into pickType and store
    // it.
    mBypass->setChecked(type == EffectTable::bypass);
    updateDials(type, false);
    showPicture(type);
}
