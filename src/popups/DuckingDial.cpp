/*
 * Builds a dial with a title above it and a label for each end of its range, and places them by
 * hand, since no layout is set. The constructor takes texts, range and start value from the
 * design; setDialGeometry() then sizes everything from the widget's own width and height, and has
 * to be called again when the place changes.
 */
#include "DuckingDial.h"

#include "DialS1M5.h"
#include "GlobalFont.h"
#include "LastSent.h"
#include "PlainLabel.h"
#include "Styling.h"

namespace {

constexpr QColor titleColour{222, 222, 222};
constexpr QColor endColour{170, 170, 170};

// Shares of the height, except for the last, which is one of the dial's lower edge.
constexpr double titleHeight = 0.1773;
constexpr double titleGap = 0.07;
constexpr double endHeight = 0.1393;
constexpr double endTop = 0.95;

// The pixel size is chosen for the label's height, so a resize has to come through here for the
// text to follow.
void place(QLabel* label, const QRect& geometry) {
    const QFont font = GlobalFont::font();
    label->setGeometry(geometry);
    Styling::setFont(label, Styling::withPixelSize(font, GlobalFont::getSuitablePixelSize(font, geometry.height())));
}

} // namespace

DuckingDial::DuckingDial(const Design& design, const Look& look, QWidget* parent)
    : QWidget(parent), mKey(design.key), mLook(look), mDial(new DialS1M5(this)) {
    setObjectName(design.objectName);
    const QString name = "Dial" + mKey;
    mDial->setObjectName(name);
    mDial->setRange(design.minimum, design.maximum).setDefault(design.initial).setValue(design.initial);
    mDial->setStep(design.step).setStepWheel(design.wheelStep).setPlaceText("+888888");
    mDial->setColorBG(Qt::transparent).showCircle(false);

    const auto addEnd = [&](const char* suffix, float value, Qt::Alignment edge) {
        QLabel* label =
            plainLabel(this, name + suffix, endColour, Qt::AlignTop | (look.labelsAtEdges ? edge : Qt::AlignHCenter));
        label->setText(numberText(value) + design.unit);
        label->setAttribute(Qt::WA_TransparentForMouseEvents); // it overlaps the dial
        return label;
    };
    mTitle = plainLabel(this, name + 'T', titleColour, Qt::AlignTop | Qt::AlignHCenter);
    mLeft = addEnd("L", design.minimum, Qt::AlignLeft);
    mRight = addEnd("R", design.maximum, Qt::AlignRight);
}

void DuckingDial::setDialGeometry(const QRect& geometry) {
    setGeometry(geometry);
    place(mTitle, {0, 0, width(), static_cast<int>(titleHeight * height())});

    const int side = width() * mLook.dialSide / 100;
    mDial->setGeometry(width() / 2 - side / 2, static_cast<int>(titleGap * height()) + mTitle->height() - 1, side,
                       side);

    // Measured from the dial's last row, so the dial must be placed first. In a widget of 60 by 78
    // with dialSide 80, the dial covers rows 17 to 64 and the labels start at row 60, over its
    // lowest part.
    const int top = static_cast<int>(endTop * mDial->geometry().bottom());
    const int line = static_cast<int>(endHeight * height());
    place(mLeft, {0, top, width() * mLook.leftLabelWidth / 100, line});
    place(mRight, {width() / 2, top, width() / 2, line});
}
