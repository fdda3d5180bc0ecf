#include "platform/paint_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    overlay_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    overlay_.fill(Qt::transparent);
}

void PaintBox::Refresh() {
    DropOverlay(rect());
    UpdateOpacity(); // Qt paints the controls beneath
    repaint();
}

void PaintBox::ControlBeneathChanged(const QRect& area) {
    const QRect inside = area & rect();
    if (inside.isEmpty())
        return;
    DropOverlay(inside);
    UpdateOpacity(); // Qt paints the control beneath, and this paint box over it
    update(inside);
}

void PaintBox::resizeEvent(QResizeEvent* /*event*/) {
    overlay_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    overlay_.fill(Qt::transparent);
    overlayCoversAll_ = false;
    UpdateOpacity();
}

void PaintBox::SurfaceChanged(const QRect& area, bool filled) {
    if (filled && area == rect())
        overlayCoversAll_ = true;
    UpdateOpacity();
    ownRepaint_ = area;
    ownRepaintShown_ = QRegion();
    repaint(area);
    ownRepaint_.reset();
    // What did not reach the screen (hidden, covered by another control) is not kept.
    const QRegion unseen = QRegion(area) - ownRepaintShown_;
    if (!unseen.isEmpty())
        DropOverlay(unseen);
}

void PaintBox::paintEvent(QPaintEvent* event) {
    const QRegion own = ownRepaint_ ? event->region() & *ownRepaint_ : QRegion();
    const QRegion foreign = event->region() - own;
    QPainter painter(this);
    if (!foreign.isEmpty()) {
        // An opaque paint box is painted alone: it shows what lies beneath itself.
        if (testAttribute(Qt::WA_OpaquePaintEvent)) {
            const QRect area = foreign.boundingRect();
            painter.setClipRegion(foreign);
            painter.drawImage(area.topLeft(), ImageBeneath(area));
            painter.setClipping(false);
        }
        DropOverlay(foreign);
        if (onDrawingLost_)
            QTimer::singleShot(0, this, [this] {
                if (const auto handler = onDrawingLost_)
                    handler();
            });
    }
    if (!own.isEmpty()) {
        PaintOverlay(painter, own);
        ownRepaintShown_ += own;
    }
    painter.end();
    UpdateOpacity();
}

void PaintBox::PaintOverlay(QPainter& painter, const QRegion& region) {
    if (overlayCoversAll_) {
        // Every pixel is opaque: the same bits read as RGB32 take Qt's plain-copy path.
        const QImage opaque(overlay_.constBits(), overlay_.width(), overlay_.height(),
                            overlay_.bytesPerLine(), QImage::Format_RGB32);
        for (const QRect& part : region)
            painter.drawImage(part.topLeft(), opaque, part);
        return;
    }
    for (const QRect& part : region)
        painter.drawImage(part.topLeft(), overlay_, part);
}

void PaintBox::DropOverlay(const QRegion& region) {
    QPainter painter(&overlay_);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const QRect& part : region)
        painter.fillRect(part, Qt::transparent);
    overlayCoversAll_ = false;
}

void PaintBox::UpdateOpacity() {
    if (testAttribute(Qt::WA_OpaquePaintEvent) != overlayCoversAll_)
        setAttribute(Qt::WA_OpaquePaintEvent, overlayCoversAll_);
}

namespace {

// Renders `source` (in the control's coordinates) so that the control's origin lands on
// `origin` of the painter; Qt places the source's bounding corner at the target offset.
void RenderPart(QWidget* control, QPainter& painter, QPoint origin, const QRegion& source,
                QWidget::RenderFlags flags) {
    control->render(&painter, origin + source.boundingRect().topLeft(), source, flags);
}

} // namespace

void PaintBox::PaintBeneath(QPainter& painter, const QRegion& region) {
    QWidget* parent = parentWidget();
    if (parent == nullptr)
        return;
    const QRegion inParent = region.translated(pos());
    RenderPart(parent, painter, -pos(), inParent, QWidget::DrawWindowBackground);
    for (QObject* child : parent->children()) {
        if (child == this)
            break;
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling == nullptr || sibling->isHidden() || sibling->isWindow())
            continue;
        const QRegion overlap = inParent & sibling->geometry();
        if (!overlap.isEmpty())
            RenderPart(sibling, painter, sibling->pos() - pos(),
                       overlap.translated(-sibling->pos()),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
}

// Rendered into an image of its own: Qt's render() does not paint reliably into the
// painter of a paint event in progress.
QImage PaintBox::ImageBeneath(const QRect& area) {
    QImage beneath(area.size(), QImage::Format_ARGB32_Premultiplied);
    beneath.fill(Qt::black);
    QPainter painter(&beneath);
    painter.translate(-area.topLeft());
    PaintBeneath(painter, area);
    return beneath;
}

void PaintBox::PrepareToRead(const QRect& area) {
    // The overlay is drawn over what lies beneath; where it is empty, beneath shows.
    QPainter painter(&overlay_);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.drawImage(area.topLeft(), ImageBeneath(area));
}
