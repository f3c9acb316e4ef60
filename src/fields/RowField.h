#pragma once

#include "FieldBase.h"

/// A field whose strips stand in a row, as high as the field allows and as wide as their proportions ask.
class RowField : public FieldBase {
    Q_OBJECT

protected:
    /// What lies above the row.
    struct Head {
        int height = 0;
        int right = 0; ///< The background behind the strips reaches at least this far.
        int minimumFieldWidth = 0;
    };

    explicit RowField(QWidget* parent) : FieldBase(Qt::Horizontal, parent) {}

    virtual Head layOutHead();

    void resizeEvent(QResizeEvent* event) override;
    void drawWidgetArea(QPainter& painter) const override;

private:
    /// Returns the width of the row with its margins.
    int placeRow(int top, int height, int margin, int gap);

    QRect mWidgetAreaRect; ///< While the row is not scrolled.
};
