/*
 * Show keeps just the newest value, writing it at once while the timer is idle and otherwise at
 * the next timeout.
 */
#include "window/paced_time_bar.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace {

constexpr int PaceMilliseconds = 20;

} // namespace

PacedTimeBar::PacedTimeBar(QScrollBar& bar) : QObject(&bar), bar_(bar) {
    pace_.setSingleShot(true);
    pace_.setInterval(PaceMilliseconds);
    connect(&pace_, &QTimer::timeout, this, &PacedTimeBar::ShowPending);
}

void PacedTimeBar::Show(int value) {
    pending_ = value;
    if (!pace_.isActive())
        ShowPending();
}

void PacedTimeBar::ShowPending() {
    // A timeout with nothing new leaves the timer stopped, so the next Show acts at once.
    if (!pending_)
        return;
    // The lesson's day written into the bar sends no command back.
    const QSignalBlocker noEcho(&bar_);
    bar_.setValue(*pending_);
    pending_.reset();
    pace_.start();
}
