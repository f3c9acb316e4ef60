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

    /// How many of the strip's SOLOs read on in the workspace for a state of its field: a mix, or none for a field
    /// of one state. Those of the other view of a strip that has two do not count, and one that holds no flag counts
    /// as the strip will show it.
    virtual int storedSolos(const QString& mix) const = 0;

public slots:
    void in_widgetBase_soloStateChanged(const QString& objectName, bool state);
};
