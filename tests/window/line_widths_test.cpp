// The lesson drawn at a projector's scale s: every line one pixel wide at 1 × is equally
// wide there, about s pixels, whether the picture drawing drew it (the orbit, the axes,
// the ticks, the chart's grid and axes) or the lesson (the precession trace, the
// velocity curve); the crosses' lines, two pixels wide at 1 ×, are about 2s. Measured on
// the pixels, across each line where it runs along a row or a column.

#include "lesson/measurement_marks.h"
#include "scripted_host.h"
#include "simulation/chart_scale.h"
#include "simulation/drawing_scale.h"
#include "simulation/orbit_constants.h"
#include "window/scaled_lesson_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

// The pixels of one drawing in an image; read along the columns, or along the rows when
// transposed.
class LinePixels {
  public:
    LinePixels(int width, int height, std::function<bool(int x, int y)> on)
        : width_(width), height_(height), on_(std::move(on)) {}

    LinePixels Transposed() const {
        return {height_, width_, [on = on_](int x, int y) { return on(y, x); }};
    }

    // The first pixel of the drawing in column x from row `from` on; −1 where none.
    int FirstDown(int x, int from) const {
        for (int y = std::max(from, 0); y < height_; ++y)
            if (on_(x, y))
                return y;
        return -1;
    }

    // How many pixels of the drawing run down column x from row y.
    int RunDown(int x, int y) const {
        int end = y;
        while (end < height_ && on_(x, end))
            ++end;
        return end - y;
    }

    // Down through the drawing in column x, its first pixel from row `from` on.
    int WidthDown(int x, int from) const {
        const int top = FirstDown(x, from);
        return top < 0 ? 0 : RunDown(x, top);
    }

    // Across a curve where it lies flattest along the rows: the longest stretch of
    // neighbouring columns whose topmost pixel is on one row, measured down its middle
    // column.
    int WidthAtFlattestTop() const {
        int bestStart = 0;
        int bestLength = 0;
        int start = 0;
        for (int x = 1; x <= width_; ++x) {
            const int top = FirstDown(start, 0);
            if (x < width_ && FirstDown(x, 0) == top)
                continue;
            if (top >= 0 && x - start > bestLength) {
                bestStart = start;
                bestLength = x - start;
            }
            start = x;
        }
        const int middle = bestStart + bestLength / 2;
        return WidthDown(middle, 0);
    }

  private:
    int width_;
    int height_;
    std::function<bool(int x, int y)> on_;
};

LinePixels PixelsOf(const Image& image, Colour colour) {
    return {image.Width(), image.Height(),
            [&image, colour](int x, int y) { return image.Pixel(x, y) == colour; }};
}

// The pixels of `colour` in `picture` that `under` does not have in that colour: what
// a drawing step added.
LinePixels AddedPixels(const Image& picture, const Image& under, Colour colour) {
    return {picture.Width(), picture.Height(), [&picture, &under, colour](int x, int y) {
                return picture.Pixel(x, y) == colour && under.Pixel(x, y) != colour;
            }};
}

constexpr Colour Black = Rgb(0, 0, 0);
constexpr Colour Silver = Rgb(192, 192, 192);
constexpr Colour CurveBlue = Rgb(0, 0, 255);

// The coordinate sky's lines at 1 ×.
constexpr int SkyAxisRow = 660;
constexpr int SkyAxisColumn = 50;
constexpr int TickSpacing = 30;
constexpr int RowTick5 = orbit::FocusRow - 5 * TickSpacing;
constexpr int ColumnTick1 = orbit::FocusColumn + TickSpacing;
// The chart's grid line of 1000 km/s and its first time tick.
constexpr int GridRow = chart::OriginRow - chart::PixelsPer1000KmPerSecond;
constexpr int TimeTick1 = chart::OriginColumn + 5 * chart::PixelsPerYear;

struct Measured {
    std::map<std::string, int> onePixelLines;
    int zeroTick;  // three pixels wide at 1 ×
    int crossLine; // two pixels wide at 1 ×
};

