#pragma once

// The lesson's places (lesson/control_places.h) as the JavaScript module the page places
// its controls from: `export const places = {...}`, each place by its row's name, a box
// as x, y, width and height, a spot as x and y, an extent as width and height; and
// `export const pageControls = [...]`, the names of the rows the page shows, each once.

#include <string>

std::string ControlPlacesModule();
