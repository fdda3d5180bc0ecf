/*
 * Finds a program's window on the X server and reads back its titles and icon. IdentityOf opens a
 * connection for the one call, walks the window manager's list until a window's process id
 * matches, and fetches that window's properties through Read. Text and LargestIcon then turn the
 * raw items into a string and a picture.
 */
#include "window_identity.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <memory>
#include <vector>

namespace {

using DisplayHandle = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

// A window can go while it is read; its properties then read as missing.
int IgnoreError(Display*, XErrorEvent*) {
    // Xlib's default handler would end the process; returning lets the failed request report its
    // failure to the caller.
    return 0;
}

// The raw items of a property: bytes for format 8, longs for format 32.
struct RawProperty {
    int format = 0;
    std::vector<unsigned char> bytes;
    std::vector<unsigned long> longs;
};

RawProperty Read(Display* display, Window window, const char* name, Atom type) {
    Atom actualType = 0;
    RawProperty property;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // Long enough for a few icons of up to 64 × 64 pixels.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 16, False,
                           type, &actualType, &property.format, &items, &remaining,
                           &data) != Success ||
        data == nullptr)
        return {};
    if (property.format == 8)
        property.bytes.assign(data, data + items);
    if (property.format == 32) {
        // Xlib stores format 32 items as longs, which take 8 bytes each on 64-bit Linux, so they
        // cannot be read as 32-bit integers.
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        property.longs.assign(longs, longs + items);
    }
    XFree(data);
    return property;
}

std::string Text(const RawProperty& property) {
    return std::string(property.bytes.begin(), property.bytes.end());
}

// _NET_WM_ICON holds pictures one after another: width, height, then ARGB pixels.
QImage LargestIcon(const std::vector<unsigned long>& items) {
    QImage largest;
    for (std::size_t at = 0; at + 2 <= items.size();) {
        const auto width = static_cast<int>(items[at]);
        const auto height = static_cast<int>(items[at + 1]);
        const std::size_t pixels = static_cast<std::size_t>(width) * height;
        // A size that is not positive, or pixels running past the end, leaves no way to find the
        // next picture; the largest so far is kept.
        if (width <= 0 || height <= 0 || at + 2 + pixels > items.size())
            break;
        // Width alone decides, and of equally wide pictures the first stays.
        if (width > largest.width()) {
            largest = QImage(width, height, QImage::Format_ARGB32);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    largest.setPixel(x, y,
                                     static_cast<QRgb>(items[at + 2 + y * width + x] & 0xFFFFFFFF));
        }
        // A 16x16 picture at 0 takes 2 + 256 items, so the next begins at 258.
        at += 2 + pixels;
    }
    return largest;
}

} // namespace

std::optional<WindowIdentity> IdentityOf(pid_t pid) {
    // Applies to the whole process and stays set after the return.
    XSetErrorHandler(IgnoreError);
    const DisplayHandle display(XOpenDisplay(nullptr), &XCloseDisplay);
    if (!display)
        return std::nullopt;
    Display* d = display.get();
    // _NET_WM_NAME has this type; asking for another would yield no items.
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    for (const unsigned long window :
         Read(d, DefaultRootWindow(d), "_NET_CLIENT_LIST", XA_WINDOW).longs) {
        const std::vector<unsigned long> owner = Read(d, window, "_NET_WM_PID", XA_CARDINAL).longs;
        // A window without a process id cannot be matched and is passed over.
        if (owner.size() != 1 || static_cast<pid_t>(owner[0]) != pid)
            continue;
        WindowIdentity identity;
        identity.name = Text(Read(d, window, "_NET_WM_NAME", utf8));
        XTextProperty legacy{};
        if (XGetWMName(d, window, &legacy) != 0 && legacy.value != nullptr) {
            // The bytes are copied as they are, without conversion from the property's encoding,
            // before Xlib's buffer is freed.
            identity.legacyName = reinterpret_cast<const char*>(legacy.value);
            XFree(legacy.value);
        }
        identity.icon = LargestIcon(Read(d, window, "_NET_WM_ICON", XA_CARDINAL).longs);
        return identity;
    }
    return std::nullopt;
}
