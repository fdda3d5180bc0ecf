#pragma once

// The boundary between Qt's event dispatch and the program's handlers. Every handler
// is entered through RunGuarded: an error it raises (an integer overflow, a range check
// error, any other std::exception) is reported in the program's error box and ends
// only that handler; no exception crosses a Qt event handler.

#include <QObject>
#include <QString>
#include <functional>
#include <type_traits>
#include <utility>

void RunGuarded(const std::function<void()>& handler);

// Connects `signal` to `handler`, entered through RunGuarded: the way every control
// gives the program a command. The handler takes the signal's arguments, or none.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectGuarded(Sender* sender, Signal signal, const QObject* context,
                                       Handler handler) {
    return QObject::connect(
        sender, signal, context, [handler = std::move(handler)](const auto&... arguments) -> void {
            RunGuarded([&] {
                if constexpr (std::is_invocable_v<const Handler&, decltype(arguments)...>)
                    handler(arguments...);
                else
                    handler();
            });
        });
}

// Shows an error in the program's error box, or hands it to the reporter in place.
void ReportError(const QString& text);

// Replaces the error box (a modal message box titled "Orvani"), e.g. so that a test can
// collect the reports. An empty function restores the box.
void SetErrorReporter(std::function<void(const QString&)> reporter);

// How many guarded handlers are running right now, nested in one another.
int ActiveHandlerCount();
