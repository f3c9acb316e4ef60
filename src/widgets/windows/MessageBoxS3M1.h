#pragma once

#include "FramelessWindow.h"

/// The window around the content of a message box. See runMessageBox() for the usual way to show one.
class MessageBoxS3M1 : public FramelessWindow {
    Q_OBJECT
public:
    explicit MessageBoxS3M1(QWidget* content, QWidget* parent = nullptr) : FramelessWindow(parent) {
        setModal(true);
        setCentralWidget(content);
    }
};
