#include "expected_sky.h"

#include "pictures/built_in_pictures.h"
#include "platform/bitmap.h"

#include <QColor>

QImage InvertedPlainSky() {
    Bitmap sky(LoadBuiltInPicture(BuiltInPicture::PlainSky));
    sky.GetCanvas().InvertRect(sky.Rect());
    return sky.Image();
}

QImage DiscOver(const QImage& sky) {
    Bitmap frame(sky);
    frame.GetCanvas().SetBrushColour(QColor(Qt::yellow).rgb());
    frame.GetCanvas().Ellipse(DiscFootprint.left(), DiscFootprint.top(), DiscFootprint.right() + 1,
                              DiscFootprint.bottom() + 1);
    return frame.Image();
}
