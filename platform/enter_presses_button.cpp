/*
 * An event filter on the button replaces the press and release of Return or Enter by the same
 * event with Space, and holds back the original.
 */
#include "platform/enter_presses_button.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

bool IsEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// Hands Return and Enter on to the button as Space.
class EnterAsSpace final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!IsEnter(key))
            return false;
        QKeyEvent space(key.type(), Qt::Key_Space, key.modifiers(), QStringLiteral(" "),
                        key.isAutoRepeat(), static_cast<quint16>(key.count()));
        // The sent event passes through this filter again, but its key is now Space, so it goes on
        // to the button.
        QCoreApplication::sendEvent(watched, &space);
        event->setAccepted(space.isAccepted());
        return true;
    }
};

} // namespace

void PressOnEnter(QAbstractButton& button) {
    // The button owns the filter as its child and deletes it.
    button.installEventFilter(new EnterAsSpace(&button));
}
