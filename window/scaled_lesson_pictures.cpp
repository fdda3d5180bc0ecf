/*
 * Supplies the lesson's pictures for a scale and lettering: the built-in ones at exactly 1,
 * freshly drawn ones at any other value, however close to 1. The drawing code yields QImage, which
 * FromQImage copies into the lesson's own Image for the sky and chart; the title stays a QImage.
 */
#include "window/scaled_lesson_pictures.h"

#include "lesson/built_in_lesson_pictures.h"
#include "picture_drawing/sky_pictures.h"
#include "picture_drawing/title_picture.h"
#include "picture_drawing/velocity_chart_picture.h"
#include "window/built_in_pictures.h"

#include <cstring>
#include <future>

namespace {

// Copies row by row, so the two images may differ in bytes per row. It needs Colour to match the
// 32-bit pixel of Format_RGB32 in size and layout.
Image FromQImage(const QImage& picture) {
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    Image image(pixels.width(), pixels.height());
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(image.Row(y), pixels.constScanLine(y),
                    static_cast<std::size_t>(pixels.width()) * sizeof(Colour));
    return image;
}

} // namespace

SkyPictures ScaledSkyPictures(PictureLanguage lettering, double scale) {
    if (scale == 1.0)
        return BuiltInSkyPictures(lettering);
    const SkyPictureSet drawn = DrawSkyPictures(lettering, scale);
    return {FromQImage(drawn.plain), FromQImage(drawn.orbit), FromQImage(drawn.coordinates)};
}

Image ScaledChartPicture(PictureLanguage lettering, double scale) {
    if (scale == 1.0)
        return BuiltInChartPicture(lettering);
    return FromQImage(DrawVelocityChart(lettering, scale));
}

QImage ScaledTitlePicture(PictureLanguage lettering, double scale) {
    if (scale == 1.0)
        return LoadBuiltInPicture(BuiltInPicture::Title, lettering);
    return DrawTitlePicture(lettering, scale);
}

LessonPictures DrawLessonPictures(PictureLanguage lettering, double scale) {
    if (scale == 1.0)
        return {ScaledSkyPictures(lettering, scale), ScaledChartPicture(lettering, scale),
                ScaledTitlePicture(lettering, scale)};
    // The async policy starts the work at once; the default one could put it off until get(). The
    // chart is drawn on the calling thread meanwhile.
    auto sky = std::async(std::launch::async, ScaledSkyPictures, lettering, scale);
    auto title = std::async(std::launch::async, ScaledTitlePicture, lettering, scale);
    Image chart = ScaledChartPicture(lettering, scale);
    // Each get() waits for its thread and rethrows an exception raised there.
    return {sky.get(), std::move(chart), title.get()};
}
