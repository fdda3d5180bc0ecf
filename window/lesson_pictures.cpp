/*
 * Loads built-in pictures and copies their pixels into the lesson's own Image type, with the
 * lettering chosen from the interface language.
 */
#include "window/lesson_pictures.h"

#include "pictures/built_in_pictures.h"
#include "platform/interface_language.h"

#include <QImage>
#include <cstring>
#include <vector>

namespace {

Image Picture(BuiltInPicture which, PictureLanguage lettering) {
    const QImage image = LoadBuiltInPicture(which, lettering);
    std::vector<Colour> pixels(static_cast<std::size_t>(image.width()) *
                               static_cast<std::size_t>(image.height()));
    // Copies row by row, taking each row's start from QImage; row 2 of a picture 100 wide lands at
    // pixel 200. The 4 is the bytes per pixel, which both the loaded format and Colour must have.
    for (int row = 0; row < image.height(); ++row)
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * image.width(),
                    image.constScanLine(row), static_cast<std::size_t>(image.width()) * 4);
    return Image(image.width(), image.height(), std::move(pixels));
}

} // namespace

PictureLanguage LetteringOf(const QString& language) {
    // Any language other than EnglishLanguage gets German lettering.
    return language == EnglishLanguage ? PictureLanguage::English : PictureLanguage::German;
}

SkyPictures LoadSkyPictures(PictureLanguage lettering) {
    // The order decides which picture serves as which sky.
    return {Picture(BuiltInPicture::PlainSky, lettering),
            Picture(BuiltInPicture::OrbitSky, lettering),
            Picture(BuiltInPicture::CoordinateSky, lettering)};
}

Image LoadChartPicture(PictureLanguage lettering) {
    return Picture(BuiltInPicture::VelocityChart, lettering);
}
