#include "../window/simulation_window.h"
