/*
 * Turns the panel's present size into places, fonts and style sheets for the effect controls.
 * layOut sets the columns, splits the middle one into the delay and reverb areas, and hands each
 * area to a helper that shares out its width through across and its height through down.
 * updateStyle reads the widths and heights that result, so it has to follow layOut after a change
 * of size. Neither creates a widget; the state they change is in the widgets that the form points
 * to.
 */
#include "DialS1M1.h"
#include "DialS1M3.h"
#include "DialS1M5.h"
#include "FontFitting.h"
#include "GlobalFont.h"
#include "J35EffectForm.h"
#include "NameBand.h"
#include "RatioLayout.h"
#include "SliderStyle.h"
#include "Styling.h"
#include "Theme.h"
#include "VolumeMeterS1M3.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

namespace {

using Widgets = QList<QWidget*>;
using Band = SharedRatioBands::value_type;

constexpr int smallestPixels = 6;
constexpr double twoLinesInEm = 2.55; ///< from the top of the first line's letters to the foot of the second's
constexpr double digitsInLine = 0.88; ///< digits need no room below the line
constexpr double widthInButton = 0.9;
constexpr double widthBesideIcon = 0.6;

Band gap(double ratio) {
    return {{}, ratio};
}

Band band(double ratio, const Widgets& widgets) {
    return {widgets, ratio};
}

// Gives widgets their x and width, as down gives them y and height, so a widget needs a band in
// both. The parts of one call need not add up to 100: the delay's heights come to 302, the
// reverb's to 308.
void across(const QWidget* area, const SharedRatioBands& bands) {
    layoutHorizontalRatio(area->width(), bands);
}

void down(const QWidget* area, const SharedRatioBands& bands) {
    layoutVerticalRatio(area->height(), bands);
}

void layOutSends(const QWidget* area, const J35EffectForm::Send& left, const J35EffectForm::Send& right) {
    across(area, {band(50, {left.caption, left.pan, left.panText, left.level.text}),
                  band(50, {right.caption, right.pan, right.panText, right.level.text})});
    // The sliders are narrower than the texts and need bands of their own. Of 86 parts their
    // middles lie at 21 and 65, about 24% and 76%, near the middles of the two halves.
    across(area, {gap(14), band(14, {left.level.slider}), gap(30), band(14, {right.level.slider}), gap(14)});
    down(area, {band(25, {left.caption, right.caption}), gap(5), band(35, {left.pan, right.pan}),
                band(20, {left.panText, right.panText}), gap(6), band(180, {left.level.slider, right.level.slider}),
                gap(5), band(14, {left.level.text, right.level.text})});
}

// Sets dry and wet in full, but the title, the dial and the buttons only across: the caller has to
// place those in its own down, where delay and reverb differ.
void layOutHead(const J35EffectForm::Section& section, const Widgets& buttons) {
    const QWidget* area = section.area;
    across(area, {band(100, {section.title})});
    // The words beside the dial reach almost to the section's edges: a narrow panel has room for "Delay" nowhere else.
    across(area, {gap(2), band(21, {section.dry}), band(49, {section.mix}), band(21, {section.wet}), gap(2)});
    across(area, {gap(30), band(40, buttons), gap(30)});
    down(area, {gap(60), band(13, {section.dry, section.wet}), gap(181)});
}

void layOutDelay(const J35EffectForm::Delay& delay) {
    const QWidget* area = delay.area;
    layOutHead(delay, {delay.pingPong, delay.channel, delay.bypass});
    across(area, {gap(35), band(29, {delay.unit, delay.time, delay.timeText, delay.feedback}), gap(35)});
    across(area, {gap(31), band(38, {delay.feedbackCaption}), gap(31)});
    across(area, {gap(74), band(18, {delay.tap}), gap(8)});
    down(area, {band(25, {delay.title}), gap(16), band(55, {delay.mix}), gap(10), band(13, {delay.unit}), gap(1),
                band(35, {delay.time}), gap(1), band(8, {delay.timeText}), gap(13), band(13, {delay.feedbackCaption}),
                gap(1), band(35, {delay.feedback}), gap(18), band(16, {delay.pingPong}), gap(5),
                band(16, {delay.channel}), gap(5), band(16, {delay.bypass})});
    down(area, {gap(110), band(20, {delay.tap}), gap(138)});
    // The button becomes a square as wide as its band of 18 parts; the height from the call above
    // is given up and only the y is kept.
    delay.tap->resize(delay.tap->width(), delay.tap->width());
}

void layOutReverb(const J35EffectForm::Reverb& reverb) {
    const QWidget* area = reverb.area;
    layOutHead(reverb, {reverb.studio, reverb.live, reverb.hall, reverb.bypass});
    across(area, {band(100, {reverb.roomCaption})});
    across(area, {gap(35), band(30, {reverb.room}), gap(35)});
    across(area, {band(50, {reverb.decayCaption}), band(50, {reverb.widthCaption})});
    across(area, {gap(10), band(30, {reverb.decay}), gap(20), band(30, {reverb.width}), gap(10)});
    down(area, {band(25, {reverb.title}), gap(16), band(55, {reverb.mix}), gap(10), band(13, {reverb.roomCaption}),
                gap(1), band(35, {reverb.room}), gap(10), band(13, {reverb.decayCaption, reverb.widthCaption}), gap(1),
                band(35, {reverb.decay, reverb.width}), gap(15), band(16, {reverb.studio}), gap(5),
                band(16, {reverb.live}), gap(5), band(16, {reverb.hall}), gap(5), band(16, {reverb.bypass})});
}

void layOutReturn(const QWidget* area, const J35EffectForm::Return& fx) {
    across(area, {gap(8), band(16, {fx.inCaption}), gap(16), band(16, {fx.outCaption}), gap(15)});
    across(area, {gap(10), band(70, {fx.meter}), gap(2), band(22, {fx.level.slider, fx.level.text})});
    across(area, {gap(20), band(60, {fx.mute}), gap(32)});
    down(area,
         {band(19, {fx.inCaption, fx.outCaption}), gap(8), band(218, {fx.meter}), gap(8), band(13, {fx.mute}), gap(9)});
    down(area, {gap(35), band(200, {fx.level.slider}), gap(8), band(15, {fx.level.text}), gap(9)});
}

/// Gives the widgets one size: that many pixels, or as many fewer as keep each text within a share of its widget.
void setFonts(const Widgets& widgets, const QFont& font, int pixels, double widthShare = 1) {
    // The size carries over from text to text and only falls, so the tightest line decides for
    // all. The text is read as a Qt property because labels, line edits and buttons have no common
    // base with text(). Lines are measured singly, as a caption may hold two.
    for (const QWidget* widget : widgets) {
        const int room = int(widget->width() * widthShare);
        for (const QString& line : widget->property("text").toString().split('\n')) {
            while (pixels > smallestPixels && !GlobalFont::isSuitable(Styling::withPixelSize(font, pixels), line, room))
                --pixels;
        }
    }
    for (QWidget* widget : widgets)
        Styling::setFont(widget, Styling::withPixelSize(font, pixels));
}

/// One point larger than the title of a strip on a band of the widget's height.
void setFontByHeight(QWidget* widget, const QFont& font) {
    const int size = NameBand::titlePointSize(font, widget->height()) + 1;
    Styling::setFont(widget, Styling::withPointSize(font, size));
}

void setFontByText(QLabel* label, const QFont& font) {
    Styling::setFont(label, fontWithinWidth(font, label->text(), label->rect()));
}

void setSliderStyle(QSlider* slider) {
    Styling::setStyleSheet(slider, SliderStyle::vertical(slider->width(), {Theme::buttonOff, Theme::buttonOn}));
}

void fitFonts(const J35EffectForm& form, const QFont& font) {
    const J35EffectForm::Delay& delay = form.delay;
    const J35EffectForm::Reverb& reverb = form.reverb;
    const J35EffectForm::Return& fx = form.fxReturn;
    const auto forHeight = [&font](const QWidget* widget, double scale) {
        return GlobalFont::getSuitablePixelSize(font, int(widget->height() * scale));
    };

    for (QWidget* widget : Widgets{form.send1.caption, form.send2.caption, form.send1.panText, form.send2.panText,
                                   delay.title, reverb.title})
        setFontByHeight(widget, font);
    setFontByText(form.send1.level.text, font);
    setFontByText(form.send2.level.text, font);
    // Both captions share one band and so one height, which has to hold two lines: 50 pixels give
    // a size of 19.
    setFonts({fx.inCaption, fx.outCaption}, font, int(fx.inCaption->height() / twoLinesInEm));
    // The band is so low that rounding down could take the digits below the floor: 6 pixels give
    // 5, which is raised to 6.
    setFonts({delay.timeText}, font, std::max(smallestPixels, int(delay.timeText->height() * digitsInLine)));
    setFonts({fx.level.text}, font, forHeight(fx.level.text, 0.7));

    const QLabel* feedback = delay.feedbackCaption;
    // The feedback caption sets the starting size for the small texts. Each setFonts call that
    // uses it may lower it for its own group alone: a tap text too wide at 12 falls to 11 while
    // the captions keep 12.
    const int caption = GlobalFont::getSuitablePixelSize(font, feedback->text(), feedback->rect());
    setFonts({delay.feedbackCaption, reverb.roomCaption, reverb.decayCaption, reverb.widthCaption}, font, caption);
    setFonts({delay.dry, delay.wet, reverb.dry, reverb.wet}, font, caption);
    setFonts({delay.unit}, font, caption, widthBesideIcon);
    setFonts({delay.tap}, font, caption, widthInButton);
    setFonts(
        {delay.pingPong, delay.channel, delay.bypass, reverb.studio, reverb.live, reverb.hall, reverb.bypass, fx.mute},
        font, forHeight(delay.pingPong, 0.7), widthInButton);
}

} // namespace

