#pragma once

// The sky view: every frame is composed off screen from the sky picture of the chosen
// view, the measurement marks when they are shown, and the star's disc, then shown in
// one piece. The sky view owns the three sky pictures (which take the precession trace
// and the inversion), the backgrounds as they stood when it was made, which "Neu" puts
// back, the frame being composed and the frame shown.

#include "lesson/choices.h"
#include "lesson/display_state.h"
#include "lesson/image.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct SkyPictures {
    Image plain;
    Image orbit;
    Image coordinates;
};

class SkyView {
  public:
    explicit SkyView(SkyPictures pictures);

    // Draws the star's disc into the frame and, with `trace`, marks the pixel in the two
    // orbit pictures (the precession trace).
    void DrawStar(std::int32_t x, std::int32_t y, const DisplayState& display, bool trace);

    // Draws the view's picture into the frame and, with `marks`, the crosses of the
    // measured positions that `currentMjd` has reached.
    void DrawBackground(OrbitView view, bool marks, long double currentMjd,
                        std::int32_t invertCount);

    // Whether `currentMjd` has reached another number of measured positions than the
    // frame's crosses stand for.
    bool ReachedMarksChanged(long double currentMjd) const;

    // Shows the frame; returns the box that changed.
    PixelBox Present();

    // Replaces each sky picture by the background saved at creation.
    void RestoreBackgrounds();

    // Turns each sky picture into its negative.
    void InvertPictures();

    const Image& Shown() const { return shown_; }
    const Image& Frame() const { return frame_; }
    const Image& Picture(OrbitView view) const { return pictures_[Index(view)]; }
    const Image& SavedBackground(OrbitView view) const { return saved_[Index(view)]; }

  private:
    static std::size_t Index(OrbitView view) { return static_cast<std::size_t>(view); }
    std::size_t ReachedMarks(long double currentMjd) const;

    std::array<Image, 3> pictures_;
    std::array<Image, 3> saved_;
    Image frame_;
    Image shown_;
    // How many measured positions the frame's crosses stood for when last drawn.
    std::size_t reachedMarksInFrame_ = 0;
};
