/*
 * Counts solos from the strips' stored flags, then moves the count by one with each Solo report.
 * The watched strips share the count by address.
 */
#include "SoloCounter.h"

#include "SoloStrip.h"

void SoloCounter::recount(const QString& mix) {
    mCount = 0;
    for (const SoloStrip* strip : std::as_const(mStrips)) {
        if (strip && strip->isWidgetEnable())
            mCount += strip->storedSolos(mix);
    }
}

void SoloCounter::add(SoloStrip* strip) {
    mStrips.append(strip);
    strip->mSoloCount = &mCount;
    // A strip that is watched again must not be connected twice, or each of its solos would count
    // double.
    connect(strip, &StripBase::attributeChanged, this, &SoloCounter::in_widgetList_attributeChanged,
            Qt::UniqueConnection);
}

void SoloCounter::in_widgetList_attributeChanged(const QString& /*objectName*/, const QString& attribute,
                                                 const QString& value) {
    if (attribute != u"Solo")
        return;

    const bool began = value.toInt() != 0;
    mCount += began ? 1 : -1;
    // True only for the steps from 0 to 1 and from 1 to 0; 1 to 2 and 2 to 1 leave the strips
    // untold.
    if (mCount == (began ? 1 : 0)) {
        for (SoloStrip* strip : std::as_const(mStrips)) {
            if (strip)
                strip->handleFieldSoloStateChanged(mCount);
        }
    }
    emit counted();
}