// The order matters: the columns get their sizes first, then the two areas, because the helpers
// only read the size of the area they are given.
void J35EffectForm::layOut() const {
    // 1.2% of the height, rounded down: 450 pixels give 5. A new spacing makes the layout start
    // over, so an equal one is not set again.
    const int spacing = int(panel->height() / 100.0 * 1.2);
    if (columns->spacing() != spacing)
        columns->setSpacing(spacing);
    // Left to itself the layout would move the columns later, under controls that are already placed.
    columns->setGeometry(panel->rect());

    const QSize section((effectColumn->width() - spacing) / 2, effectColumn->height());
    delay.area->setGeometry({{0, 0}, section});
    // QRect::right() is the last pixel inside: a width of 147 gives 146, and with a spacing of 5
    // the reverb starts at 151.
    const int border = delay.area->geometry().right();
    reverb.area->setGeometry({{border + spacing, 0}, section});

    layOutSends(sendColumn, send1, send2);
    layOutDelay(delay);
    layOutReverb(reverb);
    layOutReturn(returnColumn, fxReturn);

    down(effectColumn, {gap(225), band(19, {expand}), gap(29)});
    const int side = expand->height();
    // The button becomes a square centred on the border. The border counts from the effect column
    // and the button from the panel, hence the added x: 100 + 146 - 20 / 2 = 236.
    expand->setGeometry(int(effectColumn->x() + border - side / 2.0), expand->y(), side, side);
}

void J35EffectForm::updateStyle(const QFont& font) const {
    fitFonts(*this, font);
    for (QSlider* slider : {send1.level.slider, send2.level.slider, fxReturn.level.slider})
        setSliderStyle(slider);

    // Sheets count whole pixels, and most resizes then leave them as they are.
    const QString titleCorners = QString("border-top-left-radius: %1px; border-top-right-radius: %1px;")
                                     .arg(qRound(effectColumn->width() * 0.5 * 0.04));
    // Half the column stands for the width of a title, and the radius is 4% of that: 300 pixels
    // give 6.
    Styling::setStyleSheet(delay.title, titleCorners);
    Styling::setStyleSheet(reverb.title, titleCorners);
    Styling::setStyleSheet(delay.tap, QString("border-radius: %1px;").arg(qRound(delay.unit->height() * 0.21)));

    const int iconSide = int(delay.unit->height() * 0.7);
    delay.unit->setIconSize({iconSide, iconSide});
}
