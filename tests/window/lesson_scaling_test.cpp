// The lesson's size in the window, headless on a 1600 × 1200 screen: full screen grows
// the sky view, the panels and the chart together to the largest size at which they
// fit, in the middle of the screen, and leaving it brings back every control and pixel
// of the designed size; Ctrl++, Ctrl+− and Ctrl+0 step the size; a change of size during
// a run neither ends it nor changes its dates.

#include "lesson_images.h"
#include "window/layout_places.h"
#include "window/lesson_image_view.h"
#include "window/lesson_scale.h"
#include "window_test.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <map>

namespace {

int Scaled(int designed, double scale) {
    return static_cast<int>(std::lround(designed * scale));
}

class LessonScaling : public WindowTest {
  protected:
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        DispatchPendingEvents();
        WaitForLessonSize();
    }

    LessonImageView* SkyView() const { return Control<LessonImageView>("skyView"); }

    // The scale the sky view shows, from its width.
    double ShownScale() const { return SkyView()->width() / 500.0; }

    std::map<QString, QRect> Places() const {
        std::map<QString, QRect> places;
        for (const QWidget* control : window_->findChildren<QWidget*>())
            if (!control->objectName().isEmpty())
                places[control->objectName()] = control->geometry();
        return places;
    }

    // Every shown control lies inside the window.
    void ExpectEverythingInsideTheWindow() const {
        for (const QWidget* control : window_->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(window_.get()) || control->objectName().isEmpty())
                continue;
            const QRect inWindow(control->mapTo(window_.get(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(window_->rect().contains(inWindow))
                << control->objectName().toStdString() << " stands outside the window";
        }
    }
};

TEST_F(LessonScaling, FullScreenFitsTheLessonToTheScreenAndLeavingItBringsBackTheDesignedSize) {
    const std::map<QString, QRect> designed = Places();
    const QImage designedLook = OnScreen(window_.get(), QRect(QPoint(0, 0), places::LessonExtent));

    Press(Qt::Key_F11);
    ASSERT_TRUE(window_->isFullScreen());
    const double scale = FittingScale(window_->size(), places::LessonExtent);
    ASSERT_GT(scale, 1.5); // 1600 × 1200: the height limits
    EXPECT_EQ(SkyView()->size(), QSize(Scaled(500, scale), Scaled(700, scale)));
    EXPECT_EQ(ShownLesson().Sky().Shown().Width(), Scaled(500, scale));
    EXPECT_EQ(Control<LessonImageView>("chartView")->width(),
              ShownLesson().Chart().Shown().Width());
    ExpectEverythingInsideTheWindow();
    // In the middle of the screen: as much room left of the sky panel as right of the
    // chart panel.
    const QRect sky = Control<QWidget>("skyPanel")->geometry();
    const QRect chart = Control<QWidget>("chartPanel")->geometry();
    EXPECT_NEAR(sky.left() - Scaled(places::SkyPanel.left(), scale),
                window_->width() - 1 - chart.right() -
                    (Scaled(places::LessonExtent.width(), scale) -
                     Scaled(places::ChartPanel.right() + 1, scale)),
                1);
    // The captions' type grows with the panels.
    EXPECT_EQ(Control<QPushButton>("oneRevolutionButton")->font().pixelSize(), Scaled(13, scale));

    Press(Qt::Key_Escape);
    ASSERT_FALSE(window_->isFullScreen());
    EXPECT_EQ(Places(), designed);
    EXPECT_EQ(OnScreen(window_.get(), QRect(QPoint(0, 0), places::LessonExtent)), designedLook);
}

struct SizeKey {
    const char* name;
    Qt::Key key;
    double scale; // the scale after the key
};

TEST_F(LessonScaling, CtrlPlusMinusAndZeroStepTheSizeInTheWindowAndInFullScreen) {
    const double largest = FittingScale(QSize(1600, 1200), places::LessonExtent);
    const SizeKey keys[] = {
        {"Ctrl++", Qt::Key_Plus, 1.25},    {"Ctrl++", Qt::Key_Plus, 1.5},
        {"Ctrl++", Qt::Key_Plus, largest}, {"Ctrl++", Qt::Key_Plus, largest},
        {"Ctrl+-", Qt::Key_Minus, 1.5},    {"Ctrl+=", Qt::Key_Equal, largest},
        {"Ctrl+0", Qt::Key_0, 1.0},        {"Ctrl+-", Qt::Key_Minus, 1.0},
    };
    for (const bool fullScreen : {false, true}) {
        if (fullScreen) {
            Press(Qt::Key_F11);
            ASSERT_TRUE(window_->isFullScreen());
            Press(Qt::Key_0, Qt::ControlModifier);
        }
        for (const SizeKey& key : keys) {
            Press(key.key, Qt::ControlModifier);
            EXPECT_NEAR(ShownScale(), key.scale, 1.0 / 500)
                << key.name << (fullScreen ? " in full screen" : " in the window");
            ExpectEverythingInsideTheWindow();
        }
    }
}

// Ctrl++ at day 100 and Ctrl+0 at day 200 of a revolution: the run goes on to its end
// at the same date as a run at one size, and shows the same frame there.
TEST_F(LessonScaling, AChangeOfSizeDuringARunNeitherEndsItNorChangesItsDates) {
    SetSpeed(100);
    Click(Control<QPushButton>("oneRevolutionButton"));
    const long double endDate = State().model.currentMjd;
    const QImage endFrame = ToQImage(ShownLesson().Sky().Shown());
    Click(Control<QPushButton>("newButton"));

    OnDayStep([this](int step) {
        if (step == 100)
            QTest::keyClick(window_.get(), Qt::Key_Plus, Qt::ControlModifier);
        if (step == 101) {
            WaitForLessonSize();
            EXPECT_NEAR(ShownScale(), 1.25, 1.0 / 500) << "Ctrl++ during the run";
        }
        if (step == 200)
            QTest::keyClick(window_.get(), Qt::Key_0, Qt::ControlModifier);
    });
    Click(Control<QPushButton>("oneRevolutionButton"));
    EXPECT_EQ(State().model.currentMjd, endDate);
    EXPECT_EQ(ToQImage(ShownLesson().Sky().Shown()), endFrame);
    EXPECT_EQ(ShownLesson().ActiveRuns(), 0);
}

} // namespace
