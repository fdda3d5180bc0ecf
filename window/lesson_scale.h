#pragma once

// The lesson's size on the screen. At 1 the sky view, the panels and the chart stand at
// their designed size; at a larger scale they grow together, and the lesson draws the
// sky and the chart at that many times the resolution. Full screen starts at the largest
// scale at which the lesson fits the screen; Ctrl++ and Ctrl+− step between the scales
// a teacher can choose, Ctrl+0 returns to 1.

#include <QSize>

// The largest scale at which `lesson` fits into `area`, never below 1.
double FittingScale(QSize area, QSize lesson);

// The next scale up from `scale`, at most `largest`; `scale` itself where it is already
// there or beyond.
double LargerScale(double scale, double largest);

// The next scale down from `scale`, at least 1.
double SmallerScale(double scale);
