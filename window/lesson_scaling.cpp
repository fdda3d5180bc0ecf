#include "window/lesson_scaling.h"

#include "lesson/lesson.h"
#include "platform/handler_guard.h"
#include "platform/main_window.h"
#include "window/background_picture_drawing.h"
#include "window/control_widgets.h"
#include "window/layout_places.h"
#include "window/lesson_image_view.h"
#include "window/lesson_scale.h"
#include "window/measurement_legend.h"
#include "window/scaled_layout.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

LessonScaling::LessonScaling(MainWindow& window, Lesson& lesson, const ControlWidgets& controls,
                             PictureLanguage lettering)
    : window_(window), lesson_(lesson), controls_(controls), lettering_(lettering),
      scaledLayout_(std::make_unique<ScaledLayout>(window)), pictureDrawing_(NewPictureDrawing()) {
    window_.SetFullScreenPreparation([this] { BeforeEnteringFullScreen(); },
                                     [this] { BeforeLeavingFullScreen(); });
    window_.installEventFilter(this);
    FollowWindowSize();
}

LessonScaling::~LessonScaling() {
    window_.removeEventFilter(this);
    window_.SetFullScreenPreparation({}, {});
}

// The lettering is taken along, as the drawing runs on a worker thread.
std::unique_ptr<BackgroundPictureDrawing> LessonScaling::NewPictureDrawing() {
    return std::make_unique<BackgroundPictureDrawing>(
        [lettering = lettering_](double scale) { return DrawLessonPictures(lettering, scale); },
        [this](double scale, LessonPictures pictures) { TakeScale(scale, std::move(pictures)); });
}

void LessonScaling::Letter(PictureLanguage lettering) {
    lettering_ = lettering;
    // The pictures kept for other sizes have the old lettering.
    pictureDrawing_ = NewPictureDrawing();
    TakeScale(scale_, DrawLessonPictures(lettering_, scale_));
}

double LessonScaling::LargestScale() const {
    return FittingScale(window_.size(), places::LessonExtent);
}

void LessonScaling::Grow() {
    scaleChosen_ = true;
    const double from = ComingScale();
    SetScale(LargerScale(from, std::max(from, LargestScale())));
}

void LessonScaling::Shrink() {
    scaleChosen_ = true;
    SetScale(SmallerScale(ComingScale()));
}

void LessonScaling::ShowAtDesignedSize() {
    scaleChosen_ = true;
    SetScale(1.0);
}

bool LessonScaling::Settled() const {
    return !pictureDrawing_->Awaited().has_value();
}

// The scale the keys step from: the one whose pictures are being drawn, if any.
double LessonScaling::ComingScale() const {
    return pictureDrawing_->Awaited().value_or(scale_);
}

// The built-in pictures of the designed size take no time; any other size is drawn in
// the background while the lesson stands as it is, and taken once all is drawn.
void LessonScaling::SetScale(double scale) {
    if (scale == 1.0 || scale == scale_) {
        pictureDrawing_->Cancel();
        if (scale != scale_)
            TakeScale(scale, DrawLessonPictures(lettering_, scale));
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
void LessonScaling::TakeScale(double scale, LessonPictures pictures) {
    const WindowUpdatesHeld held(window_);
    // Where the pictures do not fit the scale, the lesson keeps its size.
    lesson_.SetScale(scale, std::move(pictures.sky), std::move(pictures.chart));
    scale_ = scale;
    controls_.As<QLabel>("titlePicture").setPixmap(QPixmap::fromImage(pictures.title));
    PlaceLesson();
}

// In full screen the lesson stands in the middle of the screen; in a window at the
// top-left corner, where it stands at its designed size. While the window is on its way
// into full screen or out of it, the lesson stays at that corner: the window manager
// may show the window at sizes between, whose top left shows it whole.
void LessonScaling::PlaceLesson() {
    QPoint origin;
    if (window_.isFullScreen() && FillsItsScreen() && !leavingFullScreen_) {
        const QSize lesson = ScaledPlace(QRect(QPoint(0, 0), places::LessonExtent), scale_).size();
        origin = QPoint(std::max(0, (window_.width() - lesson.width()) / 2),
                        std::max(0, (window_.height() - lesson.height()) / 2));
    }
    // At the designed size and place every control already stands where it was made;
    // some have since sized themselves to their text.
    if (scale_ == placedScale_ && origin == placedOrigin_)
        return;
    placedScale_ = scale_;
    placedOrigin_ = origin;
    scaledLayout_->Apply(scale_, origin);
    controls_.As<LessonImageView>("skyView").FitToImage();
    controls_.As<LessonImageView>("chartView").FitToImage();
    controls_.As<MeasurementLegend>("skyLegend").SetScale(scale_);
    controls_.As<MeasurementLegend>("chartLegend").SetScale(scale_);
}

// Entering full screen fits the lesson to the screen, leaving it brings back the
// designed size; in between, the keys may step the size.
void LessonScaling::FollowWindowSize() {
    if (window_.isFullScreen() != inFullScreen_) {
        inFullScreen_ = window_.isFullScreen();
        scaleChosen_ = false;
        leavingFullScreen_ = false;
    }
    if (scaleChosen_)
        PlaceLesson();
    else if (!inFullScreen_)
        SetScale(1.0);
    else if (FillsItsScreen())
        SetScale(LargestScale());
    else
        // Full screen is asked for, but the window has not grown yet: the lesson stays
        // as it is until it has, so that it is drawn once, at the size it keeps.
        PlaceLesson();
}

// The pictures for the whole screen are drawn while the window manager makes the window
// full screen, not only once it has.
void LessonScaling::BeforeEnteringFullScreen() {
    if (const QScreen* screen = window_.screen())
        pictureDrawing_->Prepare(FittingScale(screen->geometry().size(), places::LessonExtent));
}

// The window shrinks first and repaints after, and meanwhile the screen shows the top
// left of what it held. The lesson is therefore shown at its designed size and place
// first, so that the smaller window shows it whole from the start.
void LessonScaling::BeforeLeavingFullScreen() {
    leavingFullScreen_ = true;
    scaleChosen_ = false;
    SetScale(1.0);
    window_.repaint();
}

bool LessonScaling::FillsItsScreen() const {
    const QScreen* shownOn = window_.screen();
    return shownOn == nullptr || (window_.width() >= shownOn->geometry().width() &&
                                  window_.height() >= shownOn->geometry().height());
}

// The window's new size or state, followed through the handler guard as every command: a
// picture that cannot be drawn at the new size is reported, and the lesson stays at the
// size it has.
bool LessonScaling::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange))
        RunGuarded([this] { FollowWindowSize(); });
    return QObject::eventFilter(watched, event);
}
