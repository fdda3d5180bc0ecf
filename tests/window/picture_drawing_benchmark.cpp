// Benchmark, not a test: how long the pictures of a new scale take to draw (the sky's
// three, the chart, the title page, each alone and all three side by side), at the full
// screen's scales. Prints the median of five rounds in milliseconds; asserts nothing.

#include "window/scaled_lesson_pictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rounds = 5;

double MedianMilliseconds(const std::function<void()>& draw) {
    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        draw();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[Rounds / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const PictureLanguage lettering = PictureLanguage::German;
    std::printf("scale    sky  chart  title    all three\n");
    for (const double scale : {1.25, 1.48, 2.0, 2.96}) {
        const double sky = MedianMilliseconds([&] { ScaledSkyPictures(lettering, scale); });
        const double chart = MedianMilliseconds([&] { ScaledChartPicture(lettering, scale); });
        const double title = MedianMilliseconds([&] { ScaledTitlePicture(lettering, scale); });
        const double all = MedianMilliseconds([&] { DrawLessonPictures(lettering, scale); });
        std::printf("%5.2f %6.0f %6.0f %6.0f %12.0f\n", scale, sky, chart, title, all);
    }
    return 0;
}
