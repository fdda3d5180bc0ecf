#include "platform/panel.h"

#include "platform/style_manager.h"

#include <QEvent>
#include <QPainter>

Panel::Panel(QWidget* parent) : QWidget(parent) {
    // Under the program's style sheet a control made after its parent was polished (as
    // the parent is shown) starts from the application's font and palette, not from the
    // parent's. Such a panel takes its parent's, so that it and its controls look the
    // same however late they are made.
    if (parent != nullptr && parent->testAttribute(Qt::WA_WState_Polished)) {
        setFont(parent->font());
        setPalette(parent->palette());
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    ApplyTextColour();
}

void Panel::SetColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void Panel::SetThemed(bool themed) {
    themed_ = themed;
    ApplyTextColour();
    update();
}

QColor Panel::FaceColour() const {
    return themed_ && ThemeActive() ? ThemeColours::Face : colour_;
}

void Panel::ApplyTextColour() {
    QPalette colours = palette();
    const QColor text = themed_ && ThemeActive() ? ThemeColours::ControlText : QColor(Qt::white);
    colours.setColor(QPalette::WindowText, text);
    colours.setColor(QPalette::Window, FaceColour());
    setPalette(colours);
}

void Panel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange)
        ApplyTextColour();
    QWidget::changeEvent(event);
}

void Panel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, FaceColour());
    // Raised bevel: light along the top and left edges, shadow along the bottom and right.
    painter.setPen(FaceColour().lighter(160));
    painter.drawLine(face.topLeft(), face.topRight());
    painter.drawLine(face.topLeft(), face.bottomLeft());
    painter.setPen(FaceColour().darker(160));
    painter.drawLine(face.bottomLeft(), face.bottomRight());
    painter.drawLine(face.topRight(), face.bottomRight());
}
