// The pictures of a new scale drawn in the background: what is handed over, when, and
// how often a scale is drawn. The drawing is a stand-in that marks its pictures with
// their scale and counts its calls.

#include "window/background_picture_drawing.h"

#include <QTest>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct HandedOver {
    double scale;
    int chartWidth;
};

class BackgroundPictureDrawingTest : public testing::Test {
  protected:
    BackgroundPictureDrawingTest()
        : drawing_(
              [this](double scale) {
                  ++draws_;
                  LessonPictures pictures;
                  pictures.chart = Image(static_cast<int>(std::lround(scale * 100)), 1);
                  return pictures;
              },
              [this](double scale, LessonPictures pictures) {
                  handedOver_.push_back({scale, pictures.chart.Width()});
              }) {}

    void WaitUntilDrawn() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !drawing_.DrawingUnderWay(); }, 60000));
    }

    std::atomic<int> draws_ = 0;
    std::vector<HandedOver> handedOver_;
    BackgroundPictureDrawing drawing_;
};

TEST_F(BackgroundPictureDrawingTest, HandsOverOnlyTheNewestScaleAskedFor) {
    drawing_.Request(1.5);
    drawing_.Request(2.0);
    drawing_.Request(2.5);
    WaitUntilDrawn();
    ASSERT_EQ(handedOver_.size(), 1u);
    EXPECT_EQ(handedOver_[0].scale, 2.5);
    EXPECT_EQ(handedOver_[0].chartWidth, 250);
    EXPECT_FALSE(drawing_.Awaited().has_value());
    // 1.5, being drawn when 2.0 and 2.5 were asked for, and then 2.5 alone.
    EXPECT_EQ(draws_, 2);
}

TEST_F(BackgroundPictureDrawingTest, PreparedPicturesAreHandedOverAtOnceWithoutDrawingAgain) {
    drawing_.Prepare(1.48);
    WaitUntilDrawn();
    EXPECT_TRUE(handedOver_.empty()) << "prepared pictures are handed over only when asked for";

    drawing_.Request(1.48);
    ASSERT_EQ(handedOver_.size(), 1u) << "kept pictures are handed over within the request";
    EXPECT_EQ(handedOver_[0].chartWidth, 148);
    // Asked for again later, as after leaving full screen and entering it again.
    drawing_.Request(1.48);
    ASSERT_EQ(handedOver_.size(), 2u);
    EXPECT_EQ(handedOver_[1].chartWidth, 148);
    EXPECT_EQ(draws_, 1);
}

TEST_F(BackgroundPictureDrawingTest, ARequestDuringAPreparationWaitsForItsDrawing) {
    drawing_.Prepare(1.48);
    drawing_.Request(1.48);
    WaitUntilDrawn();
    ASSERT_EQ(handedOver_.size(), 1u);
    EXPECT_EQ(handedOver_[0].chartWidth, 148);
    EXPECT_EQ(draws_, 1);
}

TEST_F(BackgroundPictureDrawingTest, CancelledRequestHandsOverNothing) {
    drawing_.Request(2.0);
    drawing_.Cancel();
    WaitUntilDrawn();
    EXPECT_EQ(draws_, 1);
    EXPECT_TRUE(handedOver_.empty());
}

} // namespace
