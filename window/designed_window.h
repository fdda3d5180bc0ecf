#pragma once

// The main window as designed, in unscaled pixels.

#include <QRect>
#include <QSize>

// The client area of the window when it is not maximised, at its designed place.
inline const QRect DesignedClientArea(115, 190, 983, 938);

// Every panel with the backdrop's margin around it; the title panel reaches beyond the
// designed client area's right edge.
inline const QSize PanelsExtent(1021, 717);

// What a screen must hold for the whole window: the designed client area and all of
// every panel.
inline const QSize DesignedWindowExtent = DesignedClientArea.size().expandedTo(PanelsExtent);
