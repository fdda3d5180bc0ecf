#pragma once

// The picture of the lesson that Ctrl+S saves and Ctrl+Shift+C copies: the sky view and
// the chart as they are shown, composed from the lesson's own images (the sky's frame
// shown and the chart), not taken from the screen, at the scale the lesson is drawn at.
//
// The sky stands on the left and the chart to its right, their bottom edges level as in
// the window, where the chart panel ends with the sky view; the rest of the chart's
// column, above the chart, is the panels' grey. While "keine RV-Kurve" is chosen the
// chart is not shown, and the picture is the sky alone.

#include "lesson/lesson.h"

#include <QImage>
#include <QString>

QImage LessonPicture(const Lesson& lesson);

// "orvani-2002-05-04.png" for the date the date fields show.
QString ProposedPictureName(const DateTexts& date);

// Writes `picture` to `path` as PNG, whole or not at all: an existing file is replaced
// only once the new one is complete. Returns an empty text, or what went wrong.
QString SavePicturePng(const QImage& picture, const QString& path);
