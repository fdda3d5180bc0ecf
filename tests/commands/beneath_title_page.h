#pragma once

// What the controls beneath the title page could change, in one comparable value: the
// run, the date, the choices and the window itself.

#include "window/simulation_window.h"

struct BeneathTitlePage {
    long double mjd;
    bool paused, stopRequested;
    int invertCount, activeRuns, speed;
    bool pauseShown, chartShown, stopAtToday, precessionOn, orbitShown, orbitWithCoordinates;
    bool windowShown;

    bool operator==(const BeneathTitlePage&) const = default;
};

inline BeneathTitlePage StateBeneathTitlePage(SimulationWindow& form) {
    return {form.State().currentMjd,
            form.State().paused,
            form.State().stopRequested,
            form.State().invertCount,
            form.Run().ActiveRuns(),
            form.speedBar->Position(),
            form.pauseButton->Visible(),
            form.chartPanel->Visible(),
            form.stopAtTodayBox->Checked(),
            form.precessionOnButton->Checked(),
            form.orbitShownButton->Checked(),
            form.orbitWithCoordinatesButton->Checked(),
            form.isVisible()};
}
