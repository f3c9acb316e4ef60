#pragma once

#include "NameBand.h"
#include "StripGrid.h"

class RoundedPanel;

/// What all channel strips look like: a dark rounded frame with the name band at its top, and an overlay that dims
/// the name while nothing is plugged into the channel.
class StripFace {
public:
    struct Look {
        QSize minimumSize;
        double cornerFactor = 0.04; ///< The corner radius as a fraction of the width.
        NameBand::Look band;
    };

    StripFace(StripBase& strip, const Look& look);

    /// The parent of the strip's controls.
    QWidget* frame() const;
    NameBand* nameBand() const { return mNameBand; }

    void setOverlay(bool shown);
    void layOut(const StripGrid& grid, const QFont& font);

private:
    double mCornerFactor;
    RoundedPanel* mFrame;
    NameBand* mNameBand;
    RoundedPanel* mOverlay;
};
