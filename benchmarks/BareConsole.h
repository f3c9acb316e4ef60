#pragma once

#include "BareBar.h"

#include <QLabel>
#include <QMainWindow>

/// The floor of the whole program: a window with one line of text and rows of bare bars, as large as a strip's.
class BareConsole : public QMainWindow {
public:
    BareConsole(QSize size, int barCount) {
        constexpr QSize barSize(10, 250);
        constexpr int rows = 2;
        const int columns = (barCount + rows - 1) / rows;

        resize(size);
        new QLabel("Floor", this);
        for (int i = 0; i < barCount; ++i) {
            const QPoint cell(i % columns * size.width() / columns, i / columns * size.height() / rows);
            mBars.append(new BareBar(this));
            mBars.last()->setGeometry({cell + QPoint(0, size.height() / 10), barSize});
        }
    }

    const QList<BareBar*>& bars() const { return mBars; }

private:
    QList<BareBar*> mBars;
};
