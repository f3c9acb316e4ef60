/*
 * Gives strips their shared state, their storage and their outgoing triples. A value to be stored
 * passes through save(), which writes it and, with the emit-action flag, echoes it as text; a
 * value from the device passes through adopt(), which first records it as sent.
 * announceIfChanged() consults the same record, so that only differing texts leave the strip.
 */
#include "StripBase.h"

#include "LayoutPass.h"

namespace {

// Texts are what the record of sent values compares, so a strip has to announce a value in the
// same spelling as here, or an adopted value would go back to the device.
QString attributeText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return flagText(value.toBool());
    case QMetaType::Float:
    case QMetaType::Double:
        return numberText(value.toDouble());
    default:
        return value.toString();
    }
}

} // namespace

StripBase::StripBase(QWidget* parent, const QString& name)
    : QWidget(parent), WorkspaceObserver(name), AppSettingsObserver(name) {
    setObjectName(name);
}

StripBase& StripBase::setName(const QString& name) {
    setObjectName(name);
    setGroupName(name);
    setObserverName(name);
    return *this;
}

StripBase& StripBase::setFont(const QFont& font) {
    mFont = font;
    applyFont(font);
    layOutAgain();
    return *this;
}

StripBase& StripBase::setChannelName(const QString& name) {
    mChannelName = name;
    return *this;
}

StripBase& StripBase::setWidgetEnable(bool enable) {
    mWidgetEnable = enable;
    return *this;
}

StripBase& StripBase::setWidgetMovable(bool movable) {
    mWidgetMovable = movable;
    return *this;
}

StripBase& StripBase::setWidgetReady(bool ready) {
    mWidgetReady = ready;
    return *this;
}

StripBase& StripBase::setWidgetEmitAction(bool emitAction) {
    mWidgetEmitAction = emitAction;
    return *this;
}

// The flag is set before updateAttribute() runs, so that an override which reads isWidgetEnable()
// sees the new state.
StripBase& StripBase::setWidgetEnableWithUpdate(bool enable) {
    mWidgetEnable = enable;
    echo(enableKey(), flagText(enable));
    updateAttribute();
    return *this;
}

void StripBase::announce(const QString& attribute, const QString& text) {
    emit attributeChanged(objectName(), attribute, text);
}

void StripBase::announceIfChanged(const QString& attribute, const QString& text) {
    if (mLastSent.record(attribute, text))
        announce(attribute, text);
}

void StripBase::save(QAnyStringView key, const QVariant& value) {
    setValue(key, value);
    if (mWidgetEmitAction)
        echo(key.toString(), attributeText(value));
}

void StripBase::adopt(const QString& key, const QVariant& value) {
    mLastSent.record(key, attributeText(value));
    save(key, value);
}

bool StripBase::initialiseStrip(const StoredKeys& keys) {
    // A group that already has its marker is left untouched, so initial values never overwrite
    // what the user has stored.
    if (!initialiseGroup({{QStringLiteral("ChannelName"), mChannelName}}))
        return false;
    for (const auto& [key, initial] : keys)
        setValue(key, initial);
    return true;
}

void StripBase::echo(const QString& key, const QString& text) {
    if (mWidgetEmitAction)
        announce("Save_" + key, text);
}

void StripBase::echoStored(const StoredKeys& keys) {
    if (!mWidgetEmitAction)
        return;
    // What the file holds no value for is not echoed: its mirrors keep what they show, as the strip does.
    for (const auto& [key, initial] : keys) {
        // The type of the initial value decides the reading: with an initial false, a stored "1"
        // is echoed as a flag, not as the text "1".
        if (initial.typeId() != QMetaType::Bool) {
            if (const std::optional<QString> text = storedText(key).read())
                echo(key, *text);
        } else if (const std::optional<bool> on = storedFlag(key).read()) {
            echo(key, flagText(*on));
        }
    }
}

void StripBase::echoGroup(const StoredKeys& keys) {
    // Without an initial value the variant is invalid and hence no Bool, so the name is echoed as
    // text.
    echoStored({{QStringLiteral("ChannelName")}});
    echo(enableKey(), flagText(mWidgetEnable));
    echoStored(keys);
}

void StripBase::layOutAgain() {
    requestLayoutPass(this);
}
