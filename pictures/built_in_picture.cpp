/*
 * Finds the embedded BMP data of a built-in picture, first by language and then by picture. The
 * result is a view that owns nothing, in the form DecodeBmp takes. An unknown language or picture
 * throws std::invalid_argument.
 */
#include "pictures/built_in_picture.h"

#include "pictures/embedded_pictures.h"

#include <stdexcept>

namespace {

std::span<const unsigned char> GermanBytes(BuiltInPicture which) {
    switch (which) {
    case BuiltInPicture::PlainSky:
        return embedded_pictures::plain_sky_bmp();
    case BuiltInPicture::OrbitSky:
        return embedded_pictures::orbit_sky_bmp();
    case BuiltInPicture::CoordinateSky:
        return embedded_pictures::coordinate_sky_bmp();
    case BuiltInPicture::VelocityChart:
        return embedded_pictures::velocity_chart_bmp();
    case BuiltInPicture::Title:
        // The title has no embedded bytes, so the span is empty in both languages. A caller has to
        // treat it separately, since DecodeBmp refuses empty data as cut short.
        return {};
    }
    throw std::invalid_argument("unknown built-in picture");
}

std::span<const unsigned char> EnglishBytes(BuiltInPicture which) {
    switch (which) {
    // These cases must match those in GermanBytes; a new picture needs a branch in both functions,
    // or one language throws.
    case BuiltInPicture::PlainSky:
        return embedded_pictures::plain_sky_en_bmp();
    case BuiltInPicture::OrbitSky:
        return embedded_pictures::orbit_sky_en_bmp();
    case BuiltInPicture::CoordinateSky:
        return embedded_pictures::coordinate_sky_en_bmp();
    case BuiltInPicture::VelocityChart:
        return embedded_pictures::velocity_chart_en_bmp();
    case BuiltInPicture::Title:
        return {};
    }
    throw std::invalid_argument("unknown built-in picture");
}

} // namespace

std::span<const unsigned char> BuiltInPictureBytes(BuiltInPicture which, PictureLanguage language) {
    switch (language) {
    case PictureLanguage::German:
        return GermanBytes(which);
    case PictureLanguage::English:
        return EnglishBytes(which);
    }
    throw std::invalid_argument("unknown picture language");
}
