#include "HeadComboBox.h"

#include "ComboScrollBar.h"
#include "GlobalFont.h"
#include "LayoutPass.h"
#include "Styling.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QWheelEvent>

namespace {

/// The frame is always there, if unseen, so that the text does not jump when it appears.
QString styleSheetFor(int height) {
    const QString sheet = QStringLiteral(
        "QComboBox { color: rgb(216,216,216); background-color: transparent;"
        " border: 2px solid transparent; border-radius: 5px; padding-left: 2px; }"
        "QComboBox:hover, QComboBox:editable { border-color: rgb(172,172,172); }"
        "QComboBox::drop-down { border: none; width: %2px; }"
        "QComboBox::down-arrow { image: url(:/Icon/ArrowDown.png); width: %1px; height: %1px; }"
        "QComboBox QAbstractItemView { outline: 0px; color: rgb(216,216,216); background-color: #2e2e2e; }"
        "QComboBox QAbstractItemView::item { height: %3px; }"
        "QComboBox QAbstractItemView::item:hover, QComboBox QAbstractItemView::item:selected {"
        " color: rgb(216,216,216); background-color: rgb(66,66,66); }");
    return sheet.arg(height / 2).arg(height / 2 + height / 3).arg(height) + comboScrollBarRules(height / 3);
}

} // namespace

HeadComboBox::HeadComboBox(const QString& furtherRules, QWidget* parent)
    : QComboBox(parent), mFurtherRules(furtherRules) {}

HeadComboBox& HeadComboBox::setName(const QString& name) {
    setObjectName(name);
    return *this;
}

HeadComboBox& HeadComboBox::setFont(const QFont& font) {
    mFont = font;
    requestLayoutPass(this);
    return *this;
}

void HeadComboBox::showPopup() {
    QComboBox::showPopup();
    setAttribute(Qt::WA_UnderMouse);
}

void HeadComboBox::hidePopup() {
    QComboBox::hidePopup();
    setAttribute(Qt::WA_UnderMouse, false);
    update();
}

void HeadComboBox::resizeEvent(QResizeEvent* event) {
    Styling::setStyleSheet(this, styleSheetFor(height()) + mFurtherRules);
    const QFont font = fittedFont();
    Styling::setFont(this, font);
    Styling::setFont(view(), font);
    if (isEditable())
        Styling::setFont(lineEdit(), font);
    QComboBox::resizeEvent(event);
}

void HeadComboBox::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void HeadComboBox::report(const QString& attribute, const QString& value) {
    emit attributeChanged(objectName(), attribute, value);
}

QFont HeadComboBox::fittedFont() const {
    // Fitted to the whole height, the text would lose its descenders to the frame.
    constexpr int frame = 2;
    const int textHeight = (height() - 2 * frame) * 9 / 10;
    return Styling::withPointSize(mFont, GlobalFont::getSuitablePointSize(mFont, textHeight));
}
