#include "platform/image_control.h"

#include "platform/paint_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <utility>

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    picture_.SetChangeHandler([this](const QRect& area) { PictureChanged(area); });
}

void ImageControl::AssignPicture(Bitmap picture) {
    picture_ = std::move(picture);
    PictureChanged(rect()); // the old picture may have been larger
}

// The repaint is queued: the next pass of the event pump puts the new picture on the
// screen, beneath anything drawn over it afterwards. A paint box above that shows a
// whole frame is painted alone by Qt, so it is told that the picture beneath changed.
void ImageControl::PictureChanged(const QRect& area) {
    update(area);
    if (parentWidget() == nullptr)
        return;
    bool above = false;
    for (QObject* child : parentWidget()->children()) {
        if (child == this) {
            above = true;
            continue;
        }
        auto* box = dynamic_cast<PaintBox*>(child);
        if (above && box != nullptr)
            box->ControlBeneathChanged(area.translated(pos() - box->pos()));
    }
}

void ImageControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& image = picture_.Image();
    for (const QRect& part : event->region() & image.rect())
        painter.drawImage(part.topLeft(), image, part);
}
