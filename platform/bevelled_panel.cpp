/*
 * Paints a flat panel with a raised one-pixel edge. All its colours derive from the palette's
 * Window colour, which ApplyThemeColours replaces while the theme is active, at construction and
 * again on each style change.
 */
#include "platform/bevelled_panel.h"

#include "platform/style_manager.h"

#include <QEvent>
#include <QPainter>

BevelledPanel::BevelledPanel(QWidget* parent) : QWidget(parent) {
    // Qt then does not clear the background first, so paintEvent has to cover the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ApplyThemeColours();
}

void BevelledPanel::ApplyThemeColours() {
    if (!ThemeActive())
        return;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, ThemeColours::ControlText);
    colours.setColor(QPalette::Window, ThemeColours::Face);
    setPalette(colours);
}

void BevelledPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange)
        ApplyThemeColours();
    QWidget::changeEvent(event);
}

void BevelledPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect face = rect();
    const QColor colour = palette().color(QPalette::Window);
    painter.fillRect(face, colour);
    // Raised bevel: light along the top and left edges, shadow along the bottom and right.
    painter.setPen(colour.lighter(160));
    painter.drawLine(face.topLeft(), face.topRight());
    painter.drawLine(face.topLeft(), face.bottomLeft());
    // Drawn after the light lines, so the shadow takes the two corners they share.
    painter.setPen(colour.darker(160));
    painter.drawLine(face.bottomLeft(), face.bottomRight());
    painter.drawLine(face.topRight(), face.bottomRight());
}
