#include "window/lesson_scale.h"

#include <algorithm>
#include <array>

namespace {

// The scales between which Ctrl++ and Ctrl+− step, as a document viewer offers them.
constexpr std::array Steps = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};

// Scales closer than this are the same: a fitted scale is a quotient of whole numbers.
constexpr double Tolerance = 1e-9;

} // namespace

double FittingScale(QSize area, QSize lesson) {
    if (lesson.isEmpty())
        return 1.0;
    const double across = static_cast<double>(area.width()) / lesson.width();
    const double down = static_cast<double>(area.height()) / lesson.height();
    return std::max(1.0, std::min(across, down));
}

double LargerScale(double scale, double largest) {
    if (scale >= largest - Tolerance)
        return scale;
    for (const double step : Steps)
        if (step > scale + Tolerance)
            return std::min(step, largest);
    return largest;
}

double SmallerScale(double scale) {
    double smaller = 1.0;
    for (const double step : Steps)
        if (step < scale - Tolerance)
            smaller = step;
    return smaller;
}
