/*
 * Looks up each picture by its base name, with "_en" added for English ("plain_sky_en"), and
 * decodes it afresh on every call. Exceptions from the lookup or the decoding pass through to the
 * caller.
 */
#include "web/web_pictures.h"

#include "web/run_length_picture.h"

#include <string>

namespace {

Image Picture(const std::string& name, PictureLanguage lettering) {
    const RunLengthPicture& picture =
        RunLengthPictureNamed(lettering == PictureLanguage::English ? name + "_en" : name);
    return Image(picture.width, picture.height, DecodeRunLength(picture));
}

} // namespace

SkyPictures WebSkyPictures(PictureLanguage lettering) {
    return {Picture("plain_sky", lettering), Picture("orbit_sky", lettering),
            Picture("coordinate_sky", lettering)};
}

Image WebChartPicture(PictureLanguage lettering) {
    return Picture("velocity_chart", lettering);
}
