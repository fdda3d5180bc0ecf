#pragma once

// The lesson's size in the window. In a window the lesson stands at its designed size
// unless Ctrl++ grows it; full screen is the projector mode: the sky view, the panels
// and the chart grow together to the largest scale at which they fit the screen, in
// its middle, the backdrop's grey around them. The lesson draws the sky and the chart
// at the scale (never an enlarged picture), and the controls take their places and
// fonts at it. The scaling follows the window's size and state by itself.

#include "pictures/picture_language.h"
#include "window/scaled_lesson_pictures.h"

#include <QObject>
#include <QPoint>
#include <memory>

class BackgroundPictureDrawing;
class ControlWidgets;
class Lesson;
class MainWindow;
class ScaledLayout;

class LessonScaling final : public QObject {
  public:
    // The controls are placed as they stand now, which is their designed place.
    LessonScaling(MainWindow& window, Lesson& lesson, const ControlWidgets& controls,
                  PictureLanguage lettering);
    ~LessonScaling() override;
    LessonScaling(const LessonScaling&) = delete;
    LessonScaling& operator=(const LessonScaling&) = delete;

    // The keys' steps: Ctrl++, Ctrl+− and Ctrl+0.
    void Grow();
    void Shrink();
    void ShowAtDesignedSize();

    // The pictures anew in `lettering`, at the lesson's size.
    void Letter(PictureLanguage lettering);

    // Whether the lesson shows the size asked for last, its pictures drawn.
    bool Settled() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::unique_ptr<BackgroundPictureDrawing> NewPictureDrawing();
    double LargestScale() const;
    // Whether the window covers its whole screen, as it does once full screen is done.
    bool FillsItsScreen() const;
    double ComingScale() const;
    void SetScale(double scale);
    void TakeScale(double scale, LessonPictures pictures);
    void PlaceLesson();
    void FollowWindowSize();
    void BeforeEnteringFullScreen();
    void BeforeLeavingFullScreen();

    MainWindow& window_;
    Lesson& lesson_;
    const ControlWidgets& controls_;
    PictureLanguage lettering_;
    std::unique_ptr<ScaledLayout> scaledLayout_;
    std::unique_ptr<BackgroundPictureDrawing> pictureDrawing_;
    double scale_ = 1.0;
    // The scale and origin the controls were last placed at.
    double placedScale_ = 1.0;
    QPoint placedOrigin_;
    bool inFullScreen_ = false;
    // Full screen is being left: the lesson already stands where the window will show it.
    bool leavingFullScreen_ = false;
    // The keys have chosen the scale since full screen was entered or left.
    bool scaleChosen_ = false;
};
