#include "platform/event_pump.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <memory>

namespace {

// Qt hands out in one pass only the events that were pending when the pass began; an
// event posted meanwhile (the repaint after a control was shown, say) waits for the
// next pass. Passes follow one another until one finds nothing to do. The bound keeps
// a source of endless events (a running animation) from holding the pump.
constexpr int MaxPassesPerPump = 32;

void DispatchPending() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr)
        return;
    for (int pass = 0; pass < MaxPassesPerPump; ++pass)
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            return;
}

// Shared so that a hook which replaces or removes itself while it runs stays alive
// until it returns.
std::shared_ptr<const std::function<void()>>& PumpHook() {
    static std::shared_ptr<const std::function<void()>> hook;
    return hook;
}

bool RunPumpHook() {
    const auto hook = PumpHook();
    if (!hook)
        return false;
    (*hook)();
    return true;
}

} // namespace

void DispatchPendingEvents() {
    RunPumpHook();
    DispatchPending();
}

void WaitForEvents() {
    if (!RunPumpHook()) {
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    DispatchPending();
}

void SetPumpHook(std::function<void()> hook) {
    PumpHook() = hook ? std::make_shared<const std::function<void()>>(std::move(hook)) : nullptr;
}
