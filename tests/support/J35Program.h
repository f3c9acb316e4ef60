#pragma once

#include "ConsoleProgram.h"
#include "MainWindow_J35.h"

/// The whole program on a simulated J35. No device name selects that model's window, so this registers it.
class J35Program : public ConsoleProgram {
public:
    explicit J35Program(const QVariantMap& settings = {}, bool factoryFresh = false)
        : ConsoleProgram({.model = SimulationSetup::J35, .factoryFresh = factoryFresh}, settings) {
        connector().registerModel<MainWindow_J35>("J35");
    }

    MainWindow_J35& window() { return *qobject_cast<MainWindow_J35*>(connector().mainWindow()); }

    /// Returns once the window shows, without waiting for the device's state.
    MainWindow_J35& open() {
        launch();
        awaitWindow();
        return window();
    }

    /// A frame as the reader thread delivers it, without the wait.
    void deliver(quint16 id, qint32 value) { window().in_mDevice_newFrameReceived({id, value}); }
};
