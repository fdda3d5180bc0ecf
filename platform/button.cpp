#include "platform/button.h"

#include "platform/handler_guard.h"

#include <QKeyEvent>

namespace {

bool IsEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The same key event with Space as its key: Qt's button presses on Space and clicks on
// its release, drawn pressed in between.
QKeyEvent AsSpace(const QKeyEvent& event) {
    return QKeyEvent(event.type(), Qt::Key_Space, event.modifiers(), QStringLiteral(" "),
                     event.isAutoRepeat(), static_cast<quint16>(event.count()));
}

} // namespace

Button::Button(QWidget* parent, const QString& caption) : QPushButton(caption, parent) {
    setAccessibleName(caption);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        // A copy: the handler may replace itself while it runs.
        const auto handler = onClick_;
        if (handler)
            RunGuarded(handler);
    });
}

void Button::keyPressEvent(QKeyEvent* event) {
    if (!IsEnter(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    QKeyEvent space = AsSpace(*event);
    QPushButton::keyPressEvent(&space);
    event->setAccepted(space.isAccepted());
}

void Button::keyReleaseEvent(QKeyEvent* event) {
    if (!IsEnter(*event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    QKeyEvent space = AsSpace(*event);
    QPushButton::keyReleaseEvent(&space);
    event->setAccepted(space.isAccepted());
}
