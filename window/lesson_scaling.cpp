// The lesson's size in the window. In a window the lesson stands at its designed size
// unless Ctrl++ grows it; full screen is the projector mode: the sky view, the panels
// and the chart grow together to the largest scale at which they fit the screen, in
// its middle, the backdrop's grey around them. The lesson draws the sky and the chart
// at the scale (never an enlarged picture), and the controls take their places and
// fonts at it.

#include "platform/handler_guard.h"
#include "window/background_picture_drawing.h"
#include "window/layout_places.h"
#include "window/lesson_image_view.h"
#include "window/lesson_scale.h"
#include "window/measurement_legend.h"
#include "window/scaled_layout.h"
#include "window/scaled_lesson_pictures.h"
#include "window/simulation_window.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

double SimulationWindow::LargestLessonScale() const {
    return FittingScale(size(), places::LessonExtent);
}

void SimulationWindow::GrowLesson() {
    scaleChosen_ = true;
    const double from = ComingScale();
    SetLessonScale(LargerScale(from, std::max(from, LargestLessonScale())));
}

void SimulationWindow::ShrinkLesson() {
    scaleChosen_ = true;
    SetLessonScale(SmallerScale(ComingScale()));
}

void SimulationWindow::ShowLessonAtDesignedSize() {
    scaleChosen_ = true;
    SetLessonScale(1.0);
}

bool SimulationWindow::LessonSizeSettled() const {
    return pictureDrawing_ == nullptr || !pictureDrawing_->Awaited().has_value();
}

// The scale the keys step from: the one whose pictures are being drawn, if any.
double SimulationWindow::ComingScale() const {
    return pictureDrawing_->Awaited().value_or(lessonScale_);
}

// The built-in pictures of the designed size take no time; any other size is drawn in
// the background while the lesson stands as it is, and taken once all is drawn.
void SimulationWindow::SetLessonScale(double scale) {
    if (lesson_ == nullptr)
        return;
    if (scale == 1.0 || scale == lessonScale_) {
        pictureDrawing_->Cancel();
        if (scale != lessonScale_)
            TakeLessonScale(scale, DrawLessonPictures(lettering_, scale));
    } else {
        pictureDrawing_->Request(scale);
    }
    PlaceLesson();
}

namespace {

// The window shows nothing while held, and everything it holds anew once let go: the
// views show a change at once, and would otherwise show their new pictures in their old
// places for a moment.
class WindowUpdatesHeld {
  public:
    explicit WindowUpdatesHeld(QWidget& window) : window_(window) {
        window_.setUpdatesEnabled(false);
    }
    ~WindowUpdatesHeld() { window_.setUpdatesEnabled(true); }
    WindowUpdatesHeld(const WindowUpdatesHeld&) = delete;
    WindowUpdatesHeld& operator=(const WindowUpdatesHeld&) = delete;

  private:
    QWidget& window_;
};

} // namespace

// Everything changes at once: the lesson's pictures, the title page and the places.
void SimulationWindow::TakeLessonScale(double scale, LessonPictures pictures) {
    const WindowUpdatesHeld held(*this);
    // Where the pictures do not fit the scale, the lesson keeps its size.
    lesson_->SetScale(scale, std::move(pictures.sky), std::move(pictures.chart));
    lessonScale_ = scale;
    TitlePicture().setPixmap(QPixmap::fromImage(pictures.title));
    PlaceLesson();
}

// In full screen the lesson stands in the middle of the screen; in a window at the
// top-left corner, where it stands at its designed size. While the window is on its way
// into full screen or out of it, the lesson stays at that corner: the window manager
// may show the window at sizes between, whose top left shows it whole.
void SimulationWindow::PlaceLesson() {
    if (scaledLayout_ == nullptr)
        return;
    QPoint origin;
    if (isFullScreen() && FillsItsScreen() && !leavingFullScreen_) {
        const QSize lesson =
            ScaledPlace(QRect(QPoint(0, 0), places::LessonExtent), lessonScale_).size();
        origin = QPoint(std::max(0, (width() - lesson.width()) / 2),
                        std::max(0, (height() - lesson.height()) / 2));
    }
    // At the designed size and place every control already stands where it was made;
    // some have since sized themselves to their text.
    if (lessonScale_ == placedScale_ && origin == placedOrigin_)
        return;
    placedScale_ = lessonScale_;
    placedOrigin_ = origin;
    scaledLayout_->Apply(lessonScale_, origin);
    SkyView().FitToImage();
    ChartView().FitToImage();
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
        leavingFullScreen_ = false;
    }
    if (scaleChosen_)
        PlaceLesson();
    else if (!inFullScreen_)
        SetLessonScale(1.0);
    else if (FillsItsScreen())
        SetLessonScale(LargestLessonScale());
    else
        // Full screen is asked for, but the window has not grown yet: the lesson stays
        // as it is until it has, so that it is drawn once, at the size it keeps.
        PlaceLesson();
}

// The pictures for the whole screen are drawn while the window manager makes the window
// full screen, not only once it has.
void SimulationWindow::BeforeEnteringFullScreen() {
    if (lesson_ != nullptr && screen() != nullptr)
        pictureDrawing_->Prepare(FittingScale(screen()->geometry().size(), places::LessonExtent));
}

// The window shrinks first and repaints after, and meanwhile the screen shows the top
// left of what it held. The lesson is therefore shown at its designed size and place
// first, so that the smaller window shows it whole from the start.
void SimulationWindow::BeforeLeavingFullScreen() {
    if (lesson_ == nullptr)
        return;
    leavingFullScreen_ = true;
    scaleChosen_ = false;
    SetLessonScale(1.0);
    repaint();
}

bool SimulationWindow::FillsItsScreen() const {
    const QScreen* shownOn = screen();
    return shownOn == nullptr ||
           (width() >= shownOn->geometry().width() && height() >= shownOn->geometry().height());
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
