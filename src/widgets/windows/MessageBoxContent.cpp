/*
 * Places the widgets of a message box by percentages and fits their fonts. Building the content
 * only records each widget with its role and place in mItems; layOut() turns the records into
 * pixels and then has fitTexts() size the texts role by role. It runs on a resize and after a
 * change of font, language or run-time text. A click on an answer button goes to the virtual
 * answer(), which by default emits attributeChanged.
 */
#include "MessageBoxContent.h"

#include "DialogButton.h"
#include "DialogCheckBox.h"
#include "GlobalFont.h"
#include "Styling.h"

#include <QLabel>

#include <algorithm>

namespace {

constexpr QRectF leftAnswer{8, 75, 40, 15};
constexpr QRectF rightAnswer{52, 75, 40, 15};
constexpr QRectF onlyAnswer{30, 75, 40, 15};

/// The height of a line of text, as a share of the content's height, by role.
constexpr qreal lineHeights[] = {0.115, 0.088, 0.115, 0.075, 0.092};

/// A text is not shrunk below this share of its role's height, but elided.
constexpr qreal smallestShrink = 0.6;

} // namespace

MessageBoxContent::MessageBoxContent(QWidget* parent) : QWidget(parent), mFont(GlobalFont::font()) {}

// Hides QWidget::setFont(), which is not virtual: a call through a QWidget pointer would leave
// mFont and the layout as they were.
void MessageBoxContent::setFont(const QFont& font) {
    mFont = font;
    QWidget::setFont(font);
    layOut();
}

void MessageBoxContent::setLanguage(const QString& language) {
    if (const auto known = languageNamed(language)) {
        mCaptions.setLanguage(*known);
        layOut();
    }
}

void MessageBoxContent::place(QWidget* widget, Role role, const QRectF& percent) {
    mItems.append({widget, role, percent});
}

QLabel* MessageBoxContent::addLabel(Role role, const QRectF& percent, const Bilingual& text, Qt::Alignment alignment) {
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::PlainText); // names come from files
    label->setAlignment(alignment | Qt::AlignVCenter);
    setColour(label, role == Role::Heading ? Theme::textOn : role == Role::Value ? Theme::accent : Theme::textOff);
    // A label without a caption stays out of mCaptions, so that a change of language leaves the
    // text from showText() alone.
    if (*text.english)
        mCaptions.add(label, text);
    place(label, role, percent);
    return label;
}

// A palette would lose against the style sheets of whatever widget the box was opened from.
void MessageBoxContent::setColour(QLabel* label, const QColor& colour) {
    label->setStyleSheet(QStringLiteral("background: transparent; border: none; color: %1").arg(colour.name()));
}

void MessageBoxContent::addAnswers(const Answer& left, const Answer& right) {
    addAnswer(left, leftAnswer);
    addAnswer(right, rightAnswer);
}

void MessageBoxContent::addAnswer(const Answer& only) {
    addAnswer(only, onlyAnswer);
}

void MessageBoxContent::addAnswer(const Answer& choice, const QRectF& percent) {
    auto* button = mCaptions.add(new DialogButton(this, choice.fill), choice.text);
    button->setObjectName("button" + choice.key);
    // The key is copied into the lambda because choice is a reference that may be gone by the time
    // of the click.
    connect(button, &QPushButton::clicked, this, [this, key = choice.key] { answer(key); });
    mItems.append({button, Role::Button, percent, true});
}

void MessageBoxContent::answer(const QString& key) {
    emit attributeChanged({}, key, QStringLiteral("1"));
}

void MessageBoxContent::showText(QLabel* label, const QString& text) {
    // The full text is kept apart because layOut() may put an elided one into the label.
    mFullTexts.insert(label, text);
    label->setText(text);
    layOut();
}

void MessageBoxContent::resizeEvent(QResizeEvent*) {
    layOut();
}

void MessageBoxContent::layOut() {
    const qreal across = width() / 100.0;
    // With 50 per cent of room, tallness() is 1.5: a height of 300 gives 2 pixels per unit, as a
    // height of 200 does without room. An answer at 75 then moves to 125, which is pixel 250.
    const qreal down = height() / 100.0 / tallness();
    for (const auto& [widget, role, percent, belowRoom] : std::as_const(mItems)) {
        // Edges, not sizes, are rounded, so that rows that touch never overlap.
        const QRectF place = percent.translated(0, belowRoom ? mRoom : 0);
        const QPoint topLeft(qRound(place.left() * across), qRound(place.top() * down));
        const QPoint bottomRight(qRound(place.right() * across), qRound(place.bottom() * down));
        // QRect counts its bottom right corner as inside, hence one pixel less each way.
        widget->setGeometry(QRect(topLeft, bottomRight - QPoint(1, 1)));
    }
    for (const Role role : {Role::Heading, Role::Body, Role::Value, Role::Note, Role::Button})
        fitTexts(role);
}

void MessageBoxContent::fitTexts(Role role) {
    const int lineHeight = qRound(lineHeights[static_cast<int>(role)] * height() / tallness());
    const int fullSize = GlobalFont::getSuitablePixelSize(mFont, lineHeight);

    int size = fullSize;
    for (const Item& item : std::as_const(mItems)) {
        auto* label = qobject_cast<QLabel*>(item.widget);
        const auto* button = qobject_cast<QAbstractButton*>(item.widget);
        if (item.role != role || (!label && !button))
            continue;
        const auto* box = qobject_cast<DialogCheckBox*>(item.widget);
        const QRect room(0, 0, item.widget->width() - (box ? box->markWidth() : 0), lineHeight);
        // Measuring the full text, not the elided one in the label, lets the font grow again when
        // the box does.
        const QString text = label ? mFullTexts.value(label, label->text()) : button->text();
        size = std::min(size, GlobalFont::getSuitablePixelSize(mFont, text, room));
    }

    // If the line allows 20 pixels but the longest text needs 9, the whole role gets 12, and the
    // run-time texts that are still too wide are elided below.
    const QFont font = Styling::withPixelSize(mFont, std::max(size, qRound(smallestShrink * fullSize)));
    // This pass also reaches widgets that had no say in the size, such as a line edit placed as
    // Body.
    for (const Item& item : std::as_const(mItems)) {
        if (item.role != role)
            continue;
        Styling::setFont(item.widget, font);
        if (auto* label = qobject_cast<QLabel*>(item.widget); mFullTexts.contains(label))
            label->setText(QFontMetrics(font).elidedText(mFullTexts.value(label), Qt::ElideMiddle, label->width()));
    }
}
