/*
 * Paints a framed rectangle and, once aligned, keeps it as large as its parent by watching the
 * parent's resize events through an event filter.
 */
#include "platform/shape.h"

#include "platform/colour_qt.h"

#include <QEvent>
#include <QPainter>

Shape::Shape(QWidget* parent) : Control<QWidget>(parent) {
    // Qt then skips erasing the background, so paintEvent has to go on filling the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Shape::SetBrushColour(ColourValue colour) {
    brushColour_ = colour;
    update();
}

void Shape::AlignToClientArea() {
    if (!alignedToClient_ && parentWidget() != nullptr)
        parentWidget()->installEventFilter(this);
    alignedToClient_ = true;
    if (parentWidget() != nullptr)
        setGeometry(parentWidget()->rect());
}

bool Shape::eventFilter(QObject* watched, QEvent* event) {
    if (alignedToClient_ && watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // False lets the parent handle its own event.
    return false;
}

void Shape::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(brushColour_));
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel beyond the given width and height; unadjusted, its
    // right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
