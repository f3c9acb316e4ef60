#pragma once

/// Whether the desktop blends a window's transparent pixels with what lies behind it. An X11 display does so only
/// while a compositing manager runs; without one, whatever a window leaves transparent shows black. Every other
/// desktop that Qt draws on blends, or has no screen to show anything on. Asks the display each time, so that a
/// compositor started or stopped meanwhile is seen. GUI thread only.
bool desktopBlendsWindows();
