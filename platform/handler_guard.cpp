/*
 * Runs handlers inside a catch-all and turns whatever they throw into a text, which goes to the
 * installed reporter or else to a modal box. The reporter and the count of running handlers are
 * shared by the whole program.
 */
#include "platform/handler_guard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <exception>
#include <stdexcept>

namespace {

std::function<void(const QString&)>& Reporter() {
    static std::function<void(const QString&)> reporter;
    return reporter;
}

int activeHandlers = 0;

void ShowErrorBox(const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Orvani"), text);
}

class ActiveHandler {
  public:
    ActiveHandler() { ++activeHandlers; }
    ~ActiveHandler() { --activeHandlers; }
    ActiveHandler(const ActiveHandler&) = delete;
    ActiveHandler& operator=(const ActiveHandler&) = delete;
};

} // namespace

void ReportError(const QString& text) {
    // A copy, so that a reporter may replace itself while it runs.
    const auto reporter = Reporter();
    if (reporter)
        reporter(text);
    else
        ShowErrorBox(text);
}

void SetErrorReporter(std::function<void(const QString&)> reporter) {
    Reporter() = std::move(reporter);
}

int ActiveHandlerCount() {
    return activeHandlers;
}

void RunGuarded(const std::function<void()>& handler) {
    // Lives until the function ends, so a handler still counts while its error is being reported,
    // and the count also drops if reporting throws.
    const ActiveHandler active;
    // The two specific types come first because both derive from std::exception, whose clause
    // would otherwise catch them.
    try {
        handler();
    } catch (const std::overflow_error&) {
        ReportError(QCoreApplication::translate("ErrorReport", "Integer overflow"));
    } catch (const std::range_error&) {
        ReportError(QCoreApplication::translate("ErrorReport", "Range check error"));
    } catch (const std::exception& error) {
        ReportError(QString::fromUtf8(error.what()));
    } catch (...) {
        ReportError(QCoreApplication::translate("ErrorReport", "Unknown error"));
    }
}
