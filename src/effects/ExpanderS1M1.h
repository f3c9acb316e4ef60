#pragma once

#include "DynamicsWindow.h"

/// The window of an input's expander. It has the compressor's controls and draws the compressor's curve.
class ExpanderS1M1 : public DynamicsWindow {
    Q_OBJECT

public:
    explicit ExpanderS1M1(const QString& name = {}, QWidget* parent = nullptr)
        : DynamicsWindow({"ExpanderS1M1", ":/Icon/ExpanderBackground.svg", {"EXP", "EXP"}}, name, parent) {}
};
