/*
 * Renders a text into an image cropped to its black pixels and copies those into a picture.
 * RenderInk draws with a given font on a roomy canvas and crops it; the placing functions then
 * turn an edge or a centre into a corner from the ink's size, for StampInk to use. Rendering
 * throws on a third colour, and stamping copies black alone, so the picture's ground shows between
 * the strokes.
 */
#include "picture_drawing/pixel_lettering.h"

#include "picture_drawing/pixel_drawing.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <stdexcept>

namespace {

QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y);
            if (colour == GroundWhite)
                continue;
            if (colour != DrawingBlack)
                throw std::runtime_error("lettering was smoothed: grey pixels in the ink");
            // Uniting with a null rectangle yields the other one, so the first ink pixel starts
            // the bounds. Without ink they stay empty, and RenderInk throws.
            bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

} // namespace

QFont PixelFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    // QFont accepts a name that is not installed and silently falls back; QFontInfo tells the
    // family really matched.
    if (QFontInfo(font).family() != family)
        throw std::runtime_error("font not installed: " + family.toStdString());
    return font;
}

QImage RenderInk(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    // One font size of room on each side keeps glyphs that reach beyond their advance or line
    // height from being cut before the crop.
    const int margin = font.pixelSize();
    QImage canvas =
        BlankPicture(metrics.horizontalAdvance(text) + 2 * margin, metrics.height() + 2 * margin);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor(DrawingBlack));
    painter.drawText(margin, margin + metrics.ascent(), text);
    painter.end();
    const QRect bounds = InkBounds(canvas);
    if (bounds.isEmpty())
        throw std::runtime_error("no ink for text " + text.toStdString());
    return canvas.copy(bounds);
}

void StampInk(ScaledPicture& picture, const QImage& ink, QPoint topLeft, const QRect& allowed) {
    const DrawingScale& scale = picture.scale;
    // `allowed` comes in 1 × pixels but `topLeft` in scaled ones, so the corners are scaled before
    // the two are compared.
    QRect place(QPoint(scale.Start(allowed.left()), scale.Start(allowed.top())),
                QPoint(scale.Last(allowed.right()), scale.Last(allowed.bottom())));
    if (scale.Factor() == 1.0) {
        if (!place.contains(QRect(topLeft, ink.size())))
            throw std::runtime_error("lettering does not fit its place in the picture");
    } else {
        const int margin = scale.LineWidth();
        place.adjust(-margin, -margin, margin, margin);
    }
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (ink.pixel(x, y) == DrawingBlack && place.contains(topLeft + QPoint(x, y)))
                PutPixel(picture.image, topLeft.x() + x, topLeft.y() + y, DrawingBlack);
}

int LeftForRightEdge(const QImage& ink, int rightColumn) {
    // Both columns are inclusive: ink 10 pixels wide that ends at column 36 starts at 27.
    return rightColumn - ink.width() + 1;
}

int LeftForCentre(const QImage& ink, int centreColumn) {
    // About column 50, ink 5 wide covers 48 to 52 and ink 4 wide covers 48 to 51.
    return centreColumn - ink.width() / 2;
}

int TopForBottomEdge(const QImage& ink, int bottomRow) {
    return bottomRow - ink.height() + 1;
}
