/*
 * Gathers state from the lesson and from the window's widgets into one value, so that a snapshot
 * taken before an action can be compared with one taken after it by a single ==. The snapshot is a
 * copy and does not follow later changes.
 */
#pragma once

// What the controls beneath the title page could change, in one comparable value: the
// run, the date, the choices and the window itself.

#include "control.h"
#include "window/simulation_window.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

struct BeneathTitlePage {
    long double mjd;
    bool paused, stopRequested;
    int invertCount, activeRuns, speed;
    bool pauseShown, chartShown, stopAtToday, precessionOn, orbitShown, orbitWithCoordinates;
    bool windowShown;

    bool operator==(const BeneathTitlePage&) const = default;
};

inline BeneathTitlePage StateBeneathTitlePage(SimulationWindow& form) {
    const Lesson& lesson = form.ShownLesson();
    // The values fill the struct by position, so a new field needs its value at the same place
    // here; two swapped bools would still compile.
    return {lesson.Model().currentMjd,
            lesson.Run().paused,
            lesson.Run().stopRequested,
            lesson.Display().invertCount,
            lesson.ActiveRuns(),
            Control<QScrollBar>(form, "speedBar")->value(),
            !Control<QPushButton>(form, "pauseButton")->isHidden(),
            !Control(form, "chartPanel")->isHidden(),
            Control<QCheckBox>(form, "stopAtTodayBox")->isChecked(),
            Control<QRadioButton>(form, "precessionOnButton")->isChecked(),
            Control<QRadioButton>(form, "orbitShownButton")->isChecked(),
            Control<QRadioButton>(form, "orbitWithCoordinatesButton")->isChecked(),
            form.isVisible()};
}
