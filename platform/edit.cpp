#include "platform/edit.h"

Edit::Edit(QWidget* parent) : Control<QLineEdit>(parent) {
    setReadOnly(true);
    setFrame(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}
