// The sky pictures and the chart picture drawn at a scale for a projector: sizes, colours,
// lines and lettering as thick relative to the picture as at 1 ×, and at 1 × the
// committed pictures themselves.

#include "picture_drawing/sky_pictures.h"
#include "picture_drawing/velocity_chart_picture.h"
#include "picture_test_support.h"
#include "simulation/drawing_scale.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using picture_test::InkBoxWithin;
using picture_test::LoadPictureFile;

struct ScaleCase {
    double scale;
    PictureLanguage language;
};

std::set<QRgb> ColoursOf(const QImage& picture) {
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    return colours;
}

// How many pixels of `colour` run through (x, y) along the column, or along the row.
int RunDown(const QImage& picture, int x, int y, QRgb colour) {
    int top = y;
    int bottom = y;
    while (top > 0 && picture.pixel(x, top - 1) == colour)
        --top;
    while (bottom + 1 < picture.height() && picture.pixel(x, bottom + 1) == colour)
        ++bottom;
    return picture.pixel(x, y) == colour ? bottom - top + 1 : 0;
}

int RunAcross(const QImage& picture, int x, int y, QRgb colour) {
    return RunDown(picture.transformed(QTransform(0, 1, 1, 0, 0, 0)), y, x, colour);
}

class ScaledPictures : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaledPictures, HaveTheScaledSizeAndOnlyThe1xColours) {
    const auto [scale, language] = GetParam();
    const DrawingScale drawing(scale);
    const SkyPictureSet sky = DrawSkyPictures(language, scale);
    const QImage chart = DrawVelocityChart(language, scale);
    const SkyPictureSet sky1x = DrawSkyPictures(language, 1.0);
    const QImage chart1x = DrawVelocityChart(language, 1.0);
    for (const QImage* picture : {&sky.plain, &sky.orbit, &sky.coordinates}) {
        EXPECT_EQ(picture->size(), QSize(drawing.Length(500), drawing.Length(700)));
        EXPECT_EQ(ColoursOf(*picture), ColoursOf(sky1x.coordinates));
    }
    EXPECT_EQ(chart.size(), QSize(drawing.Length(500), drawing.Length(306)));
    EXPECT_EQ(ColoursOf(chart), ColoursOf(chart1x));
}

// A line one pixel thick at 1 × is LineWidth() thick at a scale wherever it lies: two
// pixels at 2 ×, also at 1.15 × and 2.3 ×, where the pixels' bands are one to three.
TEST_P(ScaledPictures, DrawOnePixelLinesLineWidthThick) {
    const auto [scale, language] = GetParam();
    const DrawingScale drawing(scale);
    const QImage coordinates = DrawSkyPictures(language, scale).coordinates;
    const QImage chart = DrawVelocityChart(language, scale);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb silver = qRgb(192, 192, 192);
    // The sky's horizontal axis (row 660) between two ticks, its vertical axis (column
    // 50) between two ticks, the chart's grid line of 1000 km/s (row 151).
    const int axisThickness =
        RunDown(coordinates, drawing.Centre(215), drawing.LineStart(660), black);
    EXPECT_EQ(axisThickness, drawing.LineWidth());
    EXPECT_EQ(RunAcross(coordinates, drawing.LineStart(50), drawing.Centre(315), black),
              drawing.LineWidth());
    EXPECT_EQ(RunDown(chart, drawing.Centre(300), drawing.LineStart(151), silver),
              drawing.LineWidth());
    if (scale == 2.0) {
        EXPECT_EQ(axisThickness, 2);
    }
    if (scale == 1.0) {
        EXPECT_EQ(axisThickness, 1);
    }
    // The focus marker, five pixels across at 1 ×, across its middle row.
    EXPECT_NEAR(RunAcross(coordinates, drawing.Centre(200), drawing.Centre(600), black), 5 * scale,
                1.0);
}

// The lettering's ink grows with the scale: the axis title stands s times as tall as at
// 1 ×, give or take a pixel of the font's hinting.
TEST_P(ScaledPictures, LetterWithFontsAtScaleTimesTheirSize) {
    const auto [scale, language] = GetParam();
    const DrawingScale drawing(scale);
    const QRect title(QPoint(364, 632), QPoint(484, 647)); // the title's place at 1 ×
    const QRect title1x = InkBoxWithin(DrawSkyPictures(language, 1.0).coordinates, title);
    const int margin = drawing.LineWidth();
    const QRect scaledTitle(
        QPoint(drawing.Start(title.left()) - margin, drawing.Start(title.top()) - margin),
        QPoint(drawing.Last(title.right()) + margin, drawing.Last(title.bottom()) + margin));
    const QRect ink = InkBoxWithin(DrawSkyPictures(language, scale).coordinates, scaledTitle);
    EXPECT_NEAR(ink.height(), scale * title1x.height(), 1.5);
    EXPECT_NEAR(ink.width(), scale * title1x.width(), 0.1 * scale * title1x.width());
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledPictures,
                         testing::Values(ScaleCase{1.0, PictureLanguage::German},
                                         ScaleCase{1.15, PictureLanguage::German},
                                         ScaleCase{1.5, PictureLanguage::English},
                                         ScaleCase{2.0, PictureLanguage::German},
                                         ScaleCase{2.0, PictureLanguage::English},
                                         ScaleCase{2.3, PictureLanguage::German}),
                         [](const auto& info) {
                             return std::string(info.param.language == PictureLanguage::German
                                                    ? "German"
                                                    : "English") +
                                    "Times" + std::to_string(std::lround(info.param.scale * 100));
                         });

// At 1 × the drawing is the committed pictures, pixel for pixel.
TEST(PicturesAt1x, AreTheCommittedPictures) {
    const SkyPictureSet german = DrawSkyPictures(PictureLanguage::German, 1.0);
    EXPECT_EQ(german.plain, LoadPictureFile("plain_sky.bmp").convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(german.orbit, LoadPictureFile("orbit_sky.bmp").convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(german.coordinates,
              LoadPictureFile("coordinate_sky.bmp").convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(DrawVelocityChart(PictureLanguage::English, 1.0),
              LoadPictureFile("velocity_chart_en.bmp").convertToFormat(QImage::Format_RGB32));
}

} // namespace
