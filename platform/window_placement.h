#pragma once

// Where a window that is not maximised stands: at its designed place where that lies
// within the screen's available area, otherwise moved (and if need be shrunk) just far
// enough to lie inside it, its frame included. It keeps at least the size that shows
// all it holds where the available area has room for that: the frame is only guessed
// before the window is shown, and a generous guess must not cut off what the window
// shows.

#include <QMargins>
#include <QRect>
#include <QSize>

// The client rectangle for `designed` whose frame, `frame` around it, lies inside
// `available`. Where `available` holds `least` but not with `frame` around the
// designed size, the client keeps `least` (in that direction) and the frame the room
// that is left.
QRect PlaceInside(const QRect& designed, QSize least, const QMargins& frame,
                  const QRect& available);

// The frame a window manager puts around a window, as far as it is known before the
// window is shown: a title bar and thin borders, taken generously.
inline const QMargins ExpectedFrame(8, 40, 8, 8);
