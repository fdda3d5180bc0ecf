/*
 * Both ways of reading the screen end in a Format_RGB32 image and report failure as a null one, so
 * callers can treat their results alike.
 */
#include "screenshot.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdlib>

QImage TakeScreenshot(const std::string& pngFile) {
    const std::string command = "import -window root '" + pngFile + "'";
    if (std::system(command.c_str()) != 0)
        return {};
    // An unreadable file loads as a null image, which the conversion leaves null.
    return QImage(QString::fromStdString(pngFile)).convertToFormat(QImage::Format_RGB32);
}

QImage GrabScreen(Display* display) {
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, root, &attributes) == 0)
        return {};
    XImage* pixels = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                               static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (pixels == nullptr)
        return {};
    QImage screen(attributes.width, attributes.height, QImage::Format_RGB32);
    // XGetPixel copes with the server's byte order and row padding; setting the top byte turns
    // 0xD6D6D6 into 0xFFD6D6D6, the value qRgb gives.
    for (int y = 0; y < attributes.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(screen.scanLine(y));
        for (int x = 0; x < attributes.width; ++x)
            row[x] = 0xFF000000u | static_cast<QRgb>(XGetPixel(pixels, x, y));
    }
    // XGetImage allocated this copy for the caller; the QImage holds its own pixels by now.
    XDestroyImage(pixels);
    return screen;
}
