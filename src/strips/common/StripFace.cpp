/*
 * Builds the shared look of a strip once and fits it to each new size. The frame holds the name
 * band and the overlay, and layOut() places both in the same rectangle, so that the overlay covers
 * exactly the band.
 */
#include "StripFace.h"

#include "RoundedPanel.h"
#include "StripBase.h"
#include "Styling.h"

namespace {
constexpr QColor overlayColor{31, 31, 31, 153};
}

// The frame must stay declared before the band and the overlay in the class, since both are built
// with it.
StripFace::StripFace(StripBase& strip, const Look& look)
    : mCornerFactor(look.cornerFactor),
      mFrame(new RoundedPanel("frame", Theme::strip, RoundedPanel::Corners::All, &strip)),
      mNameBand(new NameBand(strip, mFrame, look.band)),
      mOverlay(new RoundedPanel("widgetOverlay", overlayColor, RoundedPanel::Corners::Top, mFrame)) {
    // Lets clicks through to the name band while the overlay covers it.
    mOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    mOverlay->hide();
    strip.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    strip.setMinimumSize(look.minimumSize);
    strip.resize(look.minimumSize);
}

QWidget* StripFace::frame() const {
    return mFrame;
}

void StripFace::setOverlay(bool shown) {
    mOverlay->setVisible(shown);
}

// All sizes follow from the grid: at 100 by 500 pixels the band is int(8 * 5) = 40 high and, with
// a corner factor of 0.04, the radius is 4.
void StripFace::layOut(const StripGrid& grid, const QFont& font) {
    const int radius = int(grid.width * mCornerFactor);
    const QRect band(0, 0, grid.width, grid.band);
    mFrame->resize(grid.width, grid.height);
    mFrame->setRadius(radius);
    mNameBand->place(band, radius);
    mNameBand->setTitleFont(Styling::withPointSize(font, NameBand::titlePointSize(font, grid.band)));
    mOverlay->setGeometry(band);
    mOverlay->setRadius(radius);
}
