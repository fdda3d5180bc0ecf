#include "platform/scroll_bar.h"

#include <QPainter>

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus); // a tab stop: the arrow keys move it
    // Qt's menu for scroll bars jumps to the ends and by pages; the bar moves one step
    // at a time only.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void ScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
