#include "platform/arrow_key_scroll_bar.h"

#include <QKeyEvent>
#include <QPainter>

ArrowKeyScrollBar::ArrowKeyScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus); // a tab stop: the arrow keys move it
    // Qt's menu for scroll bars jumps to the ends and by pages; the bar moves one step
    // at a time only.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void ArrowKeyScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// QScrollBar inverts its controls, so that Up moves a vertical bar towards its top, its
// lowest value; Qt applies that to every arrow key, so on a horizontal bar Right and Up
// would lower the value. The inversion stays for the wheel, which turned down raises
// the value as on any scroll bar.
void ArrowKeyScrollBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepSub);
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
}
