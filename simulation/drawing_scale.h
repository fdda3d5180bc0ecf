#pragma once

// The sky view and the chart drawn at a scale: the picture drawing and the lesson engine
// both map the pixels of the 1 × views onto the larger ones this way, so that what a run
// draws lands on the backgrounds' lines at every scale. Plain C++, no Qt.
//
// A pixel v of a 1 × view is the band [v, v + 1); at scale s it covers the pixels from
// floor(s·v) to ceil(s·(v + 1)) − 1, so that neighbouring pixels stay joined at every
// scale. A line takes its length from the bands of its first and last pixel, and its
// width across from LineWidth() alone, centred on s times its middle: every line one
// pixel wide at 1 × is then equally wide at a scale, wherever it lies. At 1 × every
// function gives back the pixel it was given.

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
    // How wide a line `width` pixels wide at 1 × is drawn: round(s · width), at least one
    // pixel. The one rule for every line, drawn in the pictures or by the lesson. The
    // nearest whole number to s rather than ceil(s): each line keeps the weight it has
    // beside the type and the gaps of the 1 × view (ceil would draw 1.25 × as 2 ×), and
    // a line of one width never mixes two widths as the bands do (2 and 3 pixels at 1.48).
    int LineWidth(int width = 1) const;
    // The first pixel across a line `width` pixels wide at 1 × whose first pixel there is
    // `first`: the line's LineWidth(width) pixels are centred on s times its middle.
    int LineStart(int first, int width = 1) const;

    // The top left pixel of a pen LineWidth() wide centred on s times the model's
    // position, which lies `residue` (−½ to ½) from the 1 × pixel `pixel`.
    int PenStart(int pixel, long double residue = 0.0L) const;
    // The corner between pixels nearest s times the model's position, which lies
    // `residue` (−½ to ½) from the 1 × corner `corner`.
    int Corner(int corner, long double residue = 0.0L) const;

  private:
    int Across(int first, int width, long double residue) const;
    int Width(int width) const;

    double factor_;
    // LineWidth(1), taken once (0 until then): a pen's start is asked for at every sample
    // of the orbit, a trace dot's at every traced pixel.
    int penWidth_;
};
