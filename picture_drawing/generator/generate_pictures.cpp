// Draws the built-in pictures and writes them into the folder given as the only
// argument: three sky backgrounds and the empty velocity chart as 24-bit bitmaps, the
// title picture as a JPEG and the same title page as HTML for the browser edition.
// Every picture carries lettering and is drawn once per language, the English ones
// under names ending in "_en".

#include "picture_drawing/generator/bmp_file.h"
#include "picture_drawing/generator/jpeg_file.h"
#include "picture_drawing/sky_pictures.h"
#include "picture_drawing/title_picture.h"
#include "picture_drawing/velocity_chart_picture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

void WriteTextFile(const QString& text, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0 ||
        !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
}

struct LanguageVersion {
    PictureLanguage language;
    QString nameSuffix;
};

const LanguageVersion LanguageVersions[] = {
    {PictureLanguage::German, QString()},
    {PictureLanguage::English, QStringLiteral("_en")},
};

void GenerateLetteredPictures(const QDir& folder, const LanguageVersion& version) {
    const auto path = [&](const char* name, const char* extension) {
        return folder.filePath(QString::fromLatin1(name) + version.nameSuffix +
                               QString::fromLatin1(extension));
    };
    const SkyPictureSet sky = DrawSkyPictures(version.language, 1.0);
    WriteBmp24File(sky.plain, path("plain_sky", ".bmp"));
    WriteBmp24File(sky.orbit, path("orbit_sky", ".bmp"));
    WriteBmp24File(sky.coordinates, path("coordinate_sky", ".bmp"));
    WriteBmp24File(DrawVelocityChart(version.language, 1.0), path("velocity_chart", ".bmp"));
    WriteJpegFile(DrawTitlePicture(version.language), path("title", ".jpg"));
    WriteTextFile(TitlePageHtml(version.language, QStringLiteral("#titlePicture")),
                  path("title", ".html"));
}

void GeneratePictures(const QDir& folder) {
    for (const LanguageVersion& version : LanguageVersions)
        GenerateLetteredPictures(folder, version);
}

} // namespace

int main(int argc, char* argv[]) {
    // Fonts need a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The same fonts on every machine, whatever else is installed beside them.
    qputenv("FONTCONFIG_FILE", ORVANI_PICTURE_FONTS_CONF);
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
