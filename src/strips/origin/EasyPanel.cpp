/*
 * Keeps a box of fixed proportions centred in the panel and passes on what the user changes in it.
 * Each resize fits the box first and only then calls layOutBox(), so subclasses can work from the
 * box's new size. Fonts are sized from a control's height, so a control needs its geometry before
 * fitFont().
 */
#include "EasyPanel.h"

#include "GlobalFont.h"
#include "RoundedPanel.h"
#include "Styling.h"

#include <algorithm>

namespace {
constexpr QSize smallestBox{80, 220};
constexpr int cornerRadius = 8;
} // namespace

EasyPanel::EasyPanel(QWidget* parent, const QString& name, const QColor& boxColor)
    : OriginBase(parent, name), mBox(new RoundedPanel("frame", boxColor, RoundedPanel::Corners::All, this)) {
    setMinimumSize(smallestBox);
    resize(smallestBox);
    mBox->setMinimumSize(smallestBox);
    mBox->setRadius(cornerRadius);
}

void EasyPanel::in_mWidgetListAll_attributeChanged(const QString&, const QString& attribute, const QString& value) {
    setValue(attribute, value);
    updateAttribute();
    saveAttribute(attribute);
}

QWidget* EasyPanel::box() const {
    return mBox;
}

void EasyPanel::fitFont(QWidget* control, int percent) const {
    const int filling = GlobalFont::getSuitablePixelSize(stripFont(), control->height());
    // The percentage is cut to a whole number, 15 at 50 percent giving 7, and held at 1 or more
    // because Qt needs a positive pixel size.
    Styling::setFont(control, Styling::withPixelSize(stripFont(), std::max(filling * percent / 100, 1)));
}

void EasyPanel::setAllChildFont(QWidget* widget, const QFont& font) {
    // The search is recursive, so nested widgets get the font too, but not the widget itself.
    for (QWidget* child : widget->findChildren<QWidget*>())
        Styling::setFont(child, font);
}

void EasyPanel::resizeEvent(QResizeEvent*) {
    // A panel of 200 by 220 gets a box of 80 by 220 at x = 60.
    const QSize fitted = smallestBox.scaled(size(), Qt::KeepAspectRatio);
    mBox->setGeometry({QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted});
    layOutBox();
}
