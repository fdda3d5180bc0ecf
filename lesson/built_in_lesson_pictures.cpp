/*
 * Decodes the embedded bytes of a picture for the wanted lettering into an Image. Nothing is kept
 * between calls, so each call decodes again and returns pictures of its own.
 */
#include "lesson/built_in_lesson_pictures.h"

#include "pictures/bmp_decoding.h"
#include "pictures/built_in_picture.h"

#include <utility>

namespace {

Image Picture(BuiltInPicture which, PictureLanguage lettering) {
    DecodedPicture decoded = DecodeBmp(BuiltInPictureBytes(which, lettering));
    // The pixels are moved, not copied, since the decoded picture ends here.
    return Image(decoded.width, decoded.height, std::move(decoded.pixels));
}

} // namespace

SkyPictures BuiltInSkyPictures(PictureLanguage lettering) {
    return {Picture(BuiltInPicture::PlainSky, lettering),
            Picture(BuiltInPicture::OrbitSky, lettering),
            Picture(BuiltInPicture::CoordinateSky, lettering)};
}

Image BuiltInChartPicture(PictureLanguage lettering) {
    return Picture(BuiltInPicture::VelocityChart, lettering);
}
