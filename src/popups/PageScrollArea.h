#pragma once

#include <QScrollArea>

/// Gives a page its full width, and more than its height when it has many rows. It does not own the page: either
/// may be destroyed first.
class PageScrollArea : public QScrollArea {
public:
    ~PageScrollArea() override;

protected:
    PageScrollArea(QWidget* page, QWidget* parent);

    virtual int rowCount(const QWidget& page) const = 0;

    void resizeEvent(QResizeEvent* event) override;
};
