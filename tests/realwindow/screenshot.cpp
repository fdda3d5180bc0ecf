#include "screenshot.h"

#include <cstdlib>

QImage TakeScreenshot(const std::string& pngFile) {
    const std::string command = "import -window root '" + pngFile + "'";
    if (std::system(command.c_str()) != 0)
        return {};
    return QImage(QString::fromStdString(pngFile)).convertToFormat(QImage::Format_RGB32);
}
