#pragma once

#include "LinkableStrip.h"
#include "LoopbackStrip.h"

/// A loopback pair on the Pro pages, whose sides can be set apart.
class LoopbackS1M2 : public LinkableStrip<LoopbackBase> {
    Q_OBJECT

public:
    explicit LoopbackS1M2(QWidget* parent = nullptr, const QString& name = {})
        : LinkableStrip(parent, name, FaderScale::WholeWithBoost) {
        nameAfterClass();
    }
};
