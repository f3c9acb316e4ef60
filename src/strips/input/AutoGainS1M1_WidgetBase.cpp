/*
 * Turns a page's tables of labels and buttons into child widgets and keeps each widget beside its
 * design. Nothing is placed at construction: each resize recomputes positions, sizes and fonts
 * from the stored fractions. Subclasses reach a text by its row in the table, and a click leaves
 * through attributeChanged() with the page's object name.
 */
#include "AutoGainS1M1_WidgetBase.h"

#include "DialogButton.h"
#include "GlobalFont.h"
#include "PlainLabel.h"
#include "Styling.h"

#include <QLabel>

#include <algorithm>

namespace {

constexpr QColor proceedColor{1, 150, 65};
constexpr QColor plainColor{48, 48, 48};

constexpr double circleHeight = 0.4;
constexpr double labelWidth = 0.8;
constexpr QSizeF buttonSize{0.35, 0.12};
constexpr double buttonFontShare = 0.8;

// Reads the widget's height, so it has to run after place(). A label 60 high with 3 lines gets the
// largest font for 20 pixels a line, scaled by share.
void fitFont(QWidget* widget, int lines, double share) {
    const int largest = GlobalFont::getSuitablePixelSize(widget->font(), widget->height() / lines);
    Styling::setFont(widget, Styling::withPixelSize(widget->font(), int(largest * share)));
}

} // namespace

AutoGainS1M1_WidgetBase::AutoGainS1M1_WidgetBase(CircleS1M1::Status status, const QList<Label>& labels,
                                                 const QList<Button>& buttons, QWidget* parent)
    : QWidget(parent), mCircle(new CircleS1M1(this)) {
    mCircle->setStatus(status);
    for (const Label& label : labels)
        addLabel(label);
    for (const Button& button : buttons)
        addButton(button);
}

void AutoGainS1M1_WidgetBase::setCircleText(const QString& text) {
    mCircle->setValue(float(text.toInt()));
}

// Rows count from 0 in the order of the constructor's table, and at() requires that the row
// exists.
void AutoGainS1M1_WidgetBase::setLabelText(int index, const QString& text) {
    mLabels.at(index).first->setText(text);
}

void AutoGainS1M1_WidgetBase::setButtonText(int index, const QString& text) {
    mButtons.at(index).first->setText(text);
}

void AutoGainS1M1_WidgetBase::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateControlsGeometry();
}

void AutoGainS1M1_WidgetBase::addLabel(const Label& design) {
    auto* label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    setTextColor(label, Qt::white);
    mLabels.append({label, design});
}

void AutoGainS1M1_WidgetBase::addButton(const Button& design) {
    // The click handler outlives the table that design refers to, so it captures this copy.
    const QString action = design.action;
    auto* button = new DialogButton(this, design.proceeds ? proceedColor : plainColor);
    button->setObjectName("button" + action);
    // setGeometry() does not go below this: a page 100 high allots the button 12 pixels, but the
    // default minimum keeps it at 20.
    button->setMinimumHeight(design.minimumHeight);
    connect(button, &QPushButton::clicked, this,
            [this, action] { emit attributeChanged(objectName(), action, action); });
    mButtons.append({button, design});
}

void AutoGainS1M1_WidgetBase::updateControlsGeometry() {
    // The width limits the circle too, so it fits a narrow page. A page of 300 by 200 gives a side
    // of 80 at x 110.
    const int side = std::min(width(), int(circleHeight * height()));
    mCircle->setGeometry((width() - side) / 2, 0, side, side);

    for (const auto& [label, design] : std::as_const(mLabels)) {
        place(label, std::nullopt, design.top, {labelWidth, design.height});
        fitFont(label, design.lines, design.fontShare);
    }
    for (const auto& [button, design] : std::as_const(mButtons)) {
        place(button, design.left, design.top, buttonSize);
        fitFont(button, 1, buttonFontShare);
    }
}

void AutoGainS1M1_WidgetBase::place(QWidget* child, std::optional<double> left, double top, QSizeF share) {
    const int childWidth = int(share.width() * width());
    const int x = left ? int(*left * width()) : (width() - childWidth) / 2;
    child->setGeometry(x, int(top * height()), childWidth, int(share.height() * height()));
}
