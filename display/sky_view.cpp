/*
 * Builds each sky frame off screen in layers: a background picture, the reached measurement
 * crosses, then the star's disc. PresentFrame copies the result to the paint box, also when the
 * paint box reports its drawing lost. The disc and the crosses live only in the frame and vanish
 * under the next background, while the precession trace is written into the pictures themselves
 * and so builds up. Copies taken at construction allow trace and inversion to be undone.
 */
#include "display/sky_view.h"

#include "display/display_state.h"
#include "display/measurement_marks.h"
#include "platform/canvas.h"
#include "platform/event_pump.h"
#include "platform/image_control.h"
#include "platform/paint_box.h"
#include "simulation/guarded_arithmetic.h"
#include "simulation/model_state.h"
#include "simulation/orbit_constants.h"

namespace {

constexpr std::int32_t DiscRadius = 5;

// A copy of the picture in the paint box's size; one of the same size shares its pixels
// until either is written.
Bitmap CopyOfPicture(const ImageControl& picture, const PaintBox& size) {
    if (picture.Picture().Rect().size() == size.size())
        return picture.Picture();
    Bitmap bitmap(size.width(), size.height());
    bitmap.GetCanvas().Draw(0, 0, picture.Picture());
    return bitmap;
}

} // namespace

SkyView::SkyView(ModelState& model, const DisplayState& display, const UserChoices& choices,
                 SkyPictures pictures, PaintBox& paintBox)
    : model_(model), display_(display), choices_(choices), pictures_(pictures), paintBox_(paintBox),
      frame_(CopyOfPicture(pictures.plain, paintBox)),
      savedPlain_(CopyOfPicture(pictures.plain, paintBox)),
      savedOrbit_(CopyOfPicture(pictures.orbit, paintBox)),
      savedCoordinates_(CopyOfPicture(pictures.coordinates, paintBox)) {
    // The handler holds this object's address, so it must be removed before the view is gone; the
    // destructor does that, and the paint box has to outlive the view.
    paintBox_.SetOnDrawingLost([this] { PresentFrame(); });
}

SkyView::~SkyView() {
    paintBox_.SetOnDrawingLost({});
}

void SkyView::DrawStar(std::int32_t x, std::int32_t y) {
    Canvas& frame = frame_.GetCanvas();
    frame.SetBrushColour(display_.starColour);
    // The disc's bounds lie 5 pixels either side of the centre: x = 100 gives 95 to 105.
    frame.Ellipse(GuardedSub(x, DiscRadius), GuardedSub(y, DiscRadius), GuardedAdd(x, DiscRadius),
                  GuardedAdd(y, DiscRadius));
    if (!TraceIsRecorded())
        return;
    // Both orbit pictures get the pixel whichever is chosen, so switching between them keeps the
    // trace. It reaches the frame when the picture is next drawn there.
    pictures_.orbit.GetCanvas().SetPixel(x, y, display_.traceColour);
    pictures_.coordinates.GetCanvas().SetPixel(x, y, display_.traceColour);
}

// Changes the frame only; the screen follows with the next PresentFrame.
void SkyView::ComposeFrame() {
    // Each view is asked on its own, not as a chain of alternatives; the radio group
    // makes exactly one answer yes, and its background covers the whole frame, the
    // previous disc included.
    for (OrbitView view : {OrbitView::Hidden, OrbitView::Shown, OrbitView::WithCoordinates})
        if (choices_.OrbitViewChosen(view))
            DrawPictureIntoFrame(view);
    DrawStar(model_.starX, model_.starY);
}

void SkyView::ComposeFrameIfMeasurementsReached() {
    if (!choices_.MeasurementsShown())
        return;
    std::size_t reached = 0;
    for (const MeasurementMark& mark : SkyMeasurementMarks())
        reached += MarkShown(mark, model_.currentMjd) ? 1 : 0;
    // Marks appear in order of their day, so equal counts mean the same marks. Testing for
    // inequality also catches a date that has moved back. ComposeFrame then updates the count
    // while drawing the crosses.
    if (reached != reachedMarksInFrame_)
        ComposeFrame();
}

void SkyView::PresentFrame() {
    paintBox_.GetCanvas().Draw(0, 0, frame_);
}

void SkyView::ShowStartPosition() {
    model_.starX = orbit::StartColumn;
    model_.starY = orbit::StartRow;
    DrawStar(model_.starX, model_.starY); // onto whatever the frame holds: no background first
    // The star is already in the frame here, so a repaint handled among these events shows it too.
    DispatchPendingEvents();
    PresentFrame();
}

// The background follows the argument, not the radio buttons, but DrawStar still asks the buttons
// whether to record the trace.
void SkyView::ShowView(OrbitView view) {
    DrawPictureIntoFrame(view);
    DrawStar(model_.starX, model_.starY);
    PresentFrame();
}

void SkyView::ShowViewWithoutStar(OrbitView view) {
    DrawPictureIntoFrame(view);
    PresentFrame();
}

// Drops every trace pixel and inversion from the pictures. The frame and the inversion count stay
// as they are.
void SkyView::RestoreBackgrounds() {
    pictures_.plain.AssignPicture(savedPlain_);
    pictures_.orbit.AssignPicture(savedOrbit_);
    pictures_.coordinates.AssignPicture(savedCoordinates_);
}

// Works on the pictures in place, recorded trace included. The frame shows the negative only once
// it is composed again.
void SkyView::InvertPictures() {
    for (OrbitView view : {OrbitView::Hidden, OrbitView::Shown, OrbitView::WithCoordinates}) {
        ImageControl& picture = Picture(view);
        picture.GetCanvas().InvertRect(picture.rect());
    }
}

const Bitmap& SkyView::SavedBackground(OrbitView view) const {
    switch (view) {
    case OrbitView::Hidden:
        return savedPlain_;
    case OrbitView::Shown:
        return savedOrbit_;
    case OrbitView::WithCoordinates:
        break;
    }
    return savedCoordinates_;
}

ImageControl& SkyView::Picture(OrbitView view) {
    switch (view) {
    case OrbitView::Hidden:
        return pictures_.plain;
    case OrbitView::Shown:
        return pictures_.orbit;
    case OrbitView::WithCoordinates:
        break;
    }
    return pictures_.coordinates;
}

// Crosses go on after the background, which would cover them, and before the star, which callers
// draw on top.
void SkyView::DrawPictureIntoFrame(OrbitView view) {
    frame_.GetCanvas().Draw(0, 0, Picture(view).Picture());
    if (choices_.MeasurementsShown())
        DrawReachedMeasurementsIntoFrame();
}

// Into the frame only: the pictures, and with them the precession trace, stay as they are.
void SkyView::DrawReachedMeasurementsIntoFrame() {
    const QRgb colour = SkyMeasurementColour(display_.invertCount);
    // The background has just covered the earlier crosses, so counting starts afresh.
    reachedMarksInFrame_ = 0;
    for (const MeasurementMark& mark : SkyMeasurementMarks())
        if (MarkShown(mark, model_.currentMjd)) {
            DrawMeasurementMark(frame_.GetCanvas(), mark.x, mark.y, colour);
            ++reachedMarksInFrame_;
        }
}

bool SkyView::TraceIsRecorded() const {
    return !choices_.OrbitViewChosen(OrbitView::Hidden) && choices_.PrecessionOn();
}
