// The three sky backgrounds: focus marker and label, the orbit drawn from the orbit
// model, and the coordinate system in arcseconds, each at its pixels; every sky in every
// picture language, its lettering in the same places.

#include "picture_test_support.h"
#include "simulation/orbit_constants.h"
#include "simulation/orbit_model.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

using namespace picture_test;

namespace {

class SkyPictures : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        plain = LoadPictureFile("plain_sky.bmp");
        orbit = LoadPictureFile("orbit_sky.bmp");
        coordinates = LoadPictureFile("coordinate_sky.bmp");
        englishCoordinates = LoadPictureFile("coordinate_sky_en.bmp");
    }
    static inline QImage plain;
    static inline QImage orbit;
    static inline QImage coordinates;
    static inline QImage englishCoordinates;
};

// Black pixels that a picture keeps from the picture it is built on.
void ExpectKeepsAllBlackOf(const QImage& picture, const QImage& beneath) {
    for (int y = 0; y < beneath.height(); ++y)
        for (int x = 0; x < beneath.width(); ++x)
            if (beneath.pixel(x, y) == Black) {
                ASSERT_EQ(picture.pixel(x, y), Black) << "lost at " << x << ", " << y;
            }
}

bool InDiamond(int x, int y) {
    return std::abs(x - 200) + std::abs(y - 600) <= 2;
}

TEST_F(SkyPictures, HoldOnlyGroundWhiteAndDrawingBlack) {
    for (const QImage* picture : {&plain, &orbit, &coordinates, &englishCoordinates}) {
        ASSERT_EQ(picture->size(), QSize(500, 700));
        for (int y = 0; y < 700; ++y)
            for (int x = 0; x < 500; ++x) {
                const QRgb colour = picture->pixel(x, y);
                ASSERT_TRUE(colour == White || colour == Black)
                    << "colour " << std::hex << colour << " at " << std::dec << x << ", " << y;
            }
    }
}

// Rows 598 to 602 hold 1, 3, 5, 3 and 1 pixels centred on column 200; the ring
// around the diamond stays white.
TEST_F(SkyPictures, FocusMarkerIsADiamondOfThirteenPixelsOnTheFocus) {
    for (const QImage* picture : {&plain, &orbit, &coordinates, &englishCoordinates}) {
        int black = 0;
        for (int y = 596; y <= 604; ++y)
            for (int x = 196; x <= 204; ++x) {
                EXPECT_EQ(picture->pixel(x, y) == Black, InDiamond(x, y)) << x << ", " << y;
                black += picture->pixel(x, y) == Black;
            }
        EXPECT_EQ(black, 13);
    }
}

const QRect FocusLabelBox(QPoint(188, 577), QPoint(251, 587));

// The widths of the two words of a one-line label, split at its widest run of empty
// columns.
std::pair<int, int> WordWidths(const PixelSet& label, const QRect& ink) {
    std::vector<bool> inked(ink.width(), false);
    for (const auto& [x, y] : label)
        inked[x - ink.left()] = true;
    int gapStart = 0;
    int gapLength = 0;
    for (int x = 0; x < ink.width();) {
        int run = 0;
        while (x + run < ink.width() && !inked[x + run])
            ++run;
        if (run > gapLength) {
            gapStart = x;
            gapLength = run;
        }
        x += std::max(run, 1);
    }
    return {gapStart, ink.width() - gapStart - gapLength};
}

// The label above the focus marker in each language, on the plain sky: inside its box,
// tall letters 11 pixels high, and the language's words, told apart by their lengths:
// "Schwarzes" is more than twice as long as "Loch", "black" about as long as "hole".
struct FocusLabel {
    const char* language;
    const char* file;
    double shortestWordRatio; // first word's width over the second's
    double longestWordRatio;
};

void PrintTo(const FocusLabel& label, std::ostream* out) {
    *out << label.file;
}

class FocusLabelTest : public testing::TestWithParam<FocusLabel> {};

