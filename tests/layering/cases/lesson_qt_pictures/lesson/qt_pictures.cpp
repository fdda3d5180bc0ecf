#include "pictures/built_in_pictures.h"
