// Draws the five built-in pictures and writes them into the folder given as the only
// argument: three sky backgrounds and the empty velocity chart as 24-bit bitmaps, the
// title picture as a JPEG.

#include "pictures/generator/bmp_file.h"
#include "pictures/generator/jpeg_file.h"
#include "pictures/generator/sky_pictures.h"
#include "pictures/generator/title_picture.h"
#include "pictures/generator/velocity_chart_picture.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

namespace {

void GeneratePictures(const QDir& folder) {
    WriteBmp24File(DrawPlainSky(), folder.filePath(QStringLiteral("plain_sky.bmp")));
    WriteBmp24File(DrawOrbitSky(), folder.filePath(QStringLiteral("orbit_sky.bmp")));
    WriteBmp24File(DrawCoordinateSky(), folder.filePath(QStringLiteral("coordinate_sky.bmp")));
    WriteBmp24File(DrawVelocityChart(), folder.filePath(QStringLiteral("velocity_chart.bmp")));
    WriteJpegFile(DrawTitlePicture(), folder.filePath(QStringLiteral("title.jpg")));
}

} // namespace

int main(int argc, char* argv[]) {
    // Fonts need a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    try {
        GeneratePictures(QDir(QString::fromLocal8Bit(argv[1])));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
