// The lesson's size in the window. In a window the lesson stands at its designed size
// unless Ctrl++ grows it; full screen is the projector mode: the sky view, the panels
// and the chart grow together to the largest scale at which they fit the screen, in
// its middle, the backdrop's grey around them. The lesson draws the sky and the chart
// at the scale (never an enlarged picture), and the controls take their places and
// fonts at it.

#include "platform/handler_guard.h"
#include "window/chart_panel.h"
#include "window/layout_places.h"
#include "window/lesson_image_view.h"
#include "window/lesson_scale.h"
#include "window/measurement_legend.h"
#include "window/scaled_layout.h"
#include "window/scaled_lesson_pictures.h"
#include "window/simulation_window.h"
#include "window/sky_panel.h"
#include "window/title_panel.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

double SimulationWindow::LargestLessonScale() const {
    return FittingScale(size(), places::LessonExtent);
}

void SimulationWindow::GrowLesson() {
    scaleChosen_ = true;
    SetLessonScale(LargerScale(lessonScale_, std::max(lessonScale_, LargestLessonScale())));
}

void SimulationWindow::ShrinkLesson() {
    scaleChosen_ = true;
    SetLessonScale(SmallerScale(lessonScale_));
}

void SimulationWindow::ShowLessonAtDesignedSize() {
    scaleChosen_ = true;
    SetLessonScale(1.0);
}

void SimulationWindow::SetLessonScale(double scale) {
    if (lesson_ == nullptr)
        return;
    if (scale != lessonScale_) {
        // The pictures first: where they cannot be drawn, nothing changes.
        lesson_->SetScale(scale, ScaledSkyPictures(lettering_, scale),
                          ScaledChartPicture(lettering_, scale));
        lessonScale_ = scale;
    }
    PlaceLesson();
}

// In full screen the lesson stands in the middle of the screen; in a window at the
// top-left corner, where it stands at its designed size.
void SimulationWindow::PlaceLesson() {
    if (scaledLayout_ == nullptr)
        return;
    QPoint origin;
    if (isFullScreen()) {
        const QSize lesson =
            ScaledPlace(QRect(QPoint(0, 0), places::LessonExtent), lessonScale_).size();
        origin = QPoint(std::max(0, (width() - lesson.width()) / 2),
                        std::max(0, (height() - lesson.height()) / 2));
    }
    // At the designed size and place every control already stands where it was made;
    // some have since sized themselves to their text.
    if (lessonScale_ == placedScale_ && origin == placedOrigin_)
        return;
    const bool rescaled = lessonScale_ != placedScale_;
    placedScale_ = lessonScale_;
    placedOrigin_ = origin;
    scaledLayout_->Apply(lessonScale_, origin);
    if (rescaled)
        titlePanel_->Picture().setPixmap(
            QPixmap::fromImage(ScaledTitlePicture(lettering_, lessonScale_)));
    skyPanel_->View().FitToImage();
    chartPanel_->View().FitToImage();
    skyLegend_->SetScale(lessonScale_);
    chartLegend_->SetScale(lessonScale_);
}

// Entering full screen fits the lesson to the screen, leaving it brings back the
// designed size; in between, the keys may step the size.
void SimulationWindow::FollowWindowSize() {
    if (lesson_ == nullptr)
        return;
    if (isFullScreen() != inFullScreen_) {
        inFullScreen_ = isFullScreen();
        scaleChosen_ = false;
    }
    if (inFullScreen_ && !scaleChosen_)
        SetLessonScale(LargestLessonScale());
    else if (!inFullScreen_ && !scaleChosen_)
        SetLessonScale(1.0);
    else
        PlaceLesson();
}

// Through the handler guard, as every command: a picture that cannot be drawn at the
// new size is reported, and the lesson stays at the size it has.
void SimulationWindow::resizeEvent(QResizeEvent* event) {
    MainWindow::resizeEvent(event);
    RunGuarded([this] { FollowWindowSize(); });
}

void SimulationWindow::changeEvent(QEvent* event) {
    MainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        RunGuarded([this] { FollowWindowSize(); });
}