TEST_P(FocusLabelTest, NamesTheBlackHoleInItsLanguageInsideItsBox) {
    const QImage sky = LoadPictureFile(GetParam().file);
    PixelSet label = BlackPixels(sky);
    std::erase_if(label, [](const auto& p) { return InDiamond(p.first, p.second); });
    const QRect ink = BoundingBoxWithin(label, sky.rect());
    ASSERT_FALSE(ink.isEmpty()) << "no label";
    EXPECT_TRUE(FocusLabelBox.contains(ink)) << "ink " << ink;
    EXPECT_EQ(ink.height(), 11) << "ink " << ink;
    const auto [first, second] = WordWidths(label, ink);
    ASSERT_GT(second, 0) << "one word only";
    const double ratio = static_cast<double>(first) / second;
    EXPECT_GE(ratio, GetParam().shortestWordRatio) << first << " and " << second << " pixels";
    EXPECT_LE(ratio, GetParam().longestWordRatio) << first << " and " << second << " pixels";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, FocusLabelTest,
                         testing::Values(FocusLabel{"German", "plain_sky.bmp", 2.0, 3.0},
                                         FocusLabel{"English", "plain_sky_en.bmp", 0.9, 1.4}),
                         [](const testing::TestParamInfo<FocusLabel>& info) {
                             return std::string(info.param.language);
                         });

// The English skies are the German ones with the other label: alike outside its box.
TEST(EnglishSkies, DifferFromTheGermanOnesOnlyInTheFocusLabel) {
    for (const auto& [german, english] : {std::pair{"plain_sky.bmp", "plain_sky_en.bmp"},
                                          std::pair{"orbit_sky.bmp", "orbit_sky_en.bmp"}}) {
        const QImage germanSky = LoadPictureFile(german);
        const QImage englishSky = LoadPictureFile(english);
        ASSERT_EQ(englishSky.size(), germanSky.size()) << english;
        int differing = 0;
        for (int y = 0; y < germanSky.height(); ++y)
            for (int x = 0; x < germanSky.width(); ++x)
                differing += !FocusLabelBox.contains(x, y) &&
                             englishSky.pixel(x, y) != germanSky.pixel(x, y);
        EXPECT_EQ(differing, 0) << english;
    }
}

// The path of the first revolution as the revolution run steps it.
std::vector<SkyPixel> DayStepPath() {
    std::vector<SkyPixel> path;
    const long double s = OrbitRootFactor();
    long double theta = 0.0L;
    for (int day = 0; day < 5859; ++day) {
        theta = AnomalyStep(theta, s) + theta;
        path.push_back(StarPixel(theta, orbit::InitialPeriapsisArgument));
    }
    return path;
}

class OrbitSky : public SkyPictures {
  protected:
    static void SetUpTestSuite() {
        SkyPictures::SetUpTestSuite();
        line = AddedBlackPixels(orbit, plain);
    }
    static inline PixelSet line;
};

TEST_F(OrbitSky, AddsTheOrbitToThePlainSky) {
    ExpectKeepsAllBlackOf(orbit, plain);
}

TEST_F(OrbitSky, SpansColumns83To401AndRows67To641) {
    EXPECT_EQ(BoundingBoxWithin(line, orbit.rect()), QRect(QPoint(83, 67), QPoint(401, 641)));
}

TEST_F(OrbitSky, EveryDayStepOfTheFirstRevolutionIsOnTheOrbitOrNextToIt) {
    for (const SkyPixel& p : DayStepPath())
        ASSERT_TRUE(OnOrNextTo(line, {p.x, p.y})) << p.x << ", " << p.y;
    EXPECT_TRUE(line.count({orbit::StartColumn, orbit::StartRow})) << "start pixel";
}

// Every drawn pixel is within one pixel of the model's path sampled finely in θ.
TEST_F(OrbitSky, FollowsTheModelsPathWithinOnePixel) {
    PixelSet path;
    constexpr int samples = 100000;
    for (int k = 0; k < samples; ++k) {
        const SkyPixel p = StarPixel(2.0L * std::numbers::pi_v<long double> * k / samples,
                                     orbit::InitialPeriapsisArgument);
        path.insert({p.x, p.y});
    }
    for (const auto& p : line)
        ASSERT_TRUE(OnOrNextTo(path, p)) << p.first << ", " << p.second;
}

