#include "../simulation/day_step.h"
#include "lesson/lesson.h"
#include "measurements/built_in_measurements.h"
#include "pictures/bmp_decoding.h"
#include "pictures/built_in_picture.h"
#include "simulation/orbit_model.h"

#include <vector>
