/*
 * Encodes an image as JPEG into a temporary file that takes the target's name only once encoding
 * has succeeded.
 */
#include "picture_drawing/generator/jpeg_file.h"

#include <QImageWriter>
#include <QSaveFile>
#include <stdexcept>

namespace {

// High enough that the antialiased lettering keeps clean edges.
constexpr int JpegQuality = 92;

} // namespace

void WriteJpegFile(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(JpegQuality);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    // The short circuit skips the commit after a failed write, and the unfinished file is then
    // discarded with `file`.
    if (!writer.write(image) || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 writer.errorString().toStdString());
}
