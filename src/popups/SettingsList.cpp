/*
 * Builds settings rows of an icon, a caption and a control, and lays them out with a common text
 * size. The add functions create the control and record its row through addControlRow(); switches
 * and choices are also connected to their handler. On layout, a first pass places the children and
 * narrows the font to the tightest row in sight, and a second pass applies it. The recorded rows
 * hold plain pointers, since the widgets belong to their row widget as its children.
 */
#include "SettingsList.h"

#include "ComboBoxS1M3.h"
#include "FontFitting.h"
#include "Styling.h"
#include "SwitchButton.h"
#include "Theme.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// In heights of the row.
constexpr double switchWidth = 2;
// A row 40 high gets a button 98 wide.
constexpr double buttonWidth = 2.45;

/// Shows an icon in the one colour of all rows, since some are drawn for other uses too.
class RowIcon : public QWidget {
public:
    explicit RowIcon(const QString& path) : mPath(path) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // Tinting changes this copy alone, since a QPixmap detaches from shared data when it is
        // painted on.
        QPixmap icon = sharedSvg(mPath, size(), devicePixelRatio());
        if (icon.isNull())
            return;
        {
            // The inner block ends this painter before the pixmap is drawn below.
            QPainter tint(&icon);
            // SourceIn keeps the icon's alpha and replaces its colour, so the fill shows just
            // where the icon was drawn.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(rect(), Theme::textOff);
        }
        QPainter(this).drawPixmap(0, 0, icon);
    }

private:
    QString mPath;
};

/// The font, made smaller where the button's text would otherwise reach its ends.
QFont withButtonPadding(const QFont& font, const QPushButton* button) {
    // Half the button's height is kept free of text: 98 by 40 leaves 78.
    return shrunkToWidth(font, button->text(), button->width() - button->height() / 2);
}

QString buttonStyle(int rowWidth) {
    return QStringLiteral("QPushButton { color: white; background: rgb(94, 94, 94); border-radius: %1px; }"
                          "QPushButton:hover { background: %2; }")
        .arg(rowWidth / 100.0)
        .arg(Theme::accent.name());
}

} // namespace

QPushButton* SettingsList::addSwitch(const Heading& heading, const std::function<void(bool)>& onClicked) {
    auto* button = new SwitchButton;
    addControlRow(heading, button, Kind::Switch, switchWidth);
    // Unlike toggled, clicked is not emitted by setChecked(), so setting the switch from code
    // stays silent.
    connect(button, &QPushButton::clicked, this, onClicked);
    return button;
}

QComboBox* SettingsList::addChoice(const Heading& heading, double widthShare,
                                   const std::function<void(const QString&)>& onChosen) {
    auto* choice = new ComboBoxS1M3(nullptr, Qt::AlignRight | Qt::AlignVCenter);
    addControlRow(heading, choice, Kind::Choice, widthShare);
    // Unlike currentIndexChanged, activated is not emitted by setCurrentIndex(), so select() does
    // not reach the handler.
    connect(choice, &QComboBox::activated, this,
            [choice, onChosen](int index) { onChosen(choice->itemData(index).toString()); });
    return choice;
}

QPushButton* SettingsList::addButton(const Heading& heading, const Bilingual& text) {
    auto* button = mCaptions.add(new QPushButton, text);
    button->setAutoDefault(false);
    addControlRow(heading, button, Kind::Button, buttonWidth);
    return button;
}

void SettingsList::addControlRow(const Heading& heading, QWidget* control, Kind kind, double width) {
    // The row has to exist first, since addToRow() puts its widget into the last row.
    QLabel* caption = addRow(heading.caption);
    if (heading.firstCaption)
        caption->setText(heading.firstCaption);
    QWidget* icon = addToRow(new RowIcon(QStringLiteral(":/Icon/%1.svg").arg(heading.icon)), "icon");
    addToRow(control, kind == Kind::Choice ? "comboBox" : "button");
    mControlRows.append({icon, caption, control, kind, width});
}

void SettingsList::select(QComboBox* choice, const QString& value) {
    // findData() gives -1 for an unknown value, and the current choice then stays.
    if (const int index = choice->findData(value); index >= 0)
        choice->setCurrentIndex(index);
}

void SettingsList::layOutRows(const RowMetrics& metrics) {
    // All rows share one text size, so the tightest of them sets it.
    QFont font = metrics.font;
    // Placing comes before measuring, since narrowedToFit() reads the widths that place() has just
    // set. Hidden rows are placed as well, but do not shrink the text of the others.
    for (const Row& row : std::as_const(mControlRows)) {
        place(row, metrics);
        if (!row.caption->parentWidget()->isHidden())
            font = narrowedToFit(font, row);
    }
    for (const Row& row : std::as_const(mControlRows)) {
        Styling::setFont(row.caption, font);
        // A button's text can end up smaller than the shared size, for that button alone; it has
        // no say in the size of the others.
        if (row.kind == Kind::Choice)
            static_cast<ComboBoxS1M3*>(row.control)->setFont(font);
        else if (row.kind == Kind::Button)
            Styling::setFont(row.control, withButtonPadding(font, static_cast<QPushButton*>(row.control)));
    }
}

void SettingsList::place(const Row& row, const RowMetrics& metrics) {
    const int rowHeight = row.control->parentWidget()->height();
    if (row.kind == Kind::Choice) {
        row.control->setGeometry(
            metrics.span(metrics.width - static_cast<int>(row.width * metrics.width), metrics.width));
    } else {
        // The left edge is cut from the exact width, not from the width cut first.
        const double width = row.width * rowHeight;
        // In a row 500 wide and 45 high a button is 110.25 wide. Its left edge is 389.75, cut to
        // 389, where cutting the width first would give 390.
        row.control->setGeometry(static_cast<int>(metrics.width - width), 0, static_cast<int>(width), rowHeight);
    }
    if (row.kind == Kind::Button)
        Styling::setStyleSheet(row.control, buttonStyle(metrics.width));

    const int side = metrics.innerHeight();
    row.icon->setGeometry(metrics.span(0, side));
    // Reads the control's x, so the control must be placed before the caption. With the control at
    // 400, an icon 38 wide and a gap of 10, the caption reaches from 48 up to 390.
    row.caption->setGeometry(metrics.span(side + metrics.gap, row.control->x() - metrics.gap));
}

QFont SettingsList::narrowedToFit(const QFont& font, const Row& row) {
    QFont narrowed = shrunkToWidth(font, row.caption->text(), row.caption->width());
    if (const auto* choice = qobject_cast<QComboBox*>(row.control)) {
        // A square of the control's height is left for the arrow: 150 by 38 leaves 112 for an
        // item's text. The items count as well as the caption, so a long choice can shrink the
        // whole page's text.
        const int besideArrow = choice->width() - choice->height();
        for (int index = 0; index < choice->count(); ++index)
            narrowed = shrunkToWidth(narrowed, choice->itemText(index), besideArrow);
    }
    return narrowed;
}
