/*
 * Composes the sky and chart into one image, proposes a file name from the date texts and writes
 * the image as a PNG file.
 */
#include "window/lesson_picture.h"

#include "platform/style_manager.h"

#include <QPainter>
#include <QSaveFile>
#include <algorithm>

namespace {

// The lesson's pixels in a Qt image of their own.
QImage AsQImage(const Image& image) {
    // This QImage constructor only borrows the buffer; copy() gives the result its own pixels, so
    // later drawing by the lesson cannot change it.
    return QImage(reinterpret_cast<const uchar*>(image.Data()), image.Width(), image.Height(),
                  image.Width() * static_cast<int>(sizeof(Colour)), QImage::Format_RGB32)
        .copy();
}

} // namespace

QImage LessonPicture(const Lesson& lesson) {
    const QImage sky = AsQImage(lesson.Sky().Shown());
    if (!lesson.CurrentChoices().chartShown)
        return sky;
    const QImage chart = AsQImage(lesson.Chart().Shown());
    QImage picture(sky.width() + chart.width(), std::max(sky.height(), chart.height()),
                   QImage::Format_RGB32);
    picture.fill(ThemeColours::Face);
    QPainter painter(&picture);
    // With a sky 500 high and a chart 300 high, the picture is 500 high, the sky starts at 0 and
    // the chart at 200.
    painter.drawImage(0, picture.height() - sky.height(), sky);
    painter.drawImage(sky.width(), picture.height() - chart.height(), chart);
    return picture;
}

QString ProposedPictureName(const DateTexts& date) {
    const auto number = [](const std::string& text, int digits) {
        // Pads "5" to "05"; a longer text is kept whole.
        return QString::fromStdString(text).rightJustified(digits, QLatin1Char('0'));
    };
    return QStringLiteral("orvani-%1-%2-%3.png")
        .arg(number(date.year, 4), number(date.month, 2), number(date.day, 2));
}

QString SavePicturePng(const QImage& picture, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!picture.save(&file, "PNG")) {
        file.cancelWriting();
        return file.errorString();
    }
    // QSaveFile writes to a temporary file, and only commit() puts it in place of the one at the
    // path.
    if (!file.commit())
        return file.errorString();
    return {};
}
