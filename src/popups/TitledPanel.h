#pragma once

#include "RoundedPanel.h"
#include "Theme.h"

#include <QPainter>

/// A panel of the ducking pop-ups, with a hairline under the title that lies on its top.
class TitledPanel : public RoundedPanel {
public:
    static constexpr int cornerRadius = 10;

    TitledPanel(const QString& objectName, QWidget* parent)
        : RoundedPanel(objectName, Theme::strip, Corners::All, parent) {
        setRadius(cornerRadius);
    }

    /// A panel without a title has no line.
    void setTitleHeight(int height) {
        mTitleHeight = height;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        RoundedPanel::paintEvent(event);
        QPainter(this).fillRect(0, mTitleHeight - 1, width(), 1, Theme::band);
    }

private:
    int mTitleHeight = 0;
};
