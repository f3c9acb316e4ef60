#pragma once

#include "Page.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

/// The first page of the stack: a progress bar between two lines of text. The connector shows an update's progress,
/// so this page stays blank; the numbers under which the other pages are stored count on it.
class Q91UpgradePage : public Page {
public:
    Q91UpgradePage() : Page("Upgd") {
        constexpr int rowCount = 7;
        auto* grid = new QGridLayout(this);
        for (int row = 0; row < rowCount; ++row)
            grid->setRowStretch(row, 100);
        grid->setColumnStretch(0, 10);
        grid->setColumnStretch(1, 100);
        grid->setColumnStretch(2, 10);

        auto* bar = add<QProgressBar>(*grid, 3, "ProgressBar");
        bar->setMinimumSize(1, 1);
        bar->setValue(0);
        bar->setTextVisible(false);
        add<QLabel>(*grid, 1, "Label1");
        add<QLabel>(*grid, 5, "Label2");
    }

private:
    template <typename Widget>
    Widget* add(QGridLayout& grid, int row, const char* name) {
        auto* widget = new Widget;
        widget->setObjectName(objectName() + name);
        widget->setAlignment(Qt::AlignCenter);
        grid.addWidget(widget, row, 1);
        return widget;
    }
};
