#pragma once

// The lesson's pictures at a new scale, drawn on a thread of their own while the window
// goes on showing the lesson as it is (at a projector's scale they take a good part of a
// second). They are handed over in the window's thread once all are drawn. Only the
// newest scale asked for is handed over: a request made while another is being drawn
// waits for it and is drawn next.

#include "pictures/picture_language.h"
#include "window/scaled_lesson_pictures.h"

#include <QFutureWatcher>
#include <QObject>
#include <functional>
#include <optional>

class BackgroundPictureDrawing final : public QObject {
  public:
    using Delivery = std::function<void(double scale, LessonPictures pictures)>;

    BackgroundPictureDrawing(PictureLanguage lettering, Delivery deliver);
    // Waits for a drawing under way, whose pictures are then dropped.
    ~BackgroundPictureDrawing() override;
    BackgroundPictureDrawing(const BackgroundPictureDrawing&) = delete;
    BackgroundPictureDrawing& operator=(const BackgroundPictureDrawing&) = delete;

    // Draws the pictures at `scale` and hands them over when done.
    void Request(double scale);
    // Forgets what has been asked for: nothing is handed over until the next request.
    void Cancel();
    // The scale whose pictures are still to come, if any.
    std::optional<double> Awaited() const { return wanted_; }

  private:
    void StartDrawing(double scale);
    void Drawn();

    PictureLanguage lettering_;
    Delivery deliver_;
    QFutureWatcher<LessonPictures> watcher_;
    std::optional<double> drawing_;
    std::optional<double> wanted_;
};
