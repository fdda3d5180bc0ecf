/*
 * Builds the expected pictures with the lesson's own drawing routines, converting from and to
 * QImage around them.
 */
#include "expected_sky.h"

#include "lesson/drawing.h"
#include "tests/support/lesson_images.h"
#include "window/built_in_pictures.h"

QImage InvertedPlainSky() {
    Image sky = FromQImage(LoadBuiltInPicture(BuiltInPicture::PlainSky));
    InvertBox(sky, sky.Box());
    return ToQImage(sky);
}

QImage DiscOver(const QImage& sky) {
    Image frame = FromQImage(sky);
    // QRect::right() is 189 + 10 − 1 = 198, so + 1 gives the edge 199.
    DrawEllipse(frame,
                {DiscFootprint.left(), DiscFootprint.top(), DiscFootprint.right() + 1,
                 DiscFootprint.bottom() + 1},
                Rgb(0, 0, 0), Rgb(255, 255, 0));
    return ToQImage(frame);
}
