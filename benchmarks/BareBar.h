#pragma once

#include "Theme.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

/// The least that Qt can do for a moving bar, and so the floor against which the meters are measured: an opaque
/// widget that copies the changed strip from two ready pictures, without scale, text or ballistics.
class BareBar : public QWidget {
public:
    explicit BareBar(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    /// In tenths of a dB, from -600 to 0.
    void setValue(int level) {
        const int top = -level * height() / 600;
        update(0, std::min(top, mTop), width(), std::abs(top - mTop));
        mTop = top;
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        mDark = QPixmap(size());
        mDark.fill(Theme::strip);
        mLit = QPixmap(size());
        mLit.fill(Theme::accent);
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawPixmap(event->rect(), mDark, event->rect());
        if (const QRect lit = event->rect() & rect().adjusted(0, mTop, 0, 0); !lit.isEmpty())
            painter.drawPixmap(lit, mLit, lit);
    }

private:
    QPixmap mDark;
    QPixmap mLit;
    int mTop = 0;
};
