/*
 * Paints a single text in the manner of a line editor and announces its changes. SetText stores
 * the value and schedules a repaint; paintEvent then takes the prepared layout from layouts_,
 * which LayoutOf fills once per string and a font change empties.
 */
#include "platform/read_only_field.h"

#include "platform/read_only_field_accessibility.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>

namespace {

// The line editor's own inner margin, so the text stands where a line editor puts it.
constexpr int TextMargin = 2;

} // namespace

ReadOnlyField::ReadOnlyField(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::IBeamCursor);
    InstallReadOnlyFieldAccessibility();
}

void ReadOnlyField::SetText(const QString& value) {
    if (value == text_)
        return;
    text_ = value;
    update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, QString(), text_);
        QAccessible::updateAccessibility(&event);
    }
    // Reached only when the value differs, so a listener that sets the same text again causes no
    // loop.
    emit textChanged(text_);
}

QPoint ReadOnlyField::TextOrigin() const {
    const int lineHeight = fontMetrics().height();
    // The added 1 rounds an odd remainder up: height 24 with line height 17 gives (24 - 17 + 1) /
    // 2 = 4.
    return {TextMargin, (height() - lineHeight + 1) / 2};
}

void ReadOnlyField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawStaticText(TextOrigin(), LayoutOf(text_));
    if (hasFocus()) {
        painter.setPen(palette().color(QPalette::Highlight));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the
        // smaller rectangle.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ReadOnlyField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        layouts_.clear();
    QWidget::changeEvent(event);
}

void ReadOnlyField::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void ReadOnlyField::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

const QStaticText& ReadOnlyField::LayoutOf(const QString& text) {
    auto found = layouts_.find(text);
    if (found == layouts_.end()) {
        QStaticText layout(text);
        // Without this, text that looks like markup could be drawn as rich text.
        layout.setTextFormat(Qt::PlainText);
        layout.prepare(QTransform(), font());
        found = layouts_.insert(text, layout);
    }
    return found.value();
}
