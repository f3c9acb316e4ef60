#include "MenuS1M1.h"

#include "Blending.h"
#include "GlobalFont.h"
#include "Styling.h"
#include "Theme.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>

namespace {

constexpr int smallestRow = 20;
constexpr int smallestHeight = 50;
constexpr qreal separatorShare = 0.015;
constexpr qreal separatorWidthShare = 0.8;
constexpr qreal textWidthShare = 0.92;
constexpr qreal titleFontRatio = 0.62;
constexpr qreal cornerShare = 0.07;
constexpr int dropDownGap = 10;

constexpr char dropDownStyle[] =
    "QMenu { background: #2E2E2E; border: 1px solid #464646; border-radius: 6px; padding: 3px }";
constexpr qreal dropDownRadius = 6;
constexpr QColor dropDownGround{0x2E, 0x2E, 0x2E};

/// A row of the panel or of a drop-down: text alone, green while checked.
class Row : public QToolButton {
public:
    Row(QWidget* parent, const QString& text, const QString& name, int textFlags)
        : QToolButton(parent), mTextFlags(textFlags) {
        setText(text);
        setObjectName(name);
        setMinimumHeight(smallestRow);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const bool keyboardFocus = hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
        const bool pointedAt = isEnabled() && (underMouse() || keyboardFocus);
        QPainter painter(this);
        if (pointedAt || isDown()) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, isDown() ? 30 : 14));
            painter.drawRoundedRect(rect().adjusted(2, 1, -2, -1), 4, 4);
        }
        const QColor unchecked = !isEnabled() ? Theme::textOff.darker() : pointedAt ? Theme::textOn : Theme::textOff;
        painter.setPen(isChecked() || isDown() ? Theme::accent : unchecked);
        painter.drawText(rect(), mTextFlags, text());
    }

private:
    int mTextFlags;
};

/// A share of the size that fills the widget's height, unless the text would then be too wide.
int textSize(const QFont& font, const QString& text, QSize room, qreal ratio) {
    const int byHeight = static_cast<int>(ratio * GlobalFont::getSuitablePixelSize(font, room.height()));
    const QRect line(0, 0, qRound(textWidthShare * room.width()), room.height());
    return std::max(std::min(byHeight, GlobalFont::getSuitablePixelSize(font, text, line)), 1);
}

} // namespace

MenuS1M1::MenuS1M1(QWidget* parent, const QString& title)
    : QWidget(parent), mTitle(new QLabel(title, this)), mGroup(new QButtonGroup(this)) {
    setMinimumHeight(smallestHeight);
    mTitle->setAlignment(Qt::AlignCenter);
    mTitle->setMinimumHeight(smallestRow);
    mTitle->setStyleSheet("background: transparent; color: " + Theme::textOn.name());
    mGroup->setExclusive(false);
}

void MenuS1M1::addButton(const ButtonData& data, const QList<ButtonAction>& actions) {
    auto* button = new Row(this, data.text, data.name, Qt::AlignCenter);
    button->setCheckable(data.checkable);
    mGroup->addButton(button);
    connect(button, &QToolButton::clicked, this, [this, button, actions](bool checked) {
        if (!actions.isEmpty())
            openDropDown(button, actions);
        else
            emit attributeChanged(objectName(), button->objectName(),
                                  checked || !button->isCheckable() ? "true" : "false");
    });
    button->show();
    layOut();
}

void MenuS1M1::openDropDown(QAbstractButton* button, const QList<ButtonAction>& actions) {
    const QString buttonName = button->objectName();
    auto* menu = new QMenu(this);
    menu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    Blending::followAsRounded(menu, dropDownGround, dropDownRadius);
    menu->setAttribute(Qt::WA_NoMouseReplay); // a second click on the button only closes it
    menu->setStyleSheet(dropDownStyle);

    for (const ButtonAction& entry : actions) {
        auto* row = new Row(nullptr, entry.text, entry.name, Qt::AlignCenter | Qt::TextWordWrap);
        row->setFixedSize(button->size());
        auto* action = new QWidgetAction(menu);
        action->setText(entry.text);
        action->setDefaultWidget(row);
        action->setEnabled(entry.enabled);
        menu->addAction(action);
        row->setFont(button->font());
        connect(row, &QToolButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::triggered, this, [this, menu, buttonName, name = entry.name] {
            menu->close();
            emit attributeChanged(objectName(), buttonName, name);
        });
    }
    connect(menu, &QMenu::aboutToHide, this, [this, menu, buttonName] {
        setButtonChecked(buttonName, false);
        menu->deleteLater();
    });

    const int left = mDropDownSide == Right ? button->width() + dropDownGap : -dropDownGap - menu->sizeHint().width();
    menu->popup(button->mapToGlobal(QPoint(left, 0)));
}

