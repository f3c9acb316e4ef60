#pragma once

#include "EasyFaderStrip.h"

/// The headphone or OTG output on the Easy page.
class OriginS1M6 : public EasyFaderStrip {
    Q_OBJECT

public:
    explicit OriginS1M6(QWidget* parent = nullptr, const QString& name = {})
        : EasyFaderStrip(parent, name, FaderScale::Stepped) {
        nameAfterClass();
    }
};
