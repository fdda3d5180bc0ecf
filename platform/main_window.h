#pragma once

// The program's main window: shown maximised, with a handler that runs once, at its
// first activation. A running window manager or a Wayland compositor maximises it and
// makes it full screen when asked; the window leaves its size to them. Without a window
// manager (a bare X server) a window is neither maximised nor activated by anyone; the
// window then takes the screen's available area itself and runs the first-activation
// handler once it is on the screen (after its first picture). In full screen the window fills the
// whole screen without its frame.

#include <QWidget>
#include <functional>

class MainWindow : public QWidget {
  public:
    MainWindow();

    // Runs (through the handler guard) at the first activation, exactly once.
    void SetOnFirstActivation(std::function<void()> handler);
    bool FirstActivationDone() const { return firstActivationDone_; }

    // Decides, when the window is asked to close, whether it may close now; returning
    // false keeps it open.
    void SetOnCloseRequest(std::function<bool()> handler);

    // Controls made after the window was shown stay hidden until shown themselves (the
    // window shows only the children it has when it is shown). Shows those of the
    // window's own children that were not hidden on purpose; does nothing while the
    // window is not visible, as showing it will show them.
    void ShowControlsMadeSinceShown();

    // The client rectangle of the window when it is not maximised; moved inside the
    // screen's available area where it would reach beyond it, and kept at least `least`
    // large where that area has room for it.
    void SetDesignedGeometry(const QRect& geometry, QSize least);
    void ShowMaximised();

    // What runs as the window asks for full screen, before the window manager has made it
    // so; and as it asks to leave full screen, before it is smaller: what the window then
    // shows stays on the screen, cut to the window's new size, until it has been repainted
    // at that size.
    void SetFullScreenPreparation(std::function<void()> beforeEntering,
                                  std::function<void()> beforeLeaving);

    // Full screen on and off; leaving it returns to the maximised window.
    void ToggleFullScreen();
    void EnterFullScreen();
    // Does nothing when the window is not in full screen.
    void LeaveFullScreen();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void RunFirstActivation();
    void AfterFirstShow();
    // Without a window manager: the frame (if any) in the screen's available area.
    void FillAvailableArea();

    std::function<void()> onFirstActivation_;
    std::function<bool()> onCloseRequest_;
    std::function<void()> beforeEnteringFullScreen_;
    std::function<void()> beforeLeavingFullScreen_;
    bool firstActivationDone_ = false;
    bool shownOnce_ = false;
    // On Wayland, leaving full screen: the window has asked for the normal state and is
    // maximised once the compositor has confirmed it.
    bool maximiseOnceNormal_ = false;
    // Shown but not yet on the screen: the first activation waits for the first expose.
    bool firstActivationOnExpose_ = false;
};
