#pragma once

// The program's window as openbox maximises it on an X server of the test's own: the
// window's places on the screen counted from its client area's corner, the title page
// and the panels recognised on the screen, and the clicks a lesson gives.

#include "window_manager_fixture.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>
#include <vector>

class MaximisedWindowFixture : public WindowManagerFixture {
  protected:
    MaximisedWindowFixture() : MaximisedWindowFixture(ScreenSize) {}
    explicit MaximisedWindowFixture(QSize screen) : WindowManagerFixture(screen), screen_(screen) {}

    // Starts the program and waits until openbox has maximised it and its title page
    // shows, the window holding the keyboard focus and the pointer out of the way.
    void Open(const std::vector<std::string>& environment = {});
    // Open, then Return on "Simulation": the panels show.
    void OpenSimulation(const std::vector<std::string>& environment = {});

    QRect OnScreen(const QRect& inWindow) const { return inWindow.translated(origin_); }
    QPoint OnScreen(QPoint inWindow) const { return inWindow + origin_; }

    bool TitlePageShown(const QImage& screen) const;
    bool PanelsShown(const QImage& screen) const;
    void WaitForPanels();
    void WaitForTitlePage();

    // Clicks the control at this place in the window, then parks the pointer.
    void ClickOn(const QRect& inWindow);
    // Parks the pointer in the screen's bottom-right corner, off every control.
    void ParkPointer();
    // Clicks the speed bar's right arrow until it stands at its fastest end.
    void SetFastestSpeed();

    const QSize screen_;
    QPoint origin_;
};
