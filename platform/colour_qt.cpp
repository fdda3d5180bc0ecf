/*
 * Converts channel by channel, since ColourValue has red in its low byte and QRgb has blue.
 */
#include "platform/colour_qt.h"

QColor ToQColor(ColourValue colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

QRgb ToQRgb(ColourValue colour) {
    return qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

ColourValue FromQRgb(QRgb rgb) {
    return ColourFromRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}
