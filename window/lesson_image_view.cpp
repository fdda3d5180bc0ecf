/*
 * Paints the lesson's pixel buffer into a widget: ShowChanged requests an area, and paintEvent
 * copies that area from the buffer.
 */
#include "window/lesson_image_view.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

LessonImageView::LessonImageView(QWidget* parent, const Image& image)
    : QWidget(parent), image_(image) {
    // The image covers the whole view: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LessonImageView::ShowChanged(const QRect& area) {
    repaint(area);
}

void LessonImageView::paintEvent(QPaintEvent* event) {
    // Wraps the buffer without owning it; Format_RGB32 reads four bytes a pixel, so Colour must
    // keep that size.
    const QImage pixels(reinterpret_cast<const uchar*>(image_.Data()), image_.Width(),
                        image_.Height(), image_.Width() * static_cast<int>(sizeof(Colour)),
                        QImage::Format_RGB32);
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // One rectangle serves as target and source, so pixels are not scaled.
    const QRect area = event->rect();
    painter.drawImage(area, pixels, area);
}
