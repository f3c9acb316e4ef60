/*
 * Forwards solo changes as attribute triples, and replays them when the strip is hidden or shown.
 */
#include "SoloStrip.h"

SoloStrip::SoloStrip(QWidget* parent, const QString& name) : Solo(parent, name) {
    connect(this, &Solo::soloStateChanged, this, &SoloStrip::in_widgetBase_soloStateChanged);
}

SoloStrip& SoloStrip::setWidgetEnableWithUpdate(bool enable) {
    // Without this test, a repeated call would announce the same solos twice.
    if (enable != isWidgetEnable()) {
        // One triple goes out per lit solo: unlinked with both sides on gives two, linked at most
        // one.
        const int solos = getLinkState() ? int(getSoloState()) : int(getSoloStateLeft()) + int(getSoloStateRight());
        for (int i = 0; i < solos; ++i)
            in_widgetBase_soloStateChanged(objectName(), enable);
    }
    Solo::setWidgetEnableWithUpdate(enable);
    return *this;
}

SoloStrip& SoloStrip::handleFieldSoloStateChanged(int count) {
    doGlobalSoloChanged(count);
    return *this;
}

void SoloStrip::in_widgetBase_soloStateChanged(const QString& objectName, bool state) {
    emit attributeChanged(objectName, QStringLiteral("Solo"), flagText(state));
}
