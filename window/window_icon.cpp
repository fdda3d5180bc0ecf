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
    painter.setPen(Qt::white);
    // "Or" over "vani": the program's name in two lines.
    QFont font = DesignFont();
    font.setPixelSize(15);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 32, 17), Qt::AlignCenter, QStringLiteral("Or"));
    font.setPixelSize(11);
    painter.setFont(font);
    painter.drawText(QRect(0, 17, 32, 14), Qt::AlignCenter, QStringLiteral("vani"));
    painter.end();
    // Nearest palette colour for every pixel: the anti-aliased edges become greys.
    return drawing.convertToFormat(QImage::Format_Indexed8, SixteenColours(),
                                   Qt::ThresholdDither | Qt::AvoidDither);
}

QIcon ProgramIcon() {
    return QIcon(QPixmap::fromImage(ProgramIconImage()));
}
