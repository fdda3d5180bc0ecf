#pragma once

// The sky view: every frame is composed off screen from the sky picture of the chosen
// view, the measurement marks when they are shown, and the star's disc, then shown in
// one piece. The sky view owns the three sky pictures (which take the precession trace
// and the inversion), the backgrounds as they stood when it was made, which "Neu" puts
// back, the frame being composed and the frame shown. It draws at a scale: the pictures
// handed to it at that scale, the star, the trace and the marks drawn there from the
// 1 × view's positions (simulation/drawing_scale.h).

#include "lesson/choices.h"
#include "lesson/display_state.h"
#include "lesson/image.h"
#include "simulation/drawing_scale.h"
#include "simulation/model_state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct SkyPictures {
    Image plain;
    Image orbit;
    Image coordinates;
};

class SkyView {
  public:
    explicit SkyView(SkyPictures pictures);

    // Draws the star's disc into the frame where the model has it and, with `trace`,
    // marks its pixel in the two orbit pictures (the precession trace).
    void DrawStar(const ModelState& model, const DisplayState& display, bool trace);

    // Whether the star has moved from `before` to `now` in the frame: onto another pixel
    // (which the trace marks) or, at a scale, its disc to another place.
    bool StarMoved(const ModelState& before, const ModelState& now) const;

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

    // Whether `pictures` have the size of the 1 × pictures at `scale`.
    bool Fits(const DrawingScale& scale, const SkyPictures& pictures) const;
    // Takes `pictures`, drawn at `scale` and of the size Fits asks, in place of the
    // current ones: they become the backgrounds that "Neu" restores, and they are
    // inverted as often as the current ones were and take the trace recorded so far. The
    // frame is to be composed anew.
    void SetScale(const DrawingScale& scale, SkyPictures pictures, const DisplayState& display);
    const DrawingScale& Scale() const { return scale_; }

    const Image& Shown() const { return shown_; }
    const Image& Frame() const { return frame_; }
    const Image& Picture(OrbitView view) const { return pictures_[Index(view)]; }
    const Image& SavedBackground(OrbitView view) const { return saved_[Index(view)]; }

  private:
    static std::size_t Index(OrbitView view) { return static_cast<std::size_t>(view); }
    std::size_t ReachedMarks(long double currentMjd) const;
    void DrawTraceDot(std::int32_t x, std::int32_t y, Colour colour);

    std::array<Image, 3> pictures_;
    std::array<Image, 3> saved_;
    Image frame_;
    Image shown_;
    // How many measured positions the frame's crosses stood for when last drawn.
    std::size_t reachedMarksInFrame_ = 0;
    DrawingScale scale_{1.0};
    // The 1 × view's size, and which of its pixels the precession trace has marked since
    // the backgrounds were last restored, to be marked again at another scale.
    int viewWidth_;
    int viewHeight_;
    std::vector<bool> traced_;
};
