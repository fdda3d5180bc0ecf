#pragma once

// Where a window that is not maximised stands: at its designed place where that lies
// within the screen's available area, otherwise moved (and if need be shrunk) just far
// enough to lie inside it, its frame included.

#include <QMargins>
#include <QRect>

// The client rectangle for `designed` whose frame, `frame` around it, lies inside
// `available`.
QRect PlaceInside(const QRect& designed, const QMargins& frame, const QRect& available);

// The frame a window manager puts around a window, as far as it is known before the
// window is shown: a title bar and thin borders, taken generously.
inline const QMargins ExpectedFrame(8, 40, 8, 8);
