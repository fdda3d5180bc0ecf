#include "platform/edit.h"

Edit::Edit(QWidget* parent) : Control<QLineEdit>(parent) {
    setReadOnly(true);
    setFrame(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    // Fills its own white ground, so repainting the date every simulated day does not
    // repaint the panel beneath it.
    setAutoFillBackground(true);
}
