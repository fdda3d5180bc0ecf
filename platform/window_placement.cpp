#include "platform/window_placement.h"

#include <algorithm>

namespace {

// The start that keeps [start, start + length) inside [low, high): unchanged where it
// already is; a length larger than the span starts at low.
int Clamped(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

// One axis of the placement: the client's length and start.
struct Span {
    int start;
    int length;
};

// The client's span on one axis of [low, high), with `before` and `after` of frame
// around it where there is room for them: the designed length, shrunk to leave room for
// the frame but not below `least` where the span holds that, at the designed start
// where that fits, otherwise moved just far enough.
Span PlaceAlong(Span designed, int least, int before, int after, int low, int high) {
    const int span = high - low;
    const int framedFit = std::min(designed.length, span - before - after);
    const int length = least <= span ? std::max(framedFit, least) : framedFit;
    const int room = span - length;
    if (before + after > room) {
        // The frame's room is shared out as the frame asks for it.
        before = before * room / (before + after);
        after = room - before;
    }
    const int framedStart = Clamped(designed.start - before, before + length + after, low, high);
    return {framedStart + before, length};
}

} // namespace

QRect PlaceInside(const QRect& designed, QSize least, const QMargins& frame,
                  const QRect& available) {
    const Span x =
        PlaceAlong({designed.left(), designed.width()}, least.width(), frame.left(), frame.right(),
                   available.left(), available.left() + available.width());
    const Span y =
        PlaceAlong({designed.top(), designed.height()}, least.height(), frame.top(), frame.bottom(),
                   available.top(), available.top() + available.height());
    return {x.start, y.start, x.length, y.length};
}
