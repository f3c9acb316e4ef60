#pragma once

#include "OutputStrip.h"

/// The headphone or OTG output on the Live page.
class OutputS1M1 : public OutputStrip {
    Q_OBJECT

public:
    explicit OutputS1M1(QWidget* parent = nullptr, const QString& name = {})
        : SourceStrip(parent, name, SourceForm::narrow, FaderScale::Stepped, OnNewSource::MetersRunOn) {
        nameAfterClass();
    }
};
