#include "SoloCounter.h"

#include "SoloStrip.h"

#include <limits>

int SoloCounter::stored(const WorkspaceObserver& field, const QString& prefix) {
    // Whatever the file says, there is room left to count in.
    constexpr int limit = std::numeric_limits<int>::max() / 2;
    return field.storedInt(key(prefix), -limit, limit);
}

void SoloCounter::add(SoloStrip* strip) {
    mStrips.append(strip);
    strip->mSoloCount = &mCount;
    connect(strip, &StripBase::attributeChanged, this, &SoloCounter::in_widgetList_attributeChanged,
            Qt::UniqueConnection);
}

void SoloCounter::in_widgetList_attributeChanged(const QString& /*objectName*/, const QString& attribute,
                                                 const QString& value) {
    if (attribute != u"Solo")
        return;

    const bool began = value.toInt() != 0;
    mCount += began ? 1 : -1;
    if (mCount == (began ? 1 : 0)) {
        for (SoloStrip* strip : std::as_const(mStrips)) {
            if (strip)
                strip->handleFieldSoloStateChanged(mCount);
        }
    }
    emit counted();
}
