#pragma once

#include "EasyFaderStrip.h"

/// The recording level on the Easy page, which mutes through its gain.
class OriginS1M7 : public EasyFaderStrip {
    Q_OBJECT

public:
    explicit OriginS1M7(QWidget* parent = nullptr, const QString& name = {})
        : EasyFaderStrip(parent, name, FaderScale::WholeToUnity) {
        nameAfterClass();
    }
};
