#pragma once

// The lesson's images as Qt images, to compare with what the window shows.

#include "lesson/image.h"

#include <QImage>

// A deep copy in QImage::Format_RGB32, whose pixels have the lesson's layout.
inline QImage ToQImage(const Image& image) {
    return QImage(reinterpret_cast<const uchar*>(image.Data()), image.Width(), image.Height(),
                  image.Width() * static_cast<int>(sizeof(Colour)), QImage::Format_RGB32)
        .copy();
}

inline Image FromQImage(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    Image result(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            result.Row(y)[x] = image.pixel(x, y) | 0xff000000u;
    return result;
}
