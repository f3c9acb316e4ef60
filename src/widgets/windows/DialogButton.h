#pragma once

#include "Theme.h"

#include <QPushButton>

/// A flat, rounded text button: grey, or in the colour of what it is about to do.
class DialogButton : public QPushButton {
    Q_OBJECT
public:
    explicit DialogButton(QWidget* parent, const QColor& fill = Theme::buttonOff);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mFill;
};
