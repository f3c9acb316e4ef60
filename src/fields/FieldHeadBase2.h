#pragma once

#include "HeadBar.h"

/// The reduced head bar, of which only the logo shows.
class FieldHeadBase2 : public HeadBar {
    Q_OBJECT

public:
    explicit FieldHeadBase2(QWidget* parent = nullptr) : HeadBar(Shows::LogoOnly, parent) {}
};
