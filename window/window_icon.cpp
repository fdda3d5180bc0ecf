#include "window/window_icon.h"

#include "platform/fonts.h"

#include <QPainter>

namespace {

// The sixteen colours of the classic display palette.
QList<QRgb> SixteenColours() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

} // namespace

QImage ProgramIconImage() {
    QImage drawing(32, 32, QImage::Format_RGB32);
    drawing.fill(Qt::black);
    QPainter painter(&drawing);
    QFont font = DesignFont();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 1, 32, 15), Qt::AlignCenter, QStringLiteral("OR"));
    painter.drawText(QRect(0, 16, 32, 15), Qt::AlignCenter, QStringLiteral("VA"));
    painter.end();
    // Nearest palette colour for every pixel: the anti-aliased edges become greys.
    return drawing.convertToFormat(QImage::Format_Indexed8, SixteenColours(),
                                   Qt::ThresholdDither | Qt::AvoidDither);
}

QIcon ProgramIcon() {
    return QIcon(QPixmap::fromImage(ProgramIconImage()));
}
