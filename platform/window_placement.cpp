#include "platform/window_placement.h"

#include <algorithm>

namespace {

// The start that keeps [start, start + length) inside [low, high): unchanged where it
// already is; a length larger than the span starts at low.
int Clamped(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

} // namespace

QRect PlaceInside(const QRect& designed, const QMargins& frame, const QRect& available) {
    QRect framed = designed.marginsAdded(frame);
    framed.setSize(framed.size().boundedTo(available.size()));
    framed.moveTo(Clamped(framed.left(), framed.width(), available.left(),
                          available.left() + available.width()),
                  Clamped(framed.top(), framed.height(), available.top(),
                          available.top() + available.height()));
    return framed.marginsRemoved(frame);
}