int NeighbourCount(const PixelSet& pixels, std::pair<int, int> p) {
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            count += (dx != 0 || dy != 0) && pixels.count({p.first + dx, p.second + dy});
    return count;
}

std::size_t ConnectedSize(const PixelSet& pixels) {
    PixelSet reached{*pixels.begin()};
    std::vector<std::pair<int, int>> open{*pixels.begin()};
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (pixels.count({x + dx, y + dy}) && reached.insert({x + dx, y + dy}).second)
                    open.push_back({x + dx, y + dy});
    }
    return reached.size();
}

// A closed one-pixel line: every pixel touches exactly two others, and all of them
// hang together.
TEST_F(OrbitSky, IsAClosedLineOnePixelThin) {
    ASSERT_FALSE(line.empty());
    for (const auto& p : line)
        ASSERT_EQ(NeighbourCount(line, p), 2) << p.first << ", " << p.second;
    EXPECT_EQ(ConnectedSize(line), line.size());
}

// The coordinate system, with the zero of both scales on the focus (200, 600) and a
// tick every 0.01 arcsecond (30 pixels).
struct Stroke {
    QPoint from;
    QPoint to;
};

std::vector<Stroke> CoordinateStrokes() {
    std::vector<Stroke> strokes = {{{50, 1}, {50, 669}}, {{40, 660}, {499, 660}}};
    for (int x : {50, 80, 110, 140, 170, 200, 230, 260, 290, 320, 350, 380, 410, 440, 470})
        strokes.push_back({{x, 661}, {x, 669}});
    strokes.push_back({{199, 661}, {199, 669}});
    strokes.push_back({{201, 661}, {201, 669}});
    for (int y = 660; y >= 30; y -= 30)
        strokes.push_back({{40, y}, {49, y}});
    strokes.push_back({{40, 599}, {49, 599}});
    strokes.push_back({{40, 601}, {49, 601}});
    return strokes;
}

PixelSet StrokePixels() {
    PixelSet pixels;
    for (const Stroke& s : CoordinateStrokes())
        for (int y = s.from.y(); y <= s.to.y(); ++y)
            for (int x = s.from.x(); x <= s.to.x(); ++x)
                pixels.insert({x, y});
    return pixels;
}

constexpr int LabelledRows[] = {600, 450, 300, 150};          // "0", "0,05", "0,10", "0,15"
constexpr int LabelledColumns[] = {50, 200, 350};             // "-0,05", "0", "0,05"
const QRect AxisTitleBox(QPoint(364, 632), QPoint(484, 647)); // "Bogensekunden"

// Where each label's ink is looked for: clear of the strokes and of other labels.
QRect RowLabelWindow(int row) {
    return {QPoint(0, row - 10), QPoint(39, row + 10)};
}
QRect ColumnLabelWindow(int column) {
    return {QPoint(column - 40, 670), QPoint(column + 40, 699)};
}

// One language's version of the coordinate sky; its lettering must keep to the
// places of the German lettering.
struct CoordinateSkyVersion {
    const char* language;
    const char* file;
    const char* orbitFile;    // the orbit sky of the same language
    bool decimalMarkDescends; // a comma reaches below the digits, a point does not
};

void PrintTo(const CoordinateSkyVersion& version, std::ostream* out) {
    *out << version.file;
}

class CoordinateSky : public SkyPictures, public testing::WithParamInterface<CoordinateSkyVersion> {
  protected:
    static void SetUpTestSuite() {
        SkyPictures::SetUpTestSuite();
        strokes = StrokePixels();
    }
    void SetUp() override {
        sky = LoadPictureFile(GetParam().file);
        orbitBeneath = LoadPictureFile(GetParam().orbitFile);
        lettering = AddedBlackPixels(sky, orbitBeneath);
        std::erase_if(lettering, [](const auto& p) { return strokes.count(p) > 0; });
    }
    static inline PixelSet strokes;
    QImage sky;
    QImage orbitBeneath; // the orbit sky of the same language
    PixelSet lettering;
};

