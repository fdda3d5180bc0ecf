#include "lesson/sky_view.h"

#include "lesson/drawing.h"
#include "lesson/measurement_marks.h"
#include "simulation/guarded_arithmetic.h"
#include "simulation/orbit_model.h"

#include <utility>

namespace {

constexpr std::int32_t DiscRadius = 5;

// The corner between pixels that the star's disc is centred on at `scale`: at 1 × the
// star's pixel.
SkyPixel DiscCentre(const DrawingScale& scale, const ModelState& model) {
    return {scale.Corner(model.starX, model.starColumn - model.starX),
            scale.Corner(model.starY, model.starRow - model.starY)};
}

} // namespace

SkyView::SkyView(SkyPictures pictures)
    : pictures_{std::move(pictures.plain), std::move(pictures.orbit),
                std::move(pictures.coordinates)},
      saved_(pictures_), frame_(pictures_[0]), shown_(pictures_[0]), viewWidth_(frame_.Width()),
      viewHeight_(frame_.Height()),
      traced_(static_cast<std::size_t>(viewWidth_) * static_cast<std::size_t>(viewHeight_)) {}

// The disc's box is the 1 × box [x − 5, x + 5) with its edges at s times theirs, centred
// on s times the model's position; its outline is as wide as a line at that scale.
PixelBox SkyView::DiscBox(const ModelState& model) const {
    const int radius = scale_.Length(DiscRadius);
    const SkyPixel centre = DiscCentre(scale_, model);
    return {GuardedSub(centre.x, radius), GuardedSub(centre.y, radius),
            GuardedAdd(centre.x, radius), GuardedAdd(centre.y, radius)};
}

void SkyView::DrawStar(const ModelState& model, const DisplayState& display, bool trace) {
    const std::int32_t x = model.starX;
    const std::int32_t y = model.starY;
    const PixelBox disc = DiscBox(model);
    changed_ = Union(changed_, disc);
    starInFrame_ = DrawnStar{x, y, disc};
    const int outline = scale_.LineWidth();
    if (outline > 1)
        DrawEllipse(frame_, disc, Rgb(0, 0, 0), Rgb(0, 0, 0));
    const int inset = outline - 1;
    DrawEllipse(frame_,
                {disc.left + inset, disc.top + inset, disc.right - inset, disc.bottom - inset},
                Rgb(0, 0, 0), display.starColour);
    if (!trace)
        return;
    if (x >= 0 && y >= 0 && x < viewWidth_ && y < viewHeight_)
        traced_[static_cast<std::size_t>(y) * static_cast<std::size_t>(viewWidth_) +
                static_cast<std::size_t>(x)] = true;
    DrawTraceDot(x, y, display.traceColour);
}

bool SkyView::StarMoved(const ModelState& now) const {
    if (!starInFrame_)
        return true;
    const PixelBox disc = DiscBox(now);
    const PixelBox& drawn = starInFrame_->disc;
    return starInFrame_->x != now.starX || starInFrame_->y != now.starY ||
           drawn.left != disc.left || drawn.top != disc.top;
}

bool SkyView::Traced(std::int32_t x, std::int32_t y) const {
    return x >= 0 && y >= 0 && x < viewWidth_ && y < viewHeight_ &&
           traced_[static_cast<std::size_t>(y) * static_cast<std::size_t>(viewWidth_) +
                   static_cast<std::size_t>(x)];
}

// Each join is drawn from the dot that comes first in reading order, whichever of the
// two was traced last, so the trace's pixels depend on its dots alone and not on the
// order the run reached them in.
void SkyView::JoinTraceDots(Image& picture, SkyPixel a, SkyPixel b, Colour colour) const {
    if (b.y < a.y || (b.y == a.y && b.x < a.x))
        std::swap(a, b);
    DrawThickLine(picture, scale_.LineStart(a.x), scale_.LineStart(a.y), scale_.LineStart(b.x),
                  scale_.LineStart(b.y), scale_.LineWidth(), colour);
}