// The lines of the pictures at `scale`, each crossed at a place of its own where no
// other line or lettering lies.
void MeasurePictures(double scale, Measured& measured) {
    const DrawingScale s(scale);
    const SkyPictures sky = ScaledSkyPictures(PictureLanguage::German, scale);
    const Image chart = ScaledChartPicture(PictureLanguage::German, scale);
    const LinePixels orbit = AddedPixels(sky.orbit, sky.plain, Black);
    measured.onePixelLines["orbit, along a row"] = orbit.WidthAtFlattestTop();
    measured.onePixelLines["orbit, along a column"] = orbit.Transposed().WidthAtFlattestTop();
    const LinePixels coordinates = AddedPixels(sky.coordinates, sky.orbit, Black);
    measured.onePixelLines["sky axis, along a row"] =
        coordinates.WidthDown(s.Centre(215), s.Start(SkyAxisRow - 5));
    measured.onePixelLines["sky axis, along a column"] =
        coordinates.Transposed().WidthDown(s.Centre(315), s.Start(SkyAxisColumn - 5));
    measured.onePixelLines["sky tick, along a row"] =
        coordinates.WidthDown(s.Centre(45), s.Start(RowTick5 - 3));
    measured.onePixelLines["sky tick, along a column"] =
        coordinates.Transposed().WidthDown(s.Centre(665), s.Start(ColumnTick1 - 3));
    measured.zeroTick =
        coordinates.Transposed().WidthDown(s.Centre(665), s.Start(orbit::FocusColumn - 4));
    const LinePixels chartLines = PixelsOf(chart, Black);
    measured.onePixelLines["chart grid"] =
        PixelsOf(chart, Silver).WidthDown(s.Centre(300), s.Start(GridRow - 5));
    measured.onePixelLines["chart time axis"] =
        chartLines.WidthDown(s.Centre(300), s.Start(chart::OriginRow - 5));
    measured.onePixelLines["chart velocity axis"] =
        chartLines.Transposed().WidthDown(s.Centre(80), s.Start(chart::OriginColumn - 2));
    measured.onePixelLines["chart time tick"] =
        chartLines.Transposed().WidthDown(s.Centre(chart::OriginRow - 2), s.Start(TimeTick1 - 3));
}

// The trace and the curve of one revolution that the lesson draws at `scale`, and one
// of its crosses.
void MeasureLessonDrawing(double scale, Measured& measured) {
    const DrawingScale s(scale);
    ScriptedHost host;
    Lesson lesson(host, ScaledSkyPictures(PictureLanguage::German, 1.0),
                  ScaledChartPicture(PictureLanguage::German, 1.0));
    lesson.SetScale(scale, ScaledSkyPictures(PictureLanguage::German, scale),
                    ScaledChartPicture(PictureLanguage::German, scale));
    lesson.StartSimulation();
    lesson.ShowSimulation();
    lesson.SetSpeed(100);
    lesson.ShowChart(true);
    lesson.ChooseOrbitView(OrbitView::Shown);
    lesson.SetPrecession(true);
    lesson.RunOneRevolution();
    const LinePixels trace =
        PixelsOf(lesson.Sky().Picture(OrbitView::Shown), lesson.Display().traceColour);
    measured.onePixelLines["trace, along a row"] = trace.WidthAtFlattestTop();
    measured.onePixelLines["trace, along a column"] = trace.Transposed().WidthAtFlattestTop();
    measured.onePixelLines["velocity curve"] =
        PixelsOf(lesson.Chart().Shown(), CurveBlue).WidthAtFlattestTop();

    Image blank(s.Length(40), s.Length(40));
    DrawMeasurementMark(blank, 20, 20, ChartMeasurementColour, s);
    measured.crossLine = PixelsOf(blank, ChartMeasurementColour).WidthDown(s.Centre(17), 0);
}

class LineWidthsAtScale : public testing::TestWithParam<double> {};

TEST_P(LineWidthsAtScale, AreAboutTheScaleAndWithinAPixelOfEachOther) {
    const double scale = GetParam();
    const DrawingScale s(scale);
    Measured measured;
    MeasurePictures(scale, measured);
    MeasureLessonDrawing(scale, measured);

    std::cout << "line widths at " << scale << ":";
    int thinnest = 1 << 20;
    int widest = 0;
    for (const auto& [line, width] : measured.onePixelLines) {
        std::cout << " " << line << " " << width << ";";
        EXPECT_LT(std::abs(width - scale), 1.0) << line;
        thinnest = std::min(thinnest, width);
        widest = std::max(widest, width);
    }
    std::cout << " zero tick " << measured.zeroTick << "; cross line " << measured.crossLine
              << "\n";
    EXPECT_LE(widest - thinnest, 1);
    // The straight lines are exactly the one width the scale gives every line.
    for (const char* straight : {"sky axis, along a row", "sky axis, along a column",
                                 "sky tick, along a row", "sky tick, along a column", "chart grid",
                                 "chart time axis", "chart velocity axis", "chart time tick"})
        EXPECT_EQ(measured.onePixelLines.at(straight), s.LineWidth()) << straight;
    EXPECT_EQ(measured.zeroTick, s.LineWidth(3));
    EXPECT_LT(std::abs(measured.zeroTick - 3 * scale), 1.0);
    EXPECT_EQ(measured.crossLine, s.LineWidth(MeasurementMarkLineWidth));
    EXPECT_LT(std::abs(measured.crossLine - MeasurementMarkLineWidth * scale), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Scales, LineWidthsAtScale, testing::Values(1.0, 1.25, 1.48, 2.0, 2.96),
                         [](const auto& info) {
                             return "Times" + std::to_string(std::lround(info.param * 100));
                         });

} // namespace
