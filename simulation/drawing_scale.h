#pragma once

// The sky view and the chart drawn at a scale: the picture drawing and the lesson engine
// both map the pixels of the 1 × views onto the larger ones this way, so that what a run
// draws lands on the backgrounds' lines at every scale. Plain C++, no Qt.
//
// A pixel v of a 1 × view is the band [v, v + 1); at scale s it covers the pixels from
// floor(s·v) to ceil(s·(v + 1)) − 1. A one-pixel line is thus two pixels thick at 2 ×,
// and the lines of neighbouring pixels stay joined at every scale. At 1 × every function
// gives back the pixel it was given.

class DrawingScale {
  public:
    // Throws std::invalid_argument outside [MinimumFactor, MaximumFactor] or for NaN.
    explicit DrawingScale(double factor);

    static constexpr double MinimumFactor = 0.25;
    static constexpr double MaximumFactor = 8.0;

    double Factor() const { return factor_; }

    // The first pixel of the band of the 1 × pixel v, and the one just past its last.
    int Start(int v) const;
    int End(int v) const;
    int Last(int v) const { return End(v) - 1; }
    // The middle pixel of the band (the upper left one of two).
    int Centre(int v) const;

    // A length of the 1 × view at this scale, rounded: a picture's width or height, a
    // font's pixel size, the star's radius.
    int Length(int length) const;
    // How wide a line one pixel wide at 1 × is drawn: round(s), at least one pixel.
    int LineWidth() const;

    // The top left pixel of a pen LineWidth() wide centred on s times the model's
    // position, which lies `residue` (−½ to ½) from the 1 × pixel `pixel`.
    int PenStart(int pixel, long double residue = 0.0L) const;
    // The corner between pixels nearest s times the model's position, which lies
    // `residue` (−½ to ½) from the 1 × corner `corner`.
    int Corner(int corner, long double residue = 0.0L) const;

  private:
    double factor_;
};
