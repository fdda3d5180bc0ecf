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
#include "simulation/sky_pixel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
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

    // Whether the star at `now` stands elsewhere than the disc last drawn into the frame:
    // on another pixel (which the trace marks) or, at a scale, its disc in another place.
    // True when the frame has no disc.
    bool StarMoved(const ModelState& now) const;

    // Draws the view's picture into the frame and, with `marks`, the crosses of the
    // measured positions that `currentMjd` has reached.
    void DrawBackground(OrbitView view, bool marks, long double currentMjd,
                        std::int32_t invertCount);

    // Takes the disc last drawn away from the frame: the view's picture and, with
    // `marks`, the crosses come back there. The frame is then what DrawBackground would
    // have drawn, at the cost of the disc's box rather than the whole view.
    void EraseStar(OrbitView view, bool marks, std::int32_t invertCount);

    // Whether `currentMjd` has reached another number of measured positions than the
    // frame's crosses stand for.
    bool ReachedMarksChanged(long double currentMjd) const;

    // Shows what has changed in the frame since it was last shown; returns that box.
    PixelBox Present();

    // Replaces each sky picture by the background saved at creation.
    void RestoreBackgrounds();

    // Turns each sky picture into its negative.
    void InvertPictures();

    // The backgrounds saved at creation, inverted as often as `display` counts, with the
    // precession trace through `traced` (the 1 × view's pixels) and nothing else.
    void ShowTrace(const std::vector<SkyPixel>& traced, const DisplayState& display);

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
    bool Traced(std::int32_t x, std::int32_t y) const;
    void DrawTraceDot(std::int32_t x, std::int32_t y, Colour colour);
    void JoinTraceDots(Image& picture, SkyPixel a, SkyPixel b, Colour colour) const;
    PixelBox DiscBox(const ModelState& model) const;
    void DrawReachedMarks(bool marks, long double currentMjd, std::int32_t invertCount);
    void RedrawPictures(const DisplayState& display);

    std::array<Image, 3> pictures_;
    std::array<Image, 3> saved_;
    Image frame_;
    Image shown_;
    // How many measured positions the frame's crosses stood for when last drawn, and
    // the date they were drawn for.
    std::size_t reachedMarksInFrame_ = 0;
    long double marksDrawnAt_ = 0.0L;
    // What has been drawn into the frame since it was last shown.
    PixelBox changed_;
    // The star's pixel and disc as last drawn into the frame, while the frame holds them.
    struct DrawnStar {
        std::int32_t x;
        std::int32_t y;
        PixelBox disc;
    };
    std::optional<DrawnStar> starInFrame_;
    DrawingScale scale_{1.0};
    // The 1 × view's size, and which of its pixels the precession trace has marked since
    // the backgrounds were last restored, to be marked again at another scale.
    int viewWidth_;
    int viewHeight_;
    std::vector<bool> traced_;
};
