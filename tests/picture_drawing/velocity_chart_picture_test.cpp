// The empty radial-velocity chart: origin (36, 198), 47 pixels per 1000 km/s, 15 pixels
// per year; axes, silver grid, ticks and monospaced labels at their pixels, in every
// picture language: only the time axis's title changes with the language.

#include "picture_test_support.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

using namespace picture_test;

namespace {

struct Stroke {
    QRect pixels;
    QRgb colour;
};

std::vector<Stroke> ChartStrokes() {
    std::vector<Stroke> strokes = {
        {QRect(QPoint(36, 0), QPoint(36, 304)), Black},    // vertical axis
        {QRect(QPoint(26, 198), QPoint(498, 198)), Black}, // time axis with the tick of "0"
    };
    for (int row : {10, 57, 104, 151, 245, 292}) // ±1000 km/s steps
        strokes.push_back({QRect(QPoint(37, row), QPoint(498, row)), Silver});
    for (int column : {111, 186, 261, 336, 411, 486}) // every five years
        strokes.push_back({QRect(QPoint(column, 196), QPoint(column, 200)), Black});
    return strokes;
}

struct VelocityLabel {
    int row;
    int lineStart; // the label ends a few pixels before this column
};

// "4000", "3000", "2000", "1000", "0", "-1000", "-2000"
constexpr VelocityLabel VelocityLabels[] = {{10, 36},  {57, 36},  {104, 36}, {151, 36},
                                            {198, 26}, {245, 36}, {292, 36}};
constexpr int TimeTickColumns[] = {111, 186, 261, 336, 411, 486}; // "5" … "30"
const QRect UnitBox(QPoint(0, 20), QPoint(35, 29));               // "km/s"
const QRect AxisTitleBox(QPoint(437, 185), QPoint(470, 193));     // "Jahre", "years"

// Where each label's ink is looked for: clear of every stroke and of other labels.
QRect VelocityLabelWindow(VelocityLabel label) {
    return {QPoint(0, label.row - 6), QPoint(label.lineStart - 1, label.row + 6)};
}
QRect TimeLabelWindow(int column) {
    return {QPoint(column - 20, 202), QPoint(column + 20, 215)};
}
const QRect UnitWindow(QPoint(0, 17), QPoint(35, 40));
const QRect AxisTitleWindow(QPoint(420, 175), QPoint(495, 194));

std::vector<QRect> LabelWindows() {
    std::vector<QRect> windows{UnitWindow, AxisTitleWindow};
    for (VelocityLabel label : VelocityLabels)
        windows.push_back(VelocityLabelWindow(label));
    for (int column : TimeTickColumns)
        windows.push_back(TimeLabelWindow(column));
    return windows;
}

struct ChartVersion {
    const char* language;
    const char* file;
};

void PrintTo(const ChartVersion& version, std::ostream* out) {
    *out << version.file;
}

class VelocityChartPicture : public testing::TestWithParam<ChartVersion> {
  protected:
    void SetUp() override { chart = LoadPictureFile(GetParam().file); }
    QImage chart;
};

// Stroke pixels have their colour; inside label windows only black and white occur;
// everywhere else the ground is white. So silver lies exactly on the grid lines.
TEST_P(VelocityChartPicture, EveryPixelIsStrokeLetteringOrGround) {
    ASSERT_EQ(chart.size(), QSize(500, 306));
    const std::vector<Stroke> strokes = ChartStrokes();
    const std::vector<QRect> windows = LabelWindows();
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            const QRgb colour = chart.pixel(x, y);
            const auto stroke = std::find_if(strokes.begin(), strokes.end(), [&](const Stroke& s) {
                return s.pixels.contains(x, y);
            });
            const bool inLabel = std::any_of(windows.begin(), windows.end(),
                                             [&](const QRect& r) { return r.contains(x, y); });
            if (stroke != strokes.end())
                ASSERT_EQ(colour, stroke->colour) << x << ", " << y;
            else if (inLabel)
                ASSERT_TRUE(colour == White || colour == Black) << x << ", " << y;
            else
                ASSERT_EQ(colour, White) << x << ", " << y;
        }
}

// Digits 8 pixels tall, centred on their line, ending 2 to 5 pixels before it.
TEST_P(VelocityChartPicture, VelocityLabelsEndBeforeTheirLinesCentredOnThem) {
    for (VelocityLabel label : VelocityLabels) {
        const QRect ink = InkBoxWithin(chart, VelocityLabelWindow(label));
        ASSERT_FALSE(ink.isEmpty()) << "no label on row " << label.row;
        EXPECT_GE(label.lineStart - ink.right() - 1, 2) << "row " << label.row;
        EXPECT_LE(label.lineStart - ink.right(), 5) << "row " << label.row;
        EXPECT_TRUE(ink.top() == label.row - 4 || ink.top() == label.row - 3)
            << "row " << label.row << " " << ink;
        EXPECT_EQ(ink.height(), 8) << "row " << label.row;
    }
}

TEST_P(VelocityChartPicture, TimeLabelsSitBelowTheAxisCentredOnTheirTicks) {
    for (int column : TimeTickColumns) {
        const QRect ink = InkBoxWithin(chart, TimeLabelWindow(column));
        ASSERT_FALSE(ink.isEmpty()) << "no label at column " << column;
        EXPECT_EQ(ink.top(), 204) << ink;
        EXPECT_EQ(ink.bottom(), 211) << ink;
        EXPECT_LE(std::abs(ink.left() + ink.right() - 2 * column), 1) << ink;
    }
}

// The title stands on the box's bottom row, so that even a word with a descender keeps
// clear of the time axis's ticks.
TEST_P(VelocityChartPicture, UnitAndAxisTitleSitInTheirBoxes) {
    for (const auto& [window, box] :
         {std::pair{UnitWindow, UnitBox}, std::pair{AxisTitleWindow, AxisTitleBox}}) {
        const QRect ink = InkBoxWithin(chart, window);
        ASSERT_FALSE(ink.isEmpty()) << box;
        EXPECT_TRUE(box.contains(ink)) << ink << " not inside " << box;
    }
    EXPECT_EQ(InkBoxWithin(chart, AxisTitleWindow).bottom(), AxisTitleBox.bottom());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, VelocityChartPicture,
                         testing::Values(ChartVersion{"German", "velocity_chart.bmp"},
                                         ChartVersion{"English", "velocity_chart_en.bmp"}),
                         [](const testing::TestParamInfo<ChartVersion>& info) {
                             return std::string(info.param.language);
                         });

// Numbers without decimals and "km/s" read alike in both languages.
TEST(VelocityChartLanguages, DifferOnlyInTheTimeAxisTitle) {
    const QImage german = LoadPictureFile("velocity_chart.bmp");
    const QImage english = LoadPictureFile("velocity_chart_en.bmp");
    QRect differences;
    for (int y = 0; y < german.height(); ++y)
        for (int x = 0; x < german.width(); ++x)
            if (german.pixel(x, y) != english.pixel(x, y))
                differences |= QRect(x, y, 1, 1);
    ASSERT_FALSE(differences.isEmpty()) << "the English chart is the German one";
    EXPECT_TRUE(AxisTitleBox.contains(differences)) << differences;
}

} // namespace
