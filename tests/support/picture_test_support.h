#pragma once

// Reading the committed picture files and finding what is drawn in them.

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <ostream>
#include <set>
#include <utility>

inline std::ostream& operator<<(std::ostream& out, const QRect& r) {
    return out << "columns " << r.left() << "–" << r.right() << ", rows " << r.top() << "–"
               << r.bottom();
}

namespace picture_test {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Silver = 0xFFC0C0C0;

// Path of a committed picture file in the source folder.
QString PictureFilePath(const char* fileName);
QByteArray ReadPictureFile(const char* fileName);

// The committed file decoded by Qt, in QImage::Format_RGB32.
QImage LoadPictureFile(const char* fileName);

// Pixels as (x, y) pairs, ordered so that failures print readably.
using PixelSet = std::set<std::pair<int, int>>;

PixelSet BlackPixels(const QImage& picture);

// Pixels that are black in `picture` but not in `beneath` (same size).
PixelSet AddedBlackPixels(const QImage& picture, const QImage& beneath);

// Bounding box of the pixels of `pixels` inside `window`; empty if there are none.
QRect BoundingBoxWithin(const PixelSet& pixels, const QRect& window);

// Bounding box of the non-white pixels of `picture` inside `window` (clipped to the
// picture).
QRect InkBoxWithin(const QImage& picture, const QRect& window);

// True if p is in `pixels` or one of its eight neighbours is.
bool OnOrNextTo(const PixelSet& pixels, std::pair<int, int> p);

} // namespace picture_test
