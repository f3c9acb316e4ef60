#pragma once

#include "SoloStrip.h"
#include "StripRig.h"

/// A StripRig that counts solos as a field does.
class SoloRig : public StripRig {
public:
    explicit SoloRig(SoloStrip* strip) : StripRig(strip), mSoloStrip(*strip) {
        strip->mSoloCount = &soloCount;
        QObject::connect(strip, &StripBase::attributeChanged, strip,
                         [this](const QString&, const QString& attribute, const QString& value) {
                             if (attribute == u"Solo")
                                 countSolo(value == u"1");
                         });
    }

    /// Adds a solo to the count, or takes one away.
    void countSolo(bool on) {
        soloCount += on ? 1 : -1;
        if (soloCount == int(on))
            mSoloStrip.handleFieldSoloStateChanged(soloCount);
    }

    int soloCount = 0;

private:
    SoloStrip& mSoloStrip;
};
