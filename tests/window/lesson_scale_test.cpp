// The lesson's scale: the largest at which the lesson fits a screen, and the steps of
// Ctrl++ and Ctrl+−.

#include "window/layout_places.h"
#include "window/lesson_scale.h"

#include <gtest/gtest.h>

namespace {

struct Fit {
    QSize area;
    double scale;
};

TEST(FittingScale, IsTheLargestAtWhichTheLessonFitsAndNeverBelowOne) {
    const Fit fits[] = {
        {{1920, 1080}, 1080.0 / 796},  // a projector: the height limits
        {{3840, 2160}, 2160.0 / 796},  // 4K
        {{1280, 1024}, 1280.0 / 1021}, // 5:4: the width limits
        {{1021, 796}, 1.0},            // exactly the designed size
        {{800, 600}, 1.0},             // too small: the designed size stays
        {{0, 0}, 1.0},
    };
    for (const Fit& fit : fits) {
        SCOPED_TRACE(testing::Message() << fit.area.width() << "x" << fit.area.height());
        const double scale = FittingScale(fit.area, places::LessonExtent);
        EXPECT_DOUBLE_EQ(scale, fit.scale);
        if (scale > 1.0) {
            EXPECT_LE(places::LessonExtent.width() * scale, fit.area.width() + 1e-9);
            EXPECT_LE(places::LessonExtent.height() * scale, fit.area.height() + 1e-9);
        }
    }
}

struct Step {
    double from;
    double largest;
    double larger;
    double smaller;
};

TEST(ScaleSteps, GoUpToTheLargestAndDownToTheDesignedSize) {
    const double projector = 1080.0 / 796;
    const Step steps[] = {
        {1.0, projector, 1.25, 1.0},
        {1.25, projector, projector, 1.0},
        {projector, projector, projector, 1.25}, // fitted in full screen: no further up
        {1.0, 1.0, 1.0, 1.0},                    // a window with no room: stays
        {2.0, 3.0, 2.5, 1.75},
        {4.0, 5.0, 5.0, 3.0},
        {2.2, 2.958, 2.5, 2.0}, // between two steps
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "from " << step.from << " up to " << step.largest);
        EXPECT_DOUBLE_EQ(LargerScale(step.from, step.largest), step.larger);
        EXPECT_DOUBLE_EQ(SmallerScale(step.from), step.smaller);
    }
}

} // namespace
