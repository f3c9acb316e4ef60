#include "HeadComboBox.h"

#include "ComboScrollBar.h"
#include "LayoutPass.h"
#include "Styling.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>

namespace {

/// The frame is always there, if unseen, so that the text does not jump when it appears.
QString styleSheetFor(int height) {
    const QString sheet = QStringLiteral(
        "QComboBox { color: rgb(216,216,216); background-color: transparent;"
        " border: %4px solid transparent; border-radius: 5px; padding-left: 2px; }"
        "QComboBox:hover, QComboBox:editable { border-color: rgb(172,172,172); }"
        "QComboBox::drop-down { border: none; width: %2px; }"
        "QComboBox::down-arrow { image: url(:/Icon/ArrowDown.png); width: %1px; height: %1px; }"
        "QComboBox QAbstractItemView { outline: 0px; color: rgb(216,216,216); background-color: #2e2e2e; }"
        "QComboBox QAbstractItemView::item { height: %3px; }"
        "QComboBox QAbstractItemView::item:hover, QComboBox QAbstractItemView::item:selected {"
        " color: rgb(216,216,216); background-color: rgb(66,66,66); }");
    // A low box cannot spare the room for a thick frame.
    const int frame = height < 36 ? 1 : 2;
    return sheet.arg(height / 2).arg(height / 2 + height / 5).arg(height).arg(frame) + comboScrollBarRules(height / 3);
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
    if (isEditable()) {
        Styling::setFont(lineEdit(), font);
        // The editor would set its text lower than the closed box does, and cut off the descenders.
        lineEdit()->setTextMargins(0, -2, 0, 0);
    }
    QComboBox::resizeEvent(event);
}

void HeadComboBox::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void HeadComboBox::report(const QString& attribute, const QString& value) {
    emit attributeChanged(objectName(), attribute, value);
}

QFont HeadComboBox::fittedFont() const {
    // Fitted to the whole height, the text would lose its descenders, and a six-figure sample rate its end.
    constexpr double textShare = 0.77;
    return Styling::withPixelSize(mFont, std::max(int(textShare * height()), 1));
}
