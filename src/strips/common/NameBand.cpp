#include "NameBand.h"

#include "FontFitting.h"
#include "GlobalFont.h"
#include "RoundedPanel.h"
#include "StripBase.h"
#include "Styling.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr auto hoverDelay = 100ms;

/// How much of the band a long name leaves free, both sides together.
constexpr double blankShare = 0.14;

/// Between the end of a name and the close button.
constexpr int closeGap = 1;

/// A cross that gets a border under the pointer.
class CloseButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        constexpr int hoverBorder = 2;
        QPainter painter(this);
        QRect picture = rect();
        if (underMouse()) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Theme::nameBar, hoverBorder));
            painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 3, 3);
            picture.adjust(hoverBorder, hoverBorder, -hoverBorder, -hoverBorder);
        }
        QIcon(":/Icon/WidgetCloseBlack.png").paint(&painter, picture);
    }
};

} // namespace

NameBand::NameBand(StripBase& strip, QWidget* parent, const Look& look)
    : QLineEdit(parent), mStrip(strip), mLook(look) {
    setObjectName("lineEdit");
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    // Otherwise a window that opens would put its cursor into the first name.
    setFocusPolicy(Qt::ClickFocus);

    QPalette colors = palette();
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Text, look.text);
    colors.setColor(QPalette::HighlightedText, QColor(0, 121, 107));
    colors.setColor(QPalette::Highlight, QColor(224, 247, 250));
    setPalette(colors);

    connect(this, &QLineEdit::textChanged, this, &NameBand::cutToFit);
    connect(this, &QLineEdit::textChanged, this, &NameBand::shrinkToFit);
    connect(this, &QLineEdit::editingFinished, this, &NameBand::finishEditing);
    if (look.closable)
        addCloseButton();
}

void NameBand::place(const QRect& band, int cornerRadius) {
    mCornerRadius = cornerRadius;
    setGeometry(band);
    if (!mClose)
        return;
    const int side = mLook.closeSide(band.height());
    const int left = int(band.width() - 1.3 * side);
    mClose->setGeometry(band.x() + left, band.y() + (band.height() - side) / 2, side, side);
    mCloseReach = band.width() - left;
}

void NameBand::setTitleFont(const QFont& font) {
    mTitleFont = font;
    shrinkToFit();
}

int NameBand::titlePointSize(const QFont& font, int height) {
    const int size = GlobalFont::getSuitablePointSize(font, height) - 3;
    const int reduction = size < 8 || size > 21 ? 0 : size < 12 ? 1 : size < 17 ? 2 : 3;
    return std::max(1, size - reduction - 1);
}

bool NameBand::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &mStrip) {
        // When a neighbour is hidden, this strip may slide under a pointer that has not moved.
        if (type == QEvent::Move && mayClose())
            QTimer::singleShot(0, this, &NameBand::offerCloseIfUnderCursor);
    } else if (type == QEvent::HoverEnter && mayClose()) {
        if (mClose->isHidden())
            mTimer.start();
        return true;
    } else if (type == QEvent::HoverLeave && mayClose()) {
        // The pointer may be on its way from the band to the button, which has not heard of it yet.
        QTimer::singleShot(0, this, &NameBand::withdrawCloseUnlessHovered);
    } else if (type == QEvent::MouseButtonPress && watched == this && isEnabled()) {
        withdrawClose();
    }
    return false;
}

void NameBand::paintEvent(QPaintEvent* event) {
    RoundedPanel::paint(this, mLook.background, RoundedPanel::Corners::Top, mCornerRadius);
    QLineEdit::paintEvent(event);
}

void NameBand::addCloseButton() {
    mClose = new CloseButton(&mStrip);
    mClose->setObjectName("pushButtonClose");
    mClose->setFocusPolicy(Qt::NoFocus);
    mClose->hide();
    connect(mClose, &QPushButton::clicked, this, [this] {
        emit mStrip.attributeChanged(mStrip.getChannelName(), "Hide", "1");
        mClose->hide();
    });

    mTimer.setSingleShot(true);
    mTimer.setInterval(hoverDelay);
    mTimer.callOnTimeout(this, [this] {
        mClose->raise();
        mClose->show();
    });

    for (QWidget* hovered : std::initializer_list<QWidget*>{this, mClose}) {
        hovered->setAttribute(Qt::WA_Hover);
        hovered->installEventFilter(this);
    }
    mStrip.installEventFilter(this);
}

void NameBand::cutToFit() {
    const QFont smallest = Styling::withPointSize(font(), mLook.fitPointSize);
    const int room = mStrip.minimumWidth() - mLook.fitMargin;
    if (!text().isEmpty() && !GlobalFont::isSuitable(smallest, text(), room))
        setText(fittingStart(text(), smallest, room));
}

void NameBand::shrinkToFit() {
    if (!mTitleFont)
        return;
    const auto roomIn = [this](int width) { return width - std::max(mLook.fitMargin, int(width * blankShare)); };
    // On a band with a close button the right margin is this function's alone.
    QMargins margins = textMargins();
    if (mClose)
        margins.setRight(0);
    const int usable = rect().marginsRemoved(margins).width();
    const int reserve = mClose ? mCloseReach + closeGap : 0;

    // A name stays centred, and ends before the close button that the pointer may bring up over its right end.
    const int centred = std::min(roomIn(usable), usable - 2 * reserve);
    QFont font = shrunkToWidth(*mTitleFont, text(), centred, mLook.fitPointSize);
    if (mClose && !GlobalFont::isSuitable(font, text(), centred)) {
        // A band too narrow for that moves the name off the button instead, where it fits there. Where it does not,
        // the button covers its end while it shows, which is better than a name that is always cut.
        const QFont beside = shrunkToWidth(*mTitleFont, text(), roomIn(usable - reserve), mLook.fitPointSize);
        if (GlobalFont::isSuitable(beside, text(), roomIn(usable - reserve))) {
            margins.setRight(reserve);
            font = beside;
        }
    }
    if (mClose)
        setTextMargins(margins);
    Styling::setFont(this, font);
}

void NameBand::finishEditing() {
    if (text().isEmpty())
        setText(mStrip.getChannelName());
    {
        // Losing the focus would finish the editing a second time.
        const QSignalBlocker blocker(this);
        clearFocus();
    }
    emit nameEdited(text());
}

bool NameBand::mayClose() const {
    return mStrip.isWidgetEnable() && mStrip.isWidgetMovable();
}

void NameBand::offerCloseIfUnderCursor() {
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        mTimer.start();
}

void NameBand::withdrawCloseUnlessHovered() {
    if (!underMouse() && !mClose->underMouse())
        withdrawClose();
}

void NameBand::withdrawClose() {
    mTimer.stop();
    mClose->hide();
}
