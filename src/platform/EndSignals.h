#pragma once

#include <functional>

/// The signals by which the system asks the program to end: SIGTERM, which a log-out sends, SIGINT from a terminal's
/// Ctrl+C, and SIGHUP when its terminal goes. By default each ends the process where it stands, so that what it
/// gathers to write a moment later is lost, and what it removes at its end stays. Here they end it as a quit does.
namespace EndSignals {

/// From now on, each of those signals has `end` called in the event loop of the calling thread, which is to end the
/// loop as a quit does. Until the application object goes; then each ends the process again.
void endWith(std::function<void()> end);

} // namespace EndSignals
