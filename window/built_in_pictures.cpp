#include "window/built_in_pictures.h"

#include <QtGlobal>

// Registers the embedded picture data (a no-op after the first call). The explicit
// call also keeps the linker from dropping the resource data of this static library.
// Q_INIT_RESOURCE declares the initialiser where it is used, so this function must
// stay outside every namespace.
static void InitBuiltInPictureResources() {
    Q_INIT_RESOURCE(built_in_pictures);
}

namespace {

const char* GermanResourcePath(BuiltInPicture which) {
    switch (which) {
    case BuiltInPicture::PlainSky:
        return ":/pictures/plain_sky.bmp";
    case BuiltInPicture::OrbitSky:
        return ":/pictures/orbit_sky.bmp";
    case BuiltInPicture::CoordinateSky:
        return ":/pictures/coordinate_sky.bmp";
    case BuiltInPicture::VelocityChart:
        return ":/pictures/velocity_chart.bmp";
    case BuiltInPicture::Title:
        return ":/pictures/title.jpg";
    }
    qFatal("unknown built-in picture %d", static_cast<int>(which));
}

const char* EnglishResourcePath(BuiltInPicture which) {
    switch (which) {
    case BuiltInPicture::PlainSky:
        return ":/pictures/plain_sky_en.bmp";
    case BuiltInPicture::OrbitSky:
        return ":/pictures/orbit_sky_en.bmp";
    case BuiltInPicture::CoordinateSky:
        return ":/pictures/coordinate_sky_en.bmp";
    case BuiltInPicture::VelocityChart:
        return ":/pictures/velocity_chart_en.bmp";
    case BuiltInPicture::Title:
        return ":/pictures/title_en.jpg";
    }
    qFatal("unknown built-in picture %d", static_cast<int>(which));
}

const char* ResourcePath(BuiltInPicture which, PictureLanguage language) {
    switch (language) {
    case PictureLanguage::German:
        return GermanResourcePath(which);
    case PictureLanguage::English:
        return EnglishResourcePath(which);
    }
    qFatal("unknown picture language %d", static_cast<int>(language));
}

} // namespace

QImage LoadBuiltInPicture(BuiltInPicture which, PictureLanguage language) {
    InitBuiltInPictureResources();
    const char* path = ResourcePath(which, language);
    const QImage stored(QString::fromLatin1(path));
    if (stored.isNull())
        qFatal("built-in picture %s cannot be decoded", path);
    return stored.convertToFormat(QImage::Format_RGB32);
}
