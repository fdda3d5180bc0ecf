#include "../../outside_the_sources.h"
