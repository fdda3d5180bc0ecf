#include "platform/button.h"

#include "platform/handler_guard.h"

Button::Button(QWidget* parent, const QString& caption) : Control<QPushButton>(caption, parent) {
    setAccessibleName(caption);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        // A copy: the handler may replace itself while it runs.
        const auto handler = onClick_;
        if (handler)
            RunGuarded(handler);
    });
}

void Button::Click() {
    const auto handler = onClick_;
    if (handler)
        handler();
}
