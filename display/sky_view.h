#pragma once

// The sky view: every frame is composed off screen from one of the three sky pictures,
// the measurement marks when they are shown, and the star's disc, then copied onto the sky's paint
// box in one piece. The sky view owns that frame and the three backgrounds as they stood when it
// was created, which "Neu" puts back.

#include "display/user_choices.h"
#include "platform/bitmap.h"

#include <cstddef>
#include <cstdint>

class ImageControl;
class PaintBox;
struct DisplayState;
struct ModelState;

// The three sky pictures, one for each orbit view.
struct SkyPictures {
    ImageControl& plain;
    ImageControl& orbit;
    ImageControl& coordinates;
};

class SkyView {
  public:
    // Whenever the window repaints the sky area (uncovered, resized, full screen), the
    // sky view presents its frame again, so the star never goes missing.
    SkyView(ModelState& model, const DisplayState& display, const UserChoices& choices,
            SkyPictures pictures, PaintBox& paintBox);
    ~SkyView();
    SkyView(const SkyView&) = delete;
    SkyView& operator=(const SkyView&) = delete;

    // Draws the star's disc into the frame and, when the orbit is shown and precession
    // is on, marks the pixel in the two orbit pictures (the precession trace).
    void DrawStar(std::int32_t x, std::int32_t y);

    // Draws the chosen background into the frame, then the star at its pixel. The
    // background holds the marks of the measured positions the date has reached, when
    // the measurements are shown.
    void ComposeFrame();

    // Composes the frame afresh when the date has just reached a measurement's epoch
    // and the measurements are shown, so its cross appears on that day.
    void ComposeFrameIfMeasurementsReached();

    // Copies the frame onto the paint box.
    void PresentFrame();

    // Puts the star back on its start pixel and shows it.
    void ShowStartPosition();

    // The view's background, the star at its pixel, and the frame on screen.
    void ShowView(OrbitView view);

    // The view's background alone in the frame, on screen.
    void ShowViewWithoutStar(OrbitView view);

    // Replaces each sky picture by the background saved at creation.
    void RestoreBackgrounds();

    // Turns each sky picture into its negative.
    void InvertPictures();

    const Bitmap& Frame() const { return frame_; }
    Bitmap& Frame() { return frame_; }
    const Bitmap& SavedBackground(OrbitView view) const;

  private:
    ImageControl& Picture(OrbitView view);
    void DrawPictureIntoFrame(OrbitView view);
    void DrawReachedMeasurementsIntoFrame();
    bool TraceIsRecorded() const;

    ModelState& model_;
    const DisplayState& display_;
    const UserChoices& choices_;
    SkyPictures pictures_;
    PaintBox& paintBox_;
    Bitmap frame_;
    Bitmap savedPlain_;
    Bitmap savedOrbit_;
    Bitmap savedCoordinates_;
    // How many measured positions the frame's crosses stood for when last drawn.
    std::size_t reachedMarksInFrame_ = 0;
};
