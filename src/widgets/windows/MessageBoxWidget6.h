#pragma once

#include "GIFViewer.h"
#include "MessageBoxContent.h"

/// Asks for patience, under a busy indicator. It has no answers: its owner ends the box.
class MessageBoxWidget6 : public MessageBoxContent {
    Q_OBJECT
public:
    explicit MessageBoxWidget6(QWidget* parent = nullptr) : MessageBoxContent(parent) {
        auto* busy = new GIFViewer(this, GIFViewer::Rotate, {":/Icon/Loading.png"});
        busy->start();
        place(busy, Role::Body, {30, 14, 40, 34});
        addLabel(Role::Body, {8, 58, 84, 14}, {"Please wait...", "请稍候..."});
    }
};
