/*
 * Loads picture files for the tests and reduces them to sets of black pixels or to bounding boxes.
 * Files that cannot be read or decoded throw, so a test never goes on with an empty picture.
 * Loaded images are converted to one format, which lets pixels be compared exactly with the colour
 * constants.
 */
#include "picture_test_support.h"

#include <QFile>
#include <stdexcept>

namespace picture_test {

QString PictureFilePath(const char* fileName) {
    return QStringLiteral(ORVANI_PICTURE_DIR "/") + QString::fromLatin1(fileName);
}

QByteArray ReadPictureFile(const char* fileName) {
    QFile file(PictureFilePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("cannot read ") + fileName);
    return file.readAll();
}

QImage LoadPictureFile(const char* fileName) {
    const QImage image(PictureFilePath(fileName));
    if (image.isNull())
        throw std::runtime_error(std::string("cannot decode ") + fileName);
    // Pixels of this format read back with alpha 0xFF, as Black and White have it.
    return image.convertToFormat(QImage::Format_RGB32);
}

PixelSet BlackPixels(const QImage& picture) {
    PixelSet black;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == Black)
                black.insert({x, y});
    return black;
}

// Both pictures are read at the same coordinates, so `beneath` must be at least as large.
PixelSet AddedBlackPixels(const QImage& picture, const QImage& beneath) {
    PixelSet added;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == Black && beneath.pixel(x, y) != Black)
                added.insert({x, y});
    return added;
}

QRect BoundingBoxWithin(const PixelSet& pixels, const QRect& window) {
    // Starts null; uniting a null rectangle with another gives the other, so the first pixel found
    // sets the box.
    QRect box;
    for (const auto& [x, y] : pixels)
        if (window.contains(x, y))
            box |= QRect(x, y, 1, 1);
    return box;
}

QRect InkBoxWithin(const QImage& picture, const QRect& window) {
    // Without overlap the area is empty, its bottom lies above its top, and the loops do not run.
    const QRect area = window & picture.rect();
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixel(x, y) != White)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Neighbours beyond the picture's edge are simply not in the set, so no bounds check is needed.
bool OnOrNextTo(const PixelSet& pixels, std::pair<int, int> p) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (pixels.count({p.first + dx, p.second + dy}))
                return true;
    return false;
}

} // namespace picture_test