// At 1 × the trace is the star's pixels. At a scale each is a square as wide as a line,
// centred on the pixel's place, and joined to every traced pixel around it by a line of
// that width: the trace is as wide as the orbit and as connected as at 1 ×, whichever
// of two neighbours was traced first.
void SkyView::DrawTraceDot(std::int32_t x, std::int32_t y, Colour colour) {
    const int width = scale_.LineWidth();
    const int left = scale_.LineStart(x);
    const int top = scale_.LineStart(y);
    for (const OrbitView view : {OrbitView::Shown, OrbitView::WithCoordinates}) {
        Image& picture = pictures_[Index(view)];
        FillBox(picture, {left, top, left + width, top + width}, colour);
        // A join one pixel wide covers its first dot alone, which is filled already.
        if (width == 1)
            continue;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx != 0 || dy != 0) && Traced(x + dx, y + dy))
                    JoinTraceDots(picture, {x, y}, {x + dx, y + dy}, colour);
    }
}

void SkyView::DrawBackground(OrbitView view, bool marks, long double currentMjd,
                             std::int32_t invertCount) {
    changed_ = DrawImage(frame_, 0, 0, Picture(view));
    starInFrame_.reset();
    DrawReachedMarks(marks, currentMjd, invertCount);
}

void SkyView::EraseStar(OrbitView view, bool marks, std::int32_t invertCount) {
    if (!starInFrame_)
        return;
    changed_ = Union(changed_, CopyBox(frame_, Picture(view), starInFrame_->disc));
    starInFrame_.reset();
    if (!marks)
        return;
    // The crosses the frame holds, which a newly reached one joins only when the frame
    // is composed anew; beyond the disc's box each is drawn again over itself.
    const Colour colour = SkyMeasurementColour(invertCount);
    for (const MeasurementMark& mark : SkyMeasurementMarks())
        if (MarkShown(mark, marksDrawnAt_))
            DrawMeasurementMark(frame_, mark.x, mark.y, colour, scale_);
}

// Into the frame only: the pictures, and with them the precession trace, stay as they
// are.
void SkyView::DrawReachedMarks(bool marks, long double currentMjd, std::int32_t invertCount) {
    if (!marks)
        return;
    const Colour colour = SkyMeasurementColour(invertCount);
    marksDrawnAt_ = currentMjd;
    reachedMarksInFrame_ = 0;
    for (const MeasurementMark& mark : SkyMeasurementMarks())
        if (MarkShown(mark, currentMjd)) {
            DrawMeasurementMark(frame_, mark.x, mark.y, colour, scale_);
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
    const PixelBox shown = CopyBox(shown_, frame_, changed_);
    changed_ = {};
    return shown;
}

void SkyView::RestoreBackgrounds() {
    pictures_ = saved_;
    traced_.assign(traced_.size(), false);
}

void SkyView::InvertPictures() {
    for (Image& picture : pictures_)
        InvertBox(picture, picture.Box());
}

bool SkyView::Fits(const DrawingScale& scale, const SkyPictures& pictures) const {
    const int width = scale.Length(viewWidth_);
    const int height = scale.Length(viewHeight_);
    for (const Image* picture : {&pictures.plain, &pictures.orbit, &pictures.coordinates})
        if (picture->Width() != width || picture->Height() != height)
            return false;
    return true;
}

// The pictures as they are handed in are the backgrounds as loaded; those in use are
// always these inverted as often as the count says, with the trace in its colour for the
// count (an inversion turns the earlier trace into that colour too).
void SkyView::SetScale(const DrawingScale& scale, SkyPictures pictures,
                       const DisplayState& display) {
    scale_ = scale;
    saved_ = {std::move(pictures.plain), std::move(pictures.orbit),
              std::move(pictures.coordinates)};
    RedrawPictures(display);
    frame_ = pictures_[0];
    shown_ = pictures_[0];
    starInFrame_.reset();
}

void SkyView::ShowTrace(const std::vector<SkyPixel>& traced, const DisplayState& display) {
    traced_.assign(traced_.size(), false);
    for (const SkyPixel& pixel : traced)
        if (pixel.x >= 0 && pixel.y >= 0 && pixel.x < viewWidth_ && pixel.y < viewHeight_)
            traced_[static_cast<std::size_t>(pixel.y) * static_cast<std::size_t>(viewWidth_) +
                    static_cast<std::size_t>(pixel.x)] = true;
    RedrawPictures(display);
}

void SkyView::RedrawPictures(const DisplayState& display) {
    pictures_ = saved_;
    if (display.invertCount % 2 != 0)
        InvertPictures();
    for (int y = 0; y < viewHeight_; ++y)
        for (int x = 0; x < viewWidth_; ++x)
            if (Traced(x, y))
                DrawTraceDot(x, y, display.traceColour);
}
