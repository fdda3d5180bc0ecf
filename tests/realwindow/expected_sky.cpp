#include "expected_sky.h"

#include "pictures/built_in_pictures.h"
#include "platform/bitmap.h"
#include "platform/colour_value.h"

QImage InvertedPlainSky() {
    Bitmap sky(LoadBuiltInPicture(BuiltInPicture::PlainSky));
    sky.GetCanvas().InvertRect(sky.Rect());
    return sky.Image();
}

QImage DiscOver(const QImage& sky) {
    Bitmap frame(sky);
    frame.GetCanvas().SetBrushColour(clYellow);
    frame.GetCanvas().Ellipse(DiscFootprint.left(), DiscFootprint.top(), DiscFootprint.right() + 1,
                              DiscFootprint.bottom() + 1);
    return frame.Image();
}
