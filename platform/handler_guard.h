#pragma once

// The boundary between Qt's event dispatch and the program's handlers. Every handler
// is entered through RunGuarded: an error it raises (an integer overflow, a range check
// error, any other std::exception) is reported in the program's error box and ends
// only that handler; no exception crosses a Qt event handler.

#include <QString>
#include <functional>

void RunGuarded(const std::function<void()>& handler);

// Shows an error in the program's error box, or hands it to the reporter in place.
void ReportError(const QString& text);

// Replaces the error box (a modal message box titled "Orvani"), e.g. so that a test can
// collect the reports. An empty function restores the box.
void SetErrorReporter(std::function<void(const QString&)> reporter);

// How many guarded handlers are running right now, nested in one another.
int ActiveHandlerCount();
