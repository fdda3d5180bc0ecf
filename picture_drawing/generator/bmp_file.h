#pragma once

// Uncompressed 24-bit bitmap files: a 14-byte file header, a 40-byte information
// header, no palette, rows bottom-up in blue, green, red order, each row padded to a
// multiple of four bytes.

#include <QByteArray>
#include <QImage>
#include <QString>

QByteArray EncodeBmp24(const QImage& image);

// Throws std::runtime_error if the file cannot be written.
void WriteBmp24File(const QImage& image, const QString& path);
