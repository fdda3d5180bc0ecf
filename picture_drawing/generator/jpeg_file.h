#pragma once

// Baseline JPEG files with half-resolution chroma, as Qt's JPEG writer makes them.

#include <QImage>
#include <QString>

// Throws std::runtime_error if the file cannot be written.
void WriteJpegFile(const QImage& image, const QString& path);
