#pragma once

// TERM, INT and HUP end the run as the quit command does. Their handler only writes a byte to a
// pipe; the event loop reads it and quits from there, so nothing runs inside the signal.

namespace ui::detail {

// Catches the three signals for the run, leaving any that the run was started with ignored
// (nohup) ignored; reads the pipe from the application object's event loop.
void InstallQuitSignals();
// Gives the signals back what they did before the run.
void RemoveQuitSignals() noexcept;
// True once after a signal asked the run to end before its event loop ran: the loop is not to
// start then.
bool TakeQuitRequest() noexcept;

}  // namespace ui::detail
