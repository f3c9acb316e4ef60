#pragma once

#include "FramelessWindow.h"
#include "GIFViewer.h"
#include "RunMessageBox.h"

/// A busy indicator that holds the user's input back while it shows.
class LoadingOverlay : public FramelessWindow {
    Q_OBJECT
public:
    explicit LoadingOverlay(QWidget* parent) : FramelessWindow(parent), mIndicator(new GIFViewer) {
        setCentralWidget(mIndicator);
        setModal(true);
        setMovable(false);
        setResizable(false);
        setWindowMode(Bare);
    }

    /// On the middle of its parent.
    void present() {
        constexpr QSizeF share(0.12, 0.12);
        mIndicator->modifyResource({":/Icon/Loading.png"});
        mIndicator->start();
        setGeometry(centredOn(parentWidget()->geometry(), share));
        show();
    }

private:
    GIFViewer* mIndicator;
};