TEST_P(CoordinateSky, AddsTheCoordinateSystemToTheOrbitSky) {
    ExpectKeepsAllBlackOf(sky, orbitBeneath);
}

TEST_P(CoordinateSky, AxesAndTicksLieAtTheirColumnsAndRows) {
    for (const auto& [x, y] : strokes)
        ASSERT_EQ(sky.pixel(x, y), Black) << x << ", " << y;
}

TEST_P(CoordinateSky, DrawsNothingBesideTheStrokesButTheLabels) {
    std::vector<QRect> labelPlaces{AxisTitleBox};
    for (int row : LabelledRows)
        labelPlaces.push_back(RowLabelWindow(row));
    for (int column : LabelledColumns)
        labelPlaces.push_back(ColumnLabelWindow(column));
    for (const auto& [x, y] : lettering) {
        const bool inAPlace = std::any_of(labelPlaces.begin(), labelPlaces.end(),
                                          [&](const QRect& r) { return r.contains(x, y); });
        ASSERT_TRUE(inAPlace) << "stray pixel at " << x << ", " << y;
    }
}

// Digits 12 pixels tall, centred on the tick's row, ending 3 to 5 pixels before the
// ticks that begin at column 40.
TEST_P(CoordinateSky, RowLabelsEndBeforeTheTicksCentredOnTheirRows) {
    for (int row : LabelledRows) {
        const QRect ink = BoundingBoxWithin(lettering, RowLabelWindow(row));
        ASSERT_FALSE(ink.isEmpty()) << "no label on row " << row;
        EXPECT_GE(40 - ink.right(), 3) << "row " << row;
        EXPECT_LE(40 - ink.right(), 5) << "row " << row;
        EXPECT_TRUE(ink.top() == row - 6 || ink.top() == row - 5) << "row " << row << " " << ink;
        EXPECT_GE(ink.height(), 12) << "row " << row;
    }
}

TEST_P(CoordinateSky, ColumnLabelsSitBelowTheAxisCentredOnTheirTicks) {
    for (int column : LabelledColumns) {
        const QRect ink = BoundingBoxWithin(lettering, ColumnLabelWindow(column));
        ASSERT_FALSE(ink.isEmpty()) << "no label at column " << column;
        EXPECT_TRUE(QRect(QPoint(0, 672), QPoint(499, 686)).contains(ink)) << ink;
        EXPECT_EQ(ink.top(), 672);
        EXPECT_LE(std::abs(ink.left() + ink.right() - 2 * column), 1) << ink;
    }
}

// Every label but "0" has decimals; its 12-pixel digits set the label's top, so only a
// comma makes the ink taller.
TEST_P(CoordinateSky, DecimalLabelsUseTheLanguagesDecimalMark) {
    std::vector<QRect> decimalLabelWindows;
    for (int row : {450, 300, 150})
        decimalLabelWindows.push_back(RowLabelWindow(row));
    for (int column : {50, 350})
        decimalLabelWindows.push_back(ColumnLabelWindow(column));
    for (const QRect& window : decimalLabelWindows) {
        const QRect ink = BoundingBoxWithin(lettering, window);
        ASSERT_FALSE(ink.isEmpty()) << window;
        EXPECT_EQ(ink.height() > 12, GetParam().decimalMarkDescends) << ink;
    }
}

// The title hangs from the box's top right corner, ending over the axis's right end.
TEST_P(CoordinateSky, AxisTitleSitsAboveTheRightEndOfTheAxis) {
    const QRect ink = BoundingBoxWithin(lettering, AxisTitleBox.adjusted(-20, -10, 15, 12));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(AxisTitleBox.contains(ink)) << ink;
    EXPECT_EQ(ink.topRight(), AxisTitleBox.topRight()) << ink;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CoordinateSky,
                         testing::Values(CoordinateSkyVersion{"German", "coordinate_sky.bmp",
                                                              "orbit_sky.bmp", true},
                                         CoordinateSkyVersion{"English", "coordinate_sky_en.bmp",
                                                              "orbit_sky_en.bmp", false}),
                         [](const testing::TestParamInfo<CoordinateSkyVersion>& info) {
                             return std::string(info.param.language);
                         });

} // namespace
