#pragma once

#include "PopupWindow.h"
#include "StoredControl.h"

class DialS1M5;

/// The window of an input's noise reduction: a switch and one dial. Its setters store, and announce when asked to.
class DenoiseS1M1 : public PopupWindow {
    Q_OBJECT

public:
    explicit DenoiseS1M1(const QString& name = {}, QWidget* parent = nullptr);

    void setStateSwitch(bool on, bool announced);
    /// Takes the amount as the dial does: whole, from 1 to 70, and the dial's present value for what is no number.
    void setNC(double amount, bool announced);

    void loadSettings() override;

protected:
    DefaultValues defaults() const override;
    void layOutContent(const QRect& area) override;

private:
    QLabel* mHeading;
    DialS1M5* mDial;
    StoredControl mAmount;
    QLabel* mCaption;
};
