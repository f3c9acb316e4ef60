#pragma once

#include "ComboJackStrip.h"

/// Input 1 of the J35. It offers no choice of source, but stores and sends one all the same.
class InputS1M7 : public ComboJackStrip {
    Q_OBJECT

public:
    explicit InputS1M7(QWidget* parent = nullptr, const QString& name = {}) : ComboJackStrip(parent, name) {
        nameAfterClass();
        selector()->hide();
    }
};
