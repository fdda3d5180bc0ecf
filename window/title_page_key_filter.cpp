#include "window/title_page_key_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Space and Enter (also the keypad's) press the focused button.
bool PressesTheButton(const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool MovesTheFocus(const QKeyEvent& key) {
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

} // namespace

TitlePageKeyFilter::TitlePageKeyFilter(QWidget& window, QWidget& titlePage, QWidget& entry,
                                       QWidget& above)
    : QObject(&window), window_(window), titlePage_(titlePage), entry_(entry), above_(above) {
    // Keys go to whichever control has the focus, so the filter sits where every event
    // passes; it looks no further than the event's type for all but a few.
    qApp->installEventFilter(this);
}

bool TitlePageKeyFilter::Shown() const {
    return !titlePage_.isHidden();
}

bool TitlePageKeyFilter::IsBeneath(const QWidget& control) const {
    return &control != &entry_ && !control.isWindow() && !IsAbove(control);
}

bool TitlePageKeyFilter::IsAbove(const QWidget& control) const {
    return &control == &above_ || above_.isAncestorOf(&control);
}

bool TitlePageKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        if (watched == &titlePage_)
            entry_.setFocus(Qt::OtherFocusReason);
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
        break;
    default:
        return false;
    }
    if (!watched->isWidgetType() || !Shown())
        return false;
    const auto& control = static_cast<const QWidget&>(*watched);
    if (control.window() != &window_ || IsAbove(control))
        return false;
    if (event->type() == QEvent::FocusIn) {
        // Nothing should move the focus beneath the title page; should anything still
        // do so, it goes straight back.
        if (!IsBeneath(control))
            return false;
        entry_.setFocus(Qt::OtherFocusReason);
        return true;
    }
    return FilterKey(control, static_cast<const QKeyEvent&>(*event));
}

// Returns whether the key is dropped.
bool TitlePageKeyFilter::FilterKey(const QWidget& receiver, const QKeyEvent& key) {
    if (&receiver == &entry_ && PressesTheButton(key))
        return false;
    if (key.type() == QEvent::KeyPress && MovesTheFocus(key))
        entry_.setFocus(Qt::TabFocusReason);
    return true;
}
