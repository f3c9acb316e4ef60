#pragma once

#include "SvgPixmap.h"

#include <QPainter>
#include <QPushButton>

/// The on-off switch of the settings pages. Its picture is twice as wide as it is high.
class SwitchButton : public QPushButton {
public:
    explicit SwitchButton(QWidget* parent = nullptr) : QPushButton(parent) {
        setCheckable(true);
        setAutoDefault(false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QSize picture = QSize(2, 1).scaled(size(), Qt::KeepAspectRatio);
        const QString path = isChecked() ? ":/Icon/switchOn.svg" : ":/Icon/switchOff.svg";
        QPainter(this).drawPixmap((width() - picture.width()) / 2, (height() - picture.height()) / 2,
                                  sharedSvg(path, picture, devicePixelRatio()));
    }
};
