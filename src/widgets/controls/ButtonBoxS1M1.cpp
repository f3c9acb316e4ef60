/*
 * Shows a plus button that unfolds into a centred list of names still on offer. Choosing a name
 * withdraws it from the list and emits attributeChanged; setButtonVisible offers it again. The
 * offered flag of an entry says whether it may appear, and setOpen combines it with the open state
 * to show the buttons. The list folds back once the pointer has been away for the delay.
 * modifyButtonList has to come before the calls that offer names, since those only look through
 * existing entries.
 */
#include "ButtonBoxS1M1.h"

#include "FontFitting.h"
#include "GlobalFont.h"
#include "LayoutPass.h"
#include "Styling.h"
#include "Theme.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace {
constexpr int foldDelayMs = 1000;
constexpr int cornerRadius = 8;
} // namespace

ButtonBoxS1M1::ButtonBoxS1M1(QWidget* parent) : QWidget(parent) {
    setObjectName("ButtonBoxS1M1");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(60, 220);
    resize(minimumSize());
    setStyleSheet("QPushButton { color: rgb(161, 161, 161); background-color: transparent; border: none; }"
                  "QPushButton:hover { color: rgb(67, 207, 124); }"
                  "QPushButton#buttonAddition:hover { color: rgb(255, 255, 255); }");

    mButtonAddition.setObjectName("buttonAddition");
    mButtonAddition.setFocusPolicy(Qt::NoFocus);
    mTimer.setSingleShot(true);
    mTimer.setInterval(foldDelayMs);
    connect(&mButtonAddition, &QPushButton::clicked, this, &ButtonBoxS1M1::in_mButtonAddition_clicked);
    connect(&mTimer, &QTimer::timeout, this, &ButtonBoxS1M1::in_mTimer_timeout);
}

ButtonBoxS1M1& ButtonBoxS1M1::modifyButtonList(const QStringList& names) {
    // The list is emptied before the buttons are deleted, so mEntries never holds a dangling
    // pointer.
    for (const Entry& entry : std::exchange(mEntries, {}))
        delete entry.button;
    mLongestName.clear();
    for (const QString& name : names) {
        auto* button = new QPushButton(name, this);
        button->setObjectName(name);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, button] { in_mButtonListAll_clicked(button); });
        mEntries.append({button});
        // The longest of all names is kept so that one font size can serve the whole list.
        mLongestName = GlobalFont::getLongerInPointSize(mLongestName, name);
    }
    return *this;
}

// Replaces the whole offer, whereas setButtonVisible adds to it. Names without a button are
// ignored. A newly offered button is not shown here but when the list is next opened.
ButtonBoxS1M1& ButtonBoxS1M1::setVisibleList(const QStringList& names) {
    for (Entry& entry : mEntries) {
        entry.offered = names.contains(entry.button->objectName());
        if (!entry.offered)
            entry.button->hide();
    }
    requestLayoutPass(this);
    return *this;
}

ButtonBoxS1M1& ButtonBoxS1M1::setButtonVisible(const QString& name) {
    // The |= leaves entries that are already offered as they are.
    for (Entry& entry : mEntries)
        entry.offered |= entry.button->objectName() == name;
    requestLayoutPass(this);
    return *this;
}

int ButtonBoxS1M1::offeredCount() const {
    return int(std::count_if(mEntries.begin(), mEntries.end(), [](const Entry& entry) { return entry.offered; }));
}

ButtonBoxS1M1& ButtonBoxS1M1::setButtonWeight(int width, int height) {
    mWidthWeight = width;
    mHeightWeight = height;
    requestLayoutPass(this);
    return *this;
}

ButtonBoxS1M1& ButtonBoxS1M1::setFont(const QFont& font) {
    mFont = font;
    requestLayoutPass(this);
    return *this;
}

void ButtonBoxS1M1::enterEvent(QEnterEvent* /*event*/) {
    // Coming back before the delay is over keeps the list open.
    mTimer.stop();
}

void ButtonBoxS1M1::leaveEvent(QEvent* /*event*/) {
    // A hidden plus button is the sign that the list is open; there is no separate flag, so
    // nothing else should hide it.
    if (mButtonAddition.isHidden())
        mTimer.start();
}

void ButtonBoxS1M1::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::strip);
    painter.drawRoundedRect(rect(), cornerRadius, cornerRadius);
}

void ButtonBoxS1M1::resizeEvent(QResizeEvent* /*event*/) {
    mButtonAddition.setGeometry(rect());
    Styling::setFont(&mButtonAddition,
                     Styling::withPointSize(mFont, GlobalFont::getSuitablePointSize(mFont, "+", width() / 4)));

    // The first weight is a percentage of the box's width, the second a percentage of the button's
    // width. A box of 200 by 220 with weights 80 and 25 has buttons of 160 by 40 with gaps of 5;
    // three of them take 3 * 45 - 5 = 130, so the list starts at y = 45.
    const int buttonWidth = int(float(width() / 100.0) * mWidthWeight);
    const int buttonHeight = int(buttonWidth / 100.0 * mHeightWeight);
    const int gap = buttonHeight / 8;
    const int listHeight = offeredCount() * (buttonHeight + gap) - gap;
    QRect place((width() - buttonWidth) / 2, (height() - listHeight) / 2, buttonWidth, buttonHeight);
    // Fitted to the longest name even if that one is not offered, so the text size does not jump
    // as names come and go.
    const QFont font = fontWithinWidth(mFont, mLongestName, place);
    for (const Entry& entry : std::as_const(mEntries)) {
        // Only offered entries move the place on, so a withdrawn name leaves no hole.
        if (entry.offered) {
            entry.button->setGeometry(place);
            Styling::setFont(entry.button, font);
            place.translate(0, buttonHeight + gap);
        }
    }
}

void ButtonBoxS1M1::in_mButtonAddition_clicked() {
    // With nothing on offer the plus button stays, as opening would leave the box empty.
    if (offeredCount() > 0)
        setOpen(true);
}

void ButtonBoxS1M1::in_mTimer_timeout() {
    setOpen(false);
}

void ButtonBoxS1M1::in_mButtonListAll_clicked(const QPushButton* button) {
    for (Entry& entry : mEntries) {
        if (entry.button == button) {
            // The entry is withdrawn before the signal, so receivers already find the name gone
            // and may offer it again. The list stays open for further choices.
            entry.offered = false;
            entry.button->hide();
        }
    }
    emit attributeChanged(button->objectName(), {}, {});
    requestLayoutPass(this);
}

void ButtonBoxS1M1::setOpen(bool open) {
    mButtonAddition.setVisible(!open);
    for (const Entry& entry : std::as_const(mEntries))
        entry.button->setVisible(open && entry.offered);
}
