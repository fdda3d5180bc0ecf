// "Messdaten" in the real window, given through real clicks: the measured positions as
// crosses in the sky view and the measured velocities in the chart, each at the place
// computed here from the committed tables, shown once the simulated date has reached
// its epoch; unticked, the sky is that of the program without measurements and the chart
// keeps its curve without the marks; after "Farbe invertieren" the crosses take the
// colour of the light sky.

#include "acceptance_test.h"
#include "expected_sky.h"
#include "lesson/drawing.h"
#include "mouse.h"
#include "tests/support/lesson_images.h"
#include "window/built_in_pictures.h"
#include "window_places.h"

#include <QDate>
#include <QFile>
#include <cmath>

namespace {

using namespace std::chrono_literals;

const QRgb Yellow = qRgb(255, 255, 0);
const QRgb Magenta = qRgb(255, 0, 255);
const QRgb Green = qRgb(0, 0x90, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb CurveBlue = qRgb(0, 0, 255);
const QDate StartDate(2002, 5, 4);
constexpr double StartMjd = 52398.45;

struct Mark {
    QDate epochDate;
    QPoint at;
};

// The day of a decimal year and its MJD: 1 January plus the fraction of the year's days.
double EpochMjd(double epochYear) {
    const int year = static_cast<int>(std::floor(epochYear));
    const QDate newYear(year, 1, 1);
    return static_cast<double>(newYear.toJulianDay() - 2400001) +
           (epochYear - year) * newYear.daysInYear();
}

QDate EpochDate(double epochYear) {
    return QDate::fromJulianDay(static_cast<qint64>(std::floor(EpochMjd(epochYear))) + 2400001);
}

QList<QStringList> TableRows(const char* name) {
    QFile file(QStringLiteral(ORVANI_MEASUREMENTS_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QStringList> rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        rows.push_back(line.split(u','));
    rows.removeFirst();
    return rows;
}

// North up, West to the right, 3 pixels to the milliarcsecond from the black hole at
// (200, 600); halves to the even neighbour.
std::vector<Mark> SkyMarks() {
    std::vector<Mark> marks;
    for (const QStringList& row : TableRows("s2_positions.csv"))
        marks.push_back({EpochDate(row[0].toDouble()),
                         QPoint(200 + static_cast<int>(llrintl(-3.0L * row[1].toDouble())),
                                600 - static_cast<int>(llrintl(3.0L * row[3].toDouble())))});
    return marks;
}

// Years of 365 days since 4 May 2002 on the time axis (15 pixels a year from column 36),
// an epoch before that day one period later; 47 pixels per 1000 km/s up from row 198.
std::vector<Mark> ChartMarks() {
    std::vector<Mark> marks;
    for (const QStringList& row : TableRows("s2_radial_velocities.csv")) {
        double epoch = row[0].toDouble();
        const QDate epochDate = EpochDate(epoch);
        if (epochDate < StartDate)
            epoch = static_cast<double>(static_cast<long double>(epoch) + 16.052L);
        const long double years = (static_cast<long double>(EpochMjd(epoch)) - StartMjd) / 365.0L;
        const long double velocity = row[1].toDouble() * 1000.0;
        marks.push_back({epochDate, QPoint(36 + static_cast<int>(llrintl(15.0L * years)),
                                           198 - static_cast<int>(llrintl(4.7e-5L * velocity)))});
    }
    return marks;
}

// The crosses' pixels: nine each way through the mark, in lines two pixels wide (the
// mark's row and the one below it, its column and the one to its right).
std::vector<QPoint> CrossPixels(const Mark& mark) {
    std::vector<QPoint> pixels;
    for (int d = -4; d <= 4; ++d)
        for (int width = 0; width < 2; ++width) {
            pixels.push_back(mark.at + QPoint(d, width));
            pixels.push_back(mark.at + QPoint(width, d));
        }
    return pixels;
}

QImage WithCrosses(QImage picture, const std::vector<Mark>& marks, const QDate& today,
                   QRgb colour) {
    picture = picture.convertToFormat(QImage::Format_RGB32);
    for (const Mark& mark : marks)
        if (mark.epochDate <= today)
            for (const QPoint& pixel : CrossPixels(mark))
                if (picture.rect().contains(pixel))
                    picture.setPixel(pixel, colour);
    return picture;
}

QImage ChartPicture() {
    return LoadBuiltInPicture(BuiltInPicture::VelocityChart).convertToFormat(QImage::Format_RGB32);
}

class MeasurementsTest : public AcceptanceTest {
  protected:
    QImage SkyWhen(QRgb colourAtFirstMark) {
        const QPoint firstMark = SkyMarks().front().at;
        return WaitForSkyStill(
            [&](const QImage& sky) { return sky.pixel(firstMark) == colourAtFirstMark; }, 30s);
    }
};

TEST_F(MeasurementsTest, MarksAppearWithTheirDatesAndGoWithTheSwitch) {
    StartAndOpenSimulation();
    ASSERT_FALSE(HasFatalFailure());
    SetFastestSpeed();
    ClickAt(place::VelocityCurve.center());
    ClickAt(place::Measurements.center());
    MovePointerAway();
    const std::vector<Mark> skyMarks = SkyMarks();
    const std::vector<Mark> chartMarks = ChartMarks();
    ASSERT_EQ(skyMarks.size(), 145u);
    ASSERT_EQ(chartMarks.size(), 44u);

    // At the start, 4 May 2002: the measurements of 1992 to 3 May 2002, under the star.
    QImage screen = SkyWhen(Magenta);
    EXPECT_EQ(
        DifferingPixels(Crop(screen, place::SkyView),
                        DiscOver(WithCrosses(InvertedPlainSky(), skyMarks, StartDate, Magenta))),
        0);
    EXPECT_EQ(DifferingPixels(Crop(screen, place::ChartView),
                              WithCrosses(ChartPicture(), chartMarks, StartDate, Red)),
              0);

    // After one revolution, 19 May 2018: all of them, the chart's over the curve.
    ClickAt(place::OneRevolution.center());
    MovePointerAway();
    screen =
        WaitForSkyStill([](const QImage& sky) { return sky.pixel(StarPixel) == Yellow; }, 180s);
    ASSERT_EQ(DateShown(), (ShownDate{"19", "5", "2018"}));
    const QDate end(2018, 5, 19);
    EXPECT_EQ(DifferingPixels(Crop(screen, place::SkyView),
                              DiscOver(WithCrosses(InvertedPlainSky(), skyMarks, end, Magenta))),
              0);
    const QImage chart = Crop(screen, place::ChartView);
    const QImage expectedMarks = WithCrosses(ChartPicture(), chartMarks, end, Red);
    const QImage picture = ChartPicture();
    int misplaced = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            const QRgb expected = expectedMarks.pixel(x, y);
            const QRgb shown = chart.pixel(x, y);
            const bool fine =
                expected == Red ? shown == Red : shown == picture.pixel(x, y) || shown == CurveBlue;
            misplaced += !fine;
        }
    EXPECT_EQ(misplaced, 0);

    // "Farbe invertieren": dark drawings on the light sky, a blue star, green crosses.
    ClickAt(place::InvertColours.center());
    MovePointerAway();
    screen = SkyWhen(Green);
    Image lightSky =
        FromQImage(WithCrosses(LoadBuiltInPicture(BuiltInPicture::PlainSky), skyMarks, end, Green));
    DrawEllipse(lightSky,
                {DiscFootprint.left(), DiscFootprint.top(), DiscFootprint.right() + 1,
                 DiscFootprint.bottom() + 1},
                Rgb(0, 0, 0), Rgb(0, 0, 255));
    EXPECT_EQ(DifferingPixels(Crop(screen, place::SkyView), ToQImage(lightSky)), 0);

    // Unticked: the sky as without measurements; the chart loses its marks and keeps the
    // curve: away from the marks it is as it stood beside them, under a mark the
    // picture's pixel or the curve's.
    ClickAt(place::InvertColours.center());
    ClickAt(place::Measurements.center());
    MovePointerAway();
    screen = WaitForSkyStill(
        [&](const QImage& sky) { return sky.pixel(skyMarks.front().at) != Magenta; }, 30s);
    EXPECT_EQ(DifferingPixels(Crop(screen, place::SkyView), DiscOver(InvertedPlainSky())), 0);
    const QImage unmarkedChart = Crop(screen, place::ChartView);
    ASSERT_EQ(unmarkedChart.size(), chart.size());
    int wrong = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            const QRgb shown = unmarkedChart.pixel(x, y);
            const bool fine = expectedMarks.pixel(x, y) == Red
                                  ? shown == picture.pixel(x, y) || shown == CurveBlue
                                  : shown == chart.pixel(x, y);
            wrong += !fine;
        }
    EXPECT_EQ(wrong, 0);
}

} // namespace
