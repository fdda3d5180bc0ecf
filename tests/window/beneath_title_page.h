#pragma once

// What the controls beneath the title page could change, in one comparable value: the
// run, the date, the choices and the window itself.

#include "window/simulation_window.h"
#include "window_controls.h"

struct BeneathTitlePage {
    long double mjd;
    bool paused, stopRequested;
    int invertCount, activeRuns, speed;
    bool pauseShown, chartShown, stopAtToday, precessionOn, orbitShown, orbitWithCoordinates;
    bool windowShown;

    bool operator==(const BeneathTitlePage&) const = default;
};

inline BeneathTitlePage StateBeneathTitlePage(SimulationWindow& form) {
    const Lesson& lesson = form.Engine();
    return {lesson.Model().currentMjd,
            lesson.Run().paused,
            lesson.Run().stopRequested,
            lesson.Display().invertCount,
            lesson.ActiveRuns(),
            WindowControls(form).speedBar->Position(),
            !WindowControls(form).pauseButton->isHidden(),
            !WindowControls(form).chartPanel->isHidden(),
            WindowControls(form).stopAtTodayBox->Checked(),
            WindowControls(form).precessionOnButton->Checked(),
            WindowControls(form).orbitShownButton->Checked(),
            WindowControls(form).orbitWithCoordinatesButton->Checked(),
            form.isVisible()};
}
