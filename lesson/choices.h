#pragma once

// What the user has chosen with the faces' radio buttons, check boxes and speed bar.
// The lesson holds these choices; a face sends each change as a command, so a choice
// changed during a run counts from the next question on.

#include "lesson/controls.h"
#include "lesson/interface_language.h"

#include <cstdint>

enum class OrbitView {
    Hidden,          // the plain sky
    Shown,           // the sky with the orbit
    WithCoordinates, // the sky with the orbit and a coordinate system in arcseconds
};

inline constexpr OrbitView OrbitViews[] = {OrbitView::Hidden, OrbitView::Shown,
                                           OrbitView::WithCoordinates};

// The start values are those the table of controls gives the controls.
struct Choices {
    OrbitView orbitView = OrbitView::Hidden;
    bool precessionOn = false;
    bool chartShown = false;
    // Whether the measured positions and velocities are shown in the sky and the chart.
    bool measurementsShown = false;
    bool stopAtToday = false;
    // The speed bar's position, 0 to 100.
    std::int32_t speed = controls::Row("speedBar").start.value;
    InterfaceLanguage language = InterfaceLanguage::German;
};
