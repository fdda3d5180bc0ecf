// The measurements' legend on the panels' grey: its cross stands out in both colourings
// of the sky, at the designed size and at a scale, since a dark outline separates the
// cross's colour from the grey everywhere.

#include "lesson/measurement_marks.h"
#include "window/measurement_legend.h"

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// Draws the legend on a grey panel, grabs the panel as an image and judges the cross by its
// neighbouring pixels. Each case picks the cross's colour through its invert count and sets the
// legend's scale. The colour given to the legend is also the one searched for in the image, so the
// cross is found without knowing its place.
const QColor PanelGrey(0xD6, 0xD6, 0xD6);

double RelativeLuminance(QRgb colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

// The lighter luminance goes on top, so the order of the arguments doesn't matter and equal
// colours give 1. PanelGrey against black: luminance about 0.672, so 0.722 / 0.05, about 14.4.
double Contrast(QRgb a, QRgb b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct LegendCase {
    std::int32_t invertCount;
    double scale;
};

class MeasurementLegendOnThePanel : public testing::TestWithParam<LegendCase> {};

TEST_P(MeasurementLegendOnThePanel, CrossTouchesTheGreyNowhereAndItsOutlineStandsOut) {
    QWidget panel;
    panel.resize(400, 100);
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, PanelGrey);
    panel.setPalette(palette);
    auto* legend = new MeasurementLegend(&panel, QPoint(10, 10), Qt::black,
                                         MeasurementLegend::Lines::One, "legend");
    legend->SetScale(GetParam().scale);
    const QRgb cross = SkyMeasurementColour(GetParam().invertCount);
    legend->Show(true, cross);
    // One opaque format lets pixels be compared with QRgb values by plain equality.
    const QImage shown = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);

    const QRgb grey = PanelGrey.rgb();
    int crossPixels = 0;
    int crossBesideGrey = 0;
    // 21 is black against white, 1.05 / 0.05, the highest ratio possible, so the first neighbour
    // outside the cross can only lower it.
    double weakestOutline = 21.0;
    // The outermost rows and columns are left out, so that all eight neighbours of a pixel lie
    // inside the image.
    for (int y = 1; y + 1 < shown.height(); ++y)
        for (int x = 1; x + 1 < shown.width(); ++x) {
            if (shown.pixel(x, y) != cross)
                continue;
            ++crossPixels;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb beside = shown.pixel(x + dx, y + dy);
                    crossBesideGrey += beside == grey ? 1 : 0;
                    if (beside != cross)
                        weakestOutline = std::min(weakestOutline, Contrast(beside, grey));
                }
        }
    // Without a cross pixel the two checks below would pass on their starting values, 0 and 21.
    EXPECT_GT(crossPixels, 0) << "no cross in the legend";
    EXPECT_EQ(crossBesideGrey, 0);
    // Against this grey even white reaches only 1.05 / 0.722, about 1.45, so a ratio of 3 takes a
    // dark neighbour, of luminance 0.19 or less.
    EXPECT_GE(weakestOutline, 3.0);
}

INSTANTIATE_TEST_SUITE_P(BothColourings, MeasurementLegendOnThePanel,
                         testing::Values(LegendCase{1, 1.0}, LegendCase{2, 1.0},
                                         LegendCase{1, 1.48}, LegendCase{2, 2.96}),
                         [](const testing::TestParamInfo<LegendCase>& info) {
                             const char* sky =
                                 info.param.invertCount % 2 == 1 ? "DarkSky" : "LightSky";
                             return std::string(sky) + "At" +
                                    std::to_string(std::lround(info.param.scale * 100));
                         });

} // namespace
