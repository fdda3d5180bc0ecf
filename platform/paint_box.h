#pragma once

// A paint box: a transparent area whose canvas draws straight onto the screen. It keeps
// no picture of its own. Each canvas operation draws into an overlay and repaints the
// touched rectangle at once, so the pixels are on screen when the call returns (also
// inside a nested event pump). Whenever the area is repainted for any other reason
// (shown again, uncovered, the control beneath changed, Refresh), the overlay is
// dropped there and the controls beneath show through until the program draws again.

#include "platform/canvas.h"
#include "platform/canvas_surface.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

class QPainter;

class PaintBox final : public QWidget, private CanvasSurface {
  public:
    explicit PaintBox(QWidget* parent);

    Canvas& GetCanvas() { return canvas_; }

    // Repaints the area at once from the controls beneath, dropping everything drawn.
    void Refresh();

    // A control beneath has changed in `area` (paint box coordinates) and will repaint
    // itself with the next pass of the event pump; what was drawn over it there goes.
    void ControlBeneathChanged(const QRect& area);

    // Called from the event loop, after a repaint for another reason has dropped what
    // was drawn, so that the program can draw it again; by default nothing is.
    void SetOnDrawingLost(std::function<void()> handler) { onDrawingLost_ = std::move(handler); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QImage& SurfacePixels() override { return overlay_; }
    void PrepareToRead(const QRect& area) override;
    void SurfaceChanged(const QRect& area, bool filled) override;

    void DropOverlay(const QRegion& region);
    void PaintOverlay(QPainter& painter, const QRegion& region);
    // Paints what lies beneath the paint box: its parent's own face and the siblings
    // stacked below it, in the paint box's coordinates.
    void PaintBeneath(QPainter& painter, const QRegion& region);
    QImage ImageBeneath(const QRect& area);
    // While the overlay covers the whole area, Qt need not paint the controls beneath
    // before the overlay: a full frame then costs one copy to the screen.
    void UpdateOpacity();

    // Premultiplied ARGB: transparent where nothing is drawn, opaque where drawn.
    QImage overlay_;
    bool overlayCoversAll_ = false;
    Canvas canvas_{*this};
    // Set while a canvas operation repaints its rectangle; the paint event records what
    // of it reached the screen.
    std::optional<QRect> ownRepaint_;
    QRegion ownRepaintShown_;
    std::function<void()> onDrawingLost_;
};
