#pragma once

#include "OriginBase.h"

class RoundedPanel;

/// A panel of the Easy page: a box of fixed proportions in the middle of whatever room the field gives it.
/// It has no name band, and it sends whether or not it is ready or enabled.
class EasyPanel : public OriginBase {
    Q_OBJECT

public:
    /// Echoes a value that has just been stored and sent.
    virtual void saveAttribute(const QString& attribute) = 0;

public slots:
    /// Takes a user's change: stores it, sends it and echoes it.
    void in_mWidgetListAll_attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

protected:
    EasyPanel(QWidget* parent, const QString& name, const QColor& boxColor);

    /// The parent of the panel's controls.
    QWidget* box() const;

    /// Places the controls in the box, which has its new size by now.
    virtual void layOutBox() = 0;

    /// Gives a control the panel's font, at a percentage of the pixel size that fills the control's height.
    void fitFont(QWidget* control, int percent) const;

    static void setAllChildFont(QWidget* widget, const QFont& font);

    void applyFont(const QFont& font) override { setAllChildFont(this, font); }
    void resizeEvent(QResizeEvent* event) override;

private:
    RoundedPanel* mBox;
};
