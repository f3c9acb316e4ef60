/*
 * Stores the inputs' solo count in the field's workspace group and announces it as an "Input_All"
 * triple, both when mSolos signals a count and after each load.
 */
#include "FieldInputS1M1.h"

FieldInputS1M1::FieldInputS1M1(QWidget* parent, const QString& name) : FieldLayer(parent, name) {
    connect(&mSolos, &SoloCounter::counted, this, [this] {
        setValue(SoloCounter::key({}), mSolos.count());
        echoSoloCount();
    });
}

FieldInputS1M1& FieldInputS1M1::modifyWidgetList(const Strips& strips) {
    mSolos.watch(strips);
    FieldLayer::modifyWidgetList(strips);
    return *this;
}

void FieldInputS1M1::loadSettings() {
    initialise();
    showStoredStrips();
    mSolos.recount({});
    echoSoloCount();
}

// Reached through initialise() only for a group without a marker, so loading an existing group
// does not reset its count here.
void FieldInputS1M1::writeDefaults() {
    setValue(SoloCounter::key({}), 0);
    FieldLayer::writeDefaults();
}

void FieldInputS1M1::echoSoloCount() {
    emit attributeChanged("Input_All", "Save_" + SoloCounter::key({}), QString::number(mSolos.count()));
}
