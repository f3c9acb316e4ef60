#include "ComboBoxS1M3.h"

#include "Blending.h"
#include "ComboScrollBar.h"
#include "LayoutPass.h"
#include "RightAlignDelegate.h"
#include "Styling.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QWheelEvent>

namespace {

/// As the list's style sheet rounds it.
constexpr qreal listRadius = 5;
/// As the list's style sheet fills it.
constexpr QColor listGround{0x2E, 0x2E, 0x2E};

} // namespace

ComboBoxS1M3::ComboBoxS1M3(QWidget* parent, Qt::Alignment alignment) : QComboBox(parent) {
    setItemDelegate(new RightAlignDelegate(this));

    // Only an editor can align a combo box's text. This one does nothing else.
    setEditable(true);
    setCompleter(nullptr);
    lineEdit()->setReadOnly(true);
    lineEdit()->setEnabled(false);
    lineEdit()->setStyleSheet("background: transparent; border: none; color: white;");
    lineEdit()->setAlignment(alignment);
    lineEdit()->installEventFilter(this);

    mPopupContainer = view()->parentWidget();
    mPopupContainer->installEventFilter(this);
    // The list's style sheet rounds it; an opaque window would show black where the corners are left out.
    mPopupContainer->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    Blending::followAsRounded(mPopupContainer, listGround, listRadius);
}

ComboBoxS1M3& ComboBoxS1M3::setFont(const QFont& font) {
    Styling::setFont(this, font);
    Styling::setFont(lineEdit(), font);
    Styling::setFont(view(), font);
    return *this;
}

ComboBoxS1M3& ComboBoxS1M3::setIndicatorWHRatio(double ratio) {
    mIndicatorRatio = ratio;
    requestLayoutPass(this);
    return *this;
}

ComboBoxS1M3& ComboBoxS1M3::setColor(const QColor& color) {
    mColor = color;
    return *this;
}

bool ComboBoxS1M3::event(QEvent* event) {
    const bool handled = QComboBox::event(event);
    // Clicks end here. Qt::WA_NoMousePropagation would also keep the wheel from the page around the box.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        event->accept();
        return true;
    default:
        return handled;
    }
}

bool ComboBoxS1M3::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == mPopupContainer) {
        // The release of the opening click must not close the list, nor a closing click open it again.
        if (event->type() == QEvent::MouseButtonRelease)
            return true;
        if (press)
            mPopupContainer->setAttribute(Qt::WA_NoMouseReplay);
    } else if (press && watched == lineEdit() && isEnabled()) {
        showPopup();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

// The shown text is no one's to edit, so a focus that comes by the Tab key, as it does to a dialog shown again, selects
// none of it.
void ComboBoxS1M3::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    lineEdit()->deselect();
}

void ComboBoxS1M3::mousePressEvent(QMouseEvent* /*event*/) {
    showPopup();
}

void ComboBoxS1M3::resizeEvent(QResizeEvent* event) {
    const QString sheet =
        QStringLiteral("QComboBox { border: none; background-color: transparent; color: %2; }"
                       "QComboBox::drop-down { border: none; subcontrol-origin: padding; subcontrol-position: top "
                       "right; width: %1px; }"
                       "QComboBox::down-arrow { image: url(:/Icon/down.svg); width: %1px; height: %1px; }"
                       "QComboBox QAbstractItemView { background-color: #2e2e2e; color: %2; border: 1px solid #555;"
                       " border-radius: 5px; selection-background-color: rgb(66,66,66); outline: 0; }");
    const double arrowSide = height() * mIndicatorRatio;
    Styling::setStyleSheet(this, sheet.arg(arrowSide).arg(mColor.name()) + comboScrollBarRules(arrowSide / 3));
    // A centred text leaves as much free on its left as the arrow takes on its right.
    const int indent = lineEdit()->alignment().testFlag(Qt::AlignHCenter) ? int(arrowSide) : 0;
    // A fitted line is taller than the box and sits low, so it is lifted to save its descenders.
    lineEdit()->setTextMargins(indent - 2, -height() / 8, -2, 0);
    QComboBox::resizeEvent(event);
}

void ComboBoxS1M3::wheelEvent(QWheelEvent* event) {
    event->ignore();
}