QAbstractButton* MenuS1M1::buttonNamed(const QString& name) const {
    const QList<QAbstractButton*> buttons = mGroup->buttons();
    const auto found =
        std::find_if(buttons.begin(), buttons.end(), [&name](auto* button) { return button->objectName() == name; });
    return found == buttons.end() ? nullptr : *found;
}

void MenuS1M1::setTitle(const QString& title) {
    mTitle->setText(title);
    layOut();
}

void MenuS1M1::setButtonText(const QString& name, const QString& text) {
    if (QAbstractButton* button = buttonNamed(name)) {
        button->setText(text);
        layOut();
    }
}

void MenuS1M1::setButtonChecked(const QString& name, bool checked) {
    QAbstractButton* button = buttonNamed(name);
    if (!button)
        return;
    // An exclusive group refuses to uncheck its checked button.
    const bool exclusive = mGroup->exclusive();
    mGroup->setExclusive(exclusive && checked);
    button->setChecked(checked);
    mGroup->setExclusive(exclusive);
}

void MenuS1M1::setButtonExlusive(bool exclusive) {
    mGroup->setExclusive(exclusive);
}

void MenuS1M1::setStretchFactor(int title, int buttons) {
    mTitlePercent = title;
    mButtonsPercent = buttons;
    layOut();
}

void MenuS1M1::setButtonFontSizeRatio(double ratio) {
    mFontRatio = ratio;
    layOut();
}

void MenuS1M1::resizeEvent(QResizeEvent*) {
    layOut();
}

void MenuS1M1::showEvent(QShowEvent*) {
    layOut();
}

qreal MenuS1M1::separatorHeight() const {
    return separatorShare * height();
}

void MenuS1M1::layOut() {
    if (!isVisible())
        return;
    mTitle->setGeometry(0, 0, width(), height() * mTitlePercent / 100);

    const QList<QAbstractButton*> buttons = mGroup->buttons();
    const qreal area = std::min(height() * mButtonsPercent / 100, height() - mTitle->height());
    qreal top = mTitle->height();
    for (QAbstractButton* button : buttons) {
        const qreal pitch = (area + separatorHeight()) / buttons.size();
        button->setGeometry(0, qRound(top), width(), static_cast<int>(pitch - separatorHeight()));
        top += pitch;
    }
    fitTexts();
    update();
}

void MenuS1M1::fitTexts() {
    const int titleSize = textSize(font(), mTitle->text(), mTitle->size(), titleFontRatio);
    Styling::setFont(mTitle, Styling::withPixelSize(font(), titleSize));

    const QList<QAbstractButton*> buttons = mGroup->buttons();
    int size = height();
    for (const QAbstractButton* button : buttons)
        size = std::min(size, textSize(font(), button->text(), button->size(), mFontRatio));
    for (QAbstractButton* button : buttons)
        Styling::setFont(button, Styling::withPixelSize(font(), size));
}

void MenuS1M1::paintEvent(QPaintEvent*) {
    const qreal radius = cornerShare * width();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto fillPanel = [&](const QRect& part, const QColor& colour) {
        painter.setClipRect(part);
        painter.setBrush(colour);
        painter.drawRoundedRect(rect(), radius, radius);
    };
    fillPanel(mTitle->geometry(), Theme::nameBar);
    fillPanel(rect().adjusted(0, mTitle->height(), 0, 0), Theme::strip);

    const int lineWidth = qRound(separatorWidthShare * width());
    const QList<QAbstractButton*> buttons = mGroup->buttons();
    for (qsizetype below = 1; below < buttons.size(); ++below) {
        const int y = buttons[below]->y() - qRound(separatorHeight() / 2) - 1;
        painter.fillRect((width() - lineWidth) / 2, y, lineWidth, 1, Theme::nameBar);
    }
}
