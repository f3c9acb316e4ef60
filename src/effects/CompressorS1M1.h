/*
 * Only hands DynamicsWindow its fixed texts and background picture; everything else is left to
 * that base.
 */
#pragma once

#include "DynamicsWindow.h"

/// The window of a compressor.
class CompressorS1M1 : public DynamicsWindow {
    Q_OBJECT

public:
    explicit CompressorS1M1(const QString& name = {}, QWidget* parent = nullptr)
        : DynamicsWindow({"CompressorS1M1", ":/Icon/CompressorBackground.svg", {"COMP", "压缩器"}}, name, parent) {}
};
