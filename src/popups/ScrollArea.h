#pragma once

#include "PageScrollArea.h"

/// One tab of the settings window: a page of type T, which scrolls when its itemCount() is more than fits.
template <typename T>
class ScrollArea : public PageScrollArea {
public:
    explicit ScrollArea(T* page, QWidget* parent = nullptr) : PageScrollArea(page, parent) {}

protected:
    int rowCount(const QWidget& page) const override { return static_cast<const T&>(page).itemCount(); }
};
