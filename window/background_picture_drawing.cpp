#include "window/background_picture_drawing.h"

#include "platform/handler_guard.h"

#include <QtConcurrent/QtConcurrentRun>

BackgroundPictureDrawing::BackgroundPictureDrawing(Drawing draw, Delivery deliver)
    : draw_(std::move(draw)), deliver_(std::move(deliver)) {
    connect(&watcher_, &QFutureWatcher<LessonPictures>::finished, this,
            &BackgroundPictureDrawing::Finished);
}

BackgroundPictureDrawing::~BackgroundPictureDrawing() {
    watcher_.disconnect(this);
    // Only a drawing under way: a future whose result has been taken never finishes again.
    if (drawing_)
        watcher_.waitForFinished();
}

void BackgroundPictureDrawing::Request(double scale) {
    wanted_ = scale;
    if (kept_ && kept_->scale == scale)
        HandOverKept();
    else if (!drawing_)
        StartDrawing(scale);
}

void BackgroundPictureDrawing::Prepare(double scale) {
    if (drawing_ || (kept_ && kept_->scale == scale))
        return;
    StartDrawing(scale);
}

void BackgroundPictureDrawing::Cancel() {
    wanted_.reset();
}

void BackgroundPictureDrawing::StartDrawing(double scale) {
    drawing_ = scale;
    watcher_.setFuture(QtConcurrent::run(draw_, scale));
}

void BackgroundPictureDrawing::Finished() {
    const double drawn = *drawing_;
    drawing_.reset();
    // A drawing that failed is reported as every command's error is, and nothing changes.
    std::optional<LessonPictures> pictures;
    RunGuarded([&] { pictures = watcher_.future().takeResult(); });
    if (pictures)
        kept_ = Drawn{drawn, std::move(*pictures)};
    if (wanted_ && *wanted_ != drawn)
        StartDrawing(*wanted_);
    else if (wanted_ && pictures)
        HandOverKept();
    else
        wanted_.reset();
}

// The kept pictures stay kept: the window takes a copy.
void BackgroundPictureDrawing::HandOverKept() {
    const double scale = *wanted_;
    wanted_.reset();
    RunGuarded([&] { deliver_(scale, kept_->pictures); });
}
