#pragma once

// The lesson's pictures at a new scale, drawn on a thread of their own while the window
// goes on showing the lesson as it is (at a projector's scale they take a good part of a
// second). They are handed over in the window's thread once all are drawn. Only the
// newest scale asked for is handed over: a request made while another is being drawn
// waits for it and is drawn next. The pictures drawn last are kept, so that a scale
// drawn before, or drawn ahead of its request, is handed over at once.

#include "window/scaled_lesson_pictures.h"

#include <QFutureWatcher>
#include <QObject>
#include <functional>
#include <optional>

class BackgroundPictureDrawing final : public QObject {
  public:
    // Draws the pictures at a scale; runs on a worker thread.
    using Drawing = std::function<LessonPictures(double scale)>;
    using Delivery = std::function<void(double scale, LessonPictures pictures)>;

    BackgroundPictureDrawing(Drawing draw, Delivery deliver);
    // Waits for a drawing under way, whose pictures are then dropped.
    ~BackgroundPictureDrawing() override;
    BackgroundPictureDrawing(const BackgroundPictureDrawing&) = delete;
    BackgroundPictureDrawing& operator=(const BackgroundPictureDrawing&) = delete;

    // Hands over the pictures at `scale`: at once when they are kept, else when drawn.
    void Request(double scale);
    // Draws the pictures at `scale` ahead of a request, unless another drawing is under
    // way; hands over nothing.
    void Prepare(double scale);
    // Forgets what has been asked for: nothing is handed over until the next request.
    void Cancel();
    // The scale whose pictures are still to come, if any.
    std::optional<double> Awaited() const { return wanted_; }
    // Whether pictures are being drawn, asked for or ahead of a request.
    bool DrawingUnderWay() const { return drawing_.has_value(); }

  private:
    struct Drawn {
        double scale;
        LessonPictures pictures;
    };

    void StartDrawing(double scale);
    void Finished();
    void HandOverKept();

    Drawing draw_;
    Delivery deliver_;
    QFutureWatcher<LessonPictures> watcher_;
    std::optional<double> drawing_;
    std::optional<double> wanted_;
    std::optional<Drawn> kept_;
};
