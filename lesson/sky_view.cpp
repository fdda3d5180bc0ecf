#include "lesson/sky_view.h"

#include "lesson/drawing.h"
#include "lesson/measurement_marks.h"
#include "simulation/guarded_arithmetic.h"

#include <utility>

namespace {

constexpr std::int32_t DiscRadius = 5;

} // namespace

SkyView::SkyView(SkyPictures pictures)
    : pictures_{std::move(pictures.plain), std::move(pictures.orbit),
                std::move(pictures.coordinates)},
      saved_(pictures_), frame_(pictures_[0]), shown_(pictures_[0]) {}

void SkyView::DrawStar(std::int32_t x, std::int32_t y, const DisplayState& display, bool trace) {
    DrawEllipse(frame_,
                {GuardedSub(x, DiscRadius), GuardedSub(y, DiscRadius), GuardedAdd(x, DiscRadius),
                 GuardedAdd(y, DiscRadius)},
                Rgb(0, 0, 0), display.starColour);
    if (!trace)
        return;
    SetPixel(pictures_[Index(OrbitView::Shown)], x, y, display.traceColour);
    SetPixel(pictures_[Index(OrbitView::WithCoordinates)], x, y, display.traceColour);
}

void SkyView::DrawBackground(OrbitView view, bool marks, long double currentMjd,
                             std::int32_t invertCount) {
    DrawImage(frame_, 0, 0, Picture(view));
    if (!marks)
        return;
    // Into the frame only: the pictures, and with them the precession trace, stay as
    // they are.
    const Colour colour = SkyMeasurementColour(invertCount);
    reachedMarksInFrame_ = 0;
    for (const MeasurementMark& mark : SkyMeasurementMarks())
        if (MarkShown(mark, currentMjd)) {
            DrawMeasurementMark(frame_, mark.x, mark.y, colour);
            ++reachedMarksInFrame_;
        }
}

bool SkyView::ReachedMarksChanged(long double currentMjd) const {
    return ReachedMarks(currentMjd) != reachedMarksInFrame_;
}

std::size_t SkyView::ReachedMarks(long double currentMjd) const {
    std::size_t reached = 0;
    for (const MeasurementMark& mark : SkyMeasurementMarks())
        reached += MarkShown(mark, currentMjd) ? 1 : 0;
    return reached;
}

PixelBox SkyView::Present() {
    return DrawImage(shown_, 0, 0, frame_);
}

void SkyView::RestoreBackgrounds() {
    pictures_ = saved_;
}

void SkyView::InvertPictures() {
    for (Image& picture : pictures_)
        InvertBox(picture, picture.Box());
}
