/*
 * Builds an uncompressed 24-bit bitmap in memory and then writes it to disk in one go. The encoder
 * brings the image to 32-bit pixels and appends headers and rows to one growing byte array, so the
 * order of the calls is the order in the file. Headers, rows and the reservation share one
 * row-size formula, which keeps the stored sizes in step with the bytes that follow.
 */
#include "picture_drawing/generator/bmp_file.h"

#include <QSaveFile>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int PixelsPerMetre = 3780; // 96 dots per inch

// Shifts out the lowest byte first, whatever the machine's own byte order: 54 in four bytes
// becomes 36 00 00 00 in hexadecimal.
void AppendLittleEndian(QByteArray& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Rounds three bytes a pixel up to a multiple of four: width 5 needs 15 and gets 18 / 4 * 4 = 16,
// width 4 stays at 12.
int PaddedRowSize(int width) {
    return (3 * width + 3) / 4 * 4;
}

void AppendHeaders(QByteArray& bytes, int width, int height) {
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(PaddedRowSize(width) * height);
    const std::uint32_t offset = FileHeaderSize + InfoHeaderSize;
    bytes.append("BM");
    AppendLittleEndian(bytes, offset + pixelBytes, 4);
    AppendLittleEndian(bytes, 0, 4); // two reserved words
    AppendLittleEndian(bytes, offset, 4);
    AppendLittleEndian(bytes, InfoHeaderSize, 4);
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(width), 4);
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(height), 4); // positive: bottom-up
    AppendLittleEndian(bytes, 1, 2);                                  // planes
    AppendLittleEndian(bytes, 24, 2);                                 // bits per pixel
    AppendLittleEndian(bytes, 0, 4);                                  // BI_RGB, uncompressed
    AppendLittleEndian(bytes, pixelBytes, 4);
    AppendLittleEndian(bytes, PixelsPerMetre, 4);
    AppendLittleEndian(bytes, PixelsPerMetre, 4);
    AppendLittleEndian(bytes, 0, 4); // colours in the palette
    AppendLittleEndian(bytes, 0, 4); // important colours
}

void AppendRow(QByteArray& bytes, const QImage& image, int y) {
    // This cast holds only for 32-bit pixels, so the image must have been converted before a row
    // is read.
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
        bytes.append(static_cast<char>(qBlue(row[x])));
        bytes.append(static_cast<char>(qGreen(row[x])));
        bytes.append(static_cast<char>(qRed(row[x])));
    }
    bytes.append(QByteArray(PaddedRowSize(image.width()) - 3 * image.width(), '\0'));
}

} // namespace

QByteArray EncodeBmp24(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    bytes.reserve(FileHeaderSize + InfoHeaderSize + PaddedRowSize(rgb.width()) * rgb.height());
    AppendHeaders(bytes, rgb.width(), rgb.height());
    for (int y = rgb.height() - 1; y >= 0; --y)
        AppendRow(bytes, rgb, y);
    return bytes;
}

void WriteBmp24File(const QImage& image, const QString& path) {
    QSaveFile file(path);
    const QByteArray bytes = EncodeBmp24(image);
    // QSaveFile replaces the target only at commit, so a failed open, write or commit leaves an
    // earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}
