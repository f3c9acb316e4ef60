#pragma once

#include "Solo.h"

/// The base of input and mixer strips: it tells its field of every solo with a "Solo" triple, which the field counts.
class SoloStrip : public Solo {
    Q_OBJECT

public:
    explicit SoloStrip(QWidget* parent = nullptr, const QString& name = {});

    /// A strip takes its solos out of the field's count when it is hidden, and puts them back when it returns.
    SoloStrip& setWidgetEnableWithUpdate(bool enable) override;

    SoloStrip& handleFieldSoloStateChanged(int count);

public slots:
    void in_widgetBase_soloStateChanged(const QString& objectName, bool state);
};
