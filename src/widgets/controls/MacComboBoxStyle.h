#pragma once

#include <QProxyStyle>

/// Draws the rows of a combo box's menu as centred text, without a check mark.
class MacComboBoxStyle : public QProxyStyle {
    Q_OBJECT
public:
    /// A proxy owns its base, so this one makes a base of its own, of the application style's kind.
    MacComboBoxStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
