#pragma once

#include "LoopbackStrip.h"

/// A loopback pair on the Live page.
class LoopbackS1M1 : public LoopbackStrip {
    Q_OBJECT

public:
    explicit LoopbackS1M1(QWidget* parent = nullptr, const QString& name = {})
        : SourceStrip(parent, name, SourceForm::narrow, FaderScale::WholeToUnity, OnNewSource::MetersFall) {
        nameAfterClass();
    }
};
