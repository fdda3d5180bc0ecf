#pragma once

// The sky view: every frame is composed off screen in FrameBitmap from one of the
// three sky pictures and the star's disc, then copied onto PaintBox1 in one piece.

#include <cstdint>

class Bitmap;

// Owned by the main window from its creation to its destruction; null outside.
extern Bitmap* FrameBitmap;
extern Bitmap* SavedBackground1;
extern Bitmap* SavedBackground2;
extern Bitmap* SavedBackground3;

// Draws the star's disc into the frame and, when the orbit is shown and precession is
// on, marks the pixel in the two orbit pictures (the precession trace).
void DrawStar(std::int32_t x, std::int32_t y);

// Draws the chosen background into the frame, then the star at (StarX, StarY).
void ComposeFrame();

// Copies the frame onto the sky view.
void PresentFrame();

// Puts the star back on its start pixel and shows it.
void ShowStartPosition();
