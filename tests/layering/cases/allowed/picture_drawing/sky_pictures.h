#include "picture_drawing/pixel_drawing.h"
#include "pictures/picture_language.h"
#include "simulation/orbit_model.h"

#include <QImage>
