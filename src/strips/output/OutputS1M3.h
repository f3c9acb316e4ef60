#pragma once

#include "OutputStrip.h"

/// The OTG output on the Pro pages.
class OutputS1M3 : public OutputStrip {
    Q_OBJECT

public:
    explicit OutputS1M3(QWidget* parent = nullptr, const QString& name = {})
        : SourceStrip(parent, name, SourceForm::wide, FaderScale::Stepped, OnNewSource::MetersRunOn) {
        nameAfterClass();
    }
};
