#include "pictures/built_in_pictures.h"

#include <QtGlobal>

// Registers the embedded picture data (a no-op after the first call). The explicit
// call also keeps the linker from dropping the resource data of this static library.
// Q_INIT_RESOURCE declares the initialiser where it is used, so this function must
// stay outside every namespace.
static void InitBuiltInPictureResources() {
    Q_INIT_RESOURCE(built_in_pictures);
}

namespace {

const char* ResourcePath(BuiltInPicture which) {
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

} // namespace

QImage LoadBuiltInPicture(BuiltInPicture which) {
    InitBuiltInPictureResources();
    const char* path = ResourcePath(which);
    const QImage stored(QString::fromLatin1(path));
    if (stored.isNull())
        qFatal("built-in picture %s cannot be decoded", path);
    return stored.convertToFormat(QImage::Format_RGB32);
}
