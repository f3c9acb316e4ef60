#pragma once

#include "ButtonBlock.h"

/// A text row in which one of Mic1, Mic35 and MicHP is chosen.
class PushButtonGroupS1M6 : public ButtonBlock {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M6(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {100, 60}; }

protected:
    void showStates() override;
    void layOut() override;

private:
    void addRow(const QString& name, const QString& caption);
};
