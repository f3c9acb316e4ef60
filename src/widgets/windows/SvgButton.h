#pragma once

#include <QPushButton>

/// A button that is nothing but a square SVG icon. With a second icon, for the checked state, it is a switch.
class SvgButton : public QPushButton {
    Q_OBJECT
public:
    SvgButton(QWidget* parent, const QString& icon, const QString& checkedIcon = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString mIcon;
    QString mCheckedIcon;
};
