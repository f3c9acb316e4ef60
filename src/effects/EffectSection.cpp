/*
 * Builds and lays out what columns of effect controls have in common: title, captions, dials and
 * picture buttons. A subclass creates its controls through the add methods, which make them
 * children of the section and remember the labels and the bilingual texts. A change of font,
 * language or title requests a layout pass. A resize places the title, if there is one, and then
 * calls the subclass's layOutControls(), which positions its controls mostly in fractions of the
 * section's size.
 */
#include "EffectSection.h"

#include "DialS1M1.h"
#include "EffectLabels.h"
#include "LayoutPass.h"
#include "NameBand.h"
#include "PictureButtons.h"
#include "StripGrid.h"

#include <QPushButton>

EffectSection::EffectSection(const QColor& background, const QColor& textColour, QWidget* parent)
    : RoundedPanel({}, background, Corners::All, parent), mTextColour(textColour), mFont(GlobalFont::font()) {
    constexpr int cornerRadius = 8;
    setRadius(cornerRadius);
}

void EffectSection::setBaseFont(const QFont& font) {
    mFont = font;
    requestLayoutPass(this);
}

// A value that names no known language is ignored as well, so the captions keep the language they
// have.
void EffectSection::followSetting(const QString& attribute, const QString& value) {
    const auto language = languageNamed(value);
    if (attribute != u"Language" || !language)
        return;
    mCaptions.setLanguage(*language);
    requestLayoutPass(this);
}

// Needs addTitle() to have run, since mTitle is null until then. The title is also registered with
// mCaptions, which is why a change of language replaces the text set here.
void EffectSection::setTitle(const QString& title) {
    mTitle->setText(title);
    requestLayoutPass(this);
}

// The width is 1.2 times the side of a large dial, and the height keeps the ratio 60 to 35. Each
// step drops its fraction: a height of 644 gives a side of 122, a width of 146 and a height of 85.
QSize EffectSection::singleButtonSize(int height) {
    const int width = int(1.2 * int(largeDialSide * height));
    return {width, width * 35 / 60};
}

void EffectSection::addTitle(StripBase& strip, const char* objectName, const Bilingual& text) {
    mTitle = mCaptions.add(new NameBand(strip, this, {.closable = false}), text);
    mTitle->setObjectName(objectName);
    mTitle->setEnabled(false);
}

QLabel* EffectSection::addLabel(const QString& objectName, const Bilingual& text, Qt::Alignment alignment) {
    QLabel* label = addValueLabel(objectName);
    label->setAlignment(alignment);
    return mCaptions.add(label, text);
}

// Each label made here, captions included, joins mLabels, so fitCaptions() sizes values and
// captions alike.
QLabel* EffectSection::addValueLabel(const QString& objectName) {
    mLabels.append(EffectLabels::create(this, objectName, mTextColour));
    return mLabels.last();
}

DialS1M1* EffectSection::addSmallDial(const char* objectName, float minimum, float maximum, float initial) {
    auto* dial = add<DialS1M1>(objectName);
    dial->setRange(minimum, maximum).setDefault(initial).setValue(initial).showText(false).showCircle(false);
    // A dial paints its whole square, which the captions beside it reach into.
    dial->lower();
    return dial;
}

PictureButtons* EffectSection::addPictureButtons(const char* objectName, const PictureSet& set) {
    auto* picture = new PictureButtons(set, this);
    picture->setObjectName(objectName);
    return picture;
}

// Relies on the order of the picture set: its list of buttons must not be empty, and the switch
// must come last in it.
QPushButton* EffectSection::makeSwitch(PictureButtons* picture, const char* objectName) {
    QPushButton* button = picture->button(picture->pictureSet().buttons.last());
    button->setObjectName(objectName);
    button->setCheckable(true);
    return button;
}

void EffectSection::place(QWidget* child, double x, double y, double width, double height) const {
    StripGrid::place(child, x * this->width(), y * this->height(), width * this->width(), height * this->height());
}

void EffectSection::placeCentred(QWidget* child, double y, QSize size) const {
    child->setGeometry({QPoint((width() - size.width()) / 2, int(y * height())), size});
}

// Both sides come from the height alone, so the child stays square whatever the section's width.
void EffectSection::placeSquare(QWidget* child, double y, double side) const {
    const double length = side * height();
    StripGrid::place(child, (width() - length) / 2, y * height(), length, length);
}

void EffectSection::placeAtFoot(PictureButtons* singleButton) const {
    placeCentred(singleButton, 0.88, singleButtonSize(height()));
}

int EffectSection::headingSize(int height) const {
    return NameBand::titlePointSize(mFont, height) + 1;
}

// The size is measured once, for the given text in a box as wide as the section and 0.04 of its
// height, then applied to all labels. A text longer than the one passed in is not taken into
// account.
int EffectSection::fitCaptions(const QString& longest) const {
    const int size = GlobalFont::getSuitablePixelSize(mFont, longest, {0, 0, width(), int(captionHeight * height())});
    for (QLabel* label : mLabels)
        EffectLabels::fit(label, mFont, size);
    return size;
}

void EffectSection::resizeEvent(QResizeEvent*) {
    if (mTitle)
        layOutTitle();
    layOutControls();
}

void EffectSection::layOutTitle() {
    constexpr int editorMargins = 8;
    const QRect band(0, 0, width(), int(titleHeight * height()));
    mTitle->place(band, int(0.04 * width()));

    // Fitted to the longest title of all, so that sections side by side have theirs in one size.
    const QFont font = Styling::withPointSize(mFont, headingSize(band.height()));
    // The font is shrunk first for "Noise Reduction" and then for the actual title, so a title
    // longer than that still fits. In a section 311 wide, both have 303 pixels.
    const int room = width() - editorMargins;
    Styling::setFont(mTitle, shrunkToWidth(shrunkToWidth(font, "Noise Reduction", room), mTitle->text(), room));
}
