#include "window/background_picture_drawing.h"

#include "platform/handler_guard.h"

#include <QtConcurrent/QtConcurrentRun>

BackgroundPictureDrawing::BackgroundPictureDrawing(PictureLanguage lettering, Delivery deliver)
    : lettering_(lettering), deliver_(std::move(deliver)) {
    connect(&watcher_, &QFutureWatcher<LessonPictures>::finished, this,
            &BackgroundPictureDrawing::Drawn);
}

BackgroundPictureDrawing::~BackgroundPictureDrawing() {
    watcher_.disconnect(this);
    // Only a drawing under way: a future whose result has been taken never finishes again.
    if (drawing_)
        watcher_.waitForFinished();
}

void BackgroundPictureDrawing::Request(double scale) {
    wanted_ = scale;
    if (!drawing_)
        StartDrawing(scale);
}

void BackgroundPictureDrawing::Cancel() {
    wanted_.reset();
}

void BackgroundPictureDrawing::StartDrawing(double scale) {
    drawing_ = scale;
    watcher_.setFuture(QtConcurrent::run(DrawLessonPictures, lettering_, scale));
}

void BackgroundPictureDrawing::Drawn() {
    const double drawn = *drawing_;
    drawing_.reset();
    if (wanted_ && *wanted_ != drawn) {
        StartDrawing(*wanted_);
        return;
    }
    if (!wanted_)
        return;
    wanted_.reset();
    // A drawing that failed is reported as every command's error is, and nothing changes.
    RunGuarded([&] { deliver_(drawn, watcher_.future().takeResult()); });
}
