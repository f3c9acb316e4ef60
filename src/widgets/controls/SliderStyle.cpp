/*
 * Builds style sheets by filling numbered markers in fixed templates, with sizes as shares of the
 * slider's thickness. The vertical and horizontal sheets take their colours and handle picture
 * from the same two helpers, so both show a missing value alike. Nothing is stored.
 */
#include "SliderStyle.h"

namespace {

// Without a value the filled part takes the groove's colour, so the two parts can't be told apart.
QString filledColour(const SliderStyle::Colours& colours, SliderStyle::Handle handle) {
    return (handle == SliderStyle::Handle::Value ? colours.filled : colours.groove).name();
}

QString handlePicture(SliderStyle::Handle handle) {
    return handle == SliderStyle::Handle::Value ? QStringLiteral("border-image: url(:/Icon/SliderHandle.png);")
                                                : QStringLiteral("border-image: none; background: transparent;");
}

} // namespace

// Each arg() fills the lowest marker left, so the calls must keep the order %3 to %7. The negative
// side margins let the handle stand out beyond the groove: at width 40 the groove is 10 wide and
// the handle 10 + 2 * 9 = 28, as wide as it is high.
QString SliderStyle::vertical(int width, const Colours& colours, Handle handle) {
    return QString("QSlider { background-color: transparent; }"
                   "QSlider::groove:vertical { background: %1; border-radius: %3px; width: %4px; }"
                   "QSlider::add-page:vertical { background: %2; border-radius: %3px; width: %4px; }"
                   "QSlider::handle:vertical { %7 height: %5px;"
                   " margin: 0px -%6px -1px -%6px; }")
        .arg(colours.groove.name(), filledColour(colours, handle))
        .arg(0.1 * width)
        .arg(0.25 * width)
        .arg(0.7 * width)
        .arg(0.225 * width)
        .arg(handlePicture(handle));
}

// The handle's negative margin takes back the groove's %4, so it regains the full height.
QString SliderStyle::horizontal(int height, const Colours& colours, Handle handle) {
    return QString("QSlider { background-color: transparent; }"
                   "QSlider::groove:horizontal { background: %1; border-radius: %3px; margin: %4px 0px; }"
                   "QSlider::sub-page:horizontal { background: %2; border-radius: %3px; margin: %4px 0px; }"
                   "QSlider::handle:horizontal { %6 width: %5px;"
                   " margin: -%4px 0px -%4px -1px; }")
        .arg(colours.groove.name(), filledColour(colours, handle))
        .arg(height / 8)
        .arg(0.37 * height)
        .arg(0.6 * height)
        .arg(handlePicture(handle));
}

QString SliderStyle::editor(const QColor& text) {
    return QString("QLineEdit { color: %1; background-color: transparent; border: none;"
                   " selection-color: rgb(0, 121, 107); selection-background-color: rgb(224, 247, 250); }")
        .arg(text.name());
}
