#pragma once

// The event pump: the program lets Qt dispatch pending events from inside its own
// loops (a running revolution, a paused wait), so handlers run nested in one another.

#include <functional>

// One pass: dispatches every pending event (input, posted events, repaints), including
// those that the handlers post meanwhile, and returns without waiting when none is left.
void DispatchPendingEvents();

// Blocks until at least one new event has arrived, and dispatches it with everything
// else pending. A paused loop `while (flag) WaitForEvents();` uses next to no processor
// time and wakes as soon as the event that clears the flag has been handled. While a
// pump hook is installed the wait does not block: the hook runs, then one pass, since
// the hook itself may have cleared the flag.
void WaitForEvents();

// Installs a function called at the start of every DispatchPendingEvents and WaitForEvents,
// so that a test can act "in the pump of day step N". An empty function removes it.
void SetPumpHook(std::function<void()> hook);
