#pragma once

#include <QRgb>

#include <functional>
#include <optional>

class QObject;
class QWindow;

/// Whether the desktop blends a window's transparent pixels with what lies behind it. An X11 display does so only
/// while a compositing manager runs; without one, whatever a window leaves transparent shows black. Every other
/// desktop that Qt draws on blends, or has no screen to show anything on. Asks the display each time, so that a
/// compositor started or stopped meanwhile is seen. GUI thread only.
bool desktopBlendsWindows();

/// Calls `changed` each time a compositing manager starts or stops on the display, for as long as `receiver` lives,
/// once the event that tells of it has been handled. Never where the desktop always blends. GUI thread only.
void watchDesktopBlending(QObject* receiver, std::function<void()> changed);

/// What the display fills a native window with where, and before, its program draws: from the window's first frame on,
/// that is the moment between its mapping and its first paint, and wherever it is exposed. An X11 window has nothing
/// of its own there, which shows black on a window with an alpha channel that nothing blends; with an opaque ground
/// it shows that colour instead. Without one, the window is left to its program again. Nothing elsewhere, where the
/// window system fills nothing it does not draw. It also makes the window opaque again after clearFrameBeforeHiding().
/// GUI thread only, on a window that has its native one.
void setNativeGround(const QWindow& window, std::optional<QRgb> ground);

/// Called before a window is hidden. An X11 window manager keeps the frame of a window for a moment after the window
/// itself has gone, and what it lays under a window with an alpha channel shows black there until the frame goes too;
/// a window that opens beneath then can keep it until it is drawn. Where the desktop blends, this makes the frame
/// transparent first, and waits a moment at most for the window manager to pass that on to it, where the compositor
/// reads it; a window manager that does not do so is not waited for again. The window is opaque again once it is next
/// shown (setNativeGround). Where the desktop does not blend, nothing reads that: the frame's shape is emptied instead,
/// so that the display shows what lies beneath it before the window goes. A window manager makes a new frame each time
/// that it takes a window on. Nothing for a window that no window manager frames, or elsewhere. GUI thread only.
void clearFrameBeforeHiding(const QWindow& window, bool blended);
