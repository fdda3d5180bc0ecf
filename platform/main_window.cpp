#include "platform/main_window.h"

#include "platform/handler_guard.h"
#include "platform/window_manager.h"
#include "platform/window_placement.h"

#include <QCloseEvent>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

MainWindow::MainWindow() : QWidget(nullptr) {}

void MainWindow::SetOnFirstActivation(std::function<void()> handler) {
    onFirstActivation_ = std::move(handler);
}

void MainWindow::SetOnCloseRequest(std::function<bool()> handler) {
    onCloseRequest_ = std::move(handler);
}

void MainWindow::SetFullScreenPreparation(std::function<void()> beforeEntering,
                                          std::function<void()> beforeLeaving) {
    beforeEnteringFullScreen_ = std::move(beforeEntering);
    beforeLeavingFullScreen_ = std::move(beforeLeaving);
}

void MainWindow::SetDesignedGeometry(const QRect& geometry, QSize least) {
    const QScreen* shownOn = screen();
    setGeometry(shownOn == nullptr
                    ? geometry
                    : PlaceInside(geometry, least, ExpectedFrame, shownOn->availableGeometry()));
}

void MainWindow::ShowControlsMadeSinceShown() {
    if (!isVisible())
        return;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
}

void MainWindow::ShowMaximised() {
    // Without a window manager, the window takes the available area before it is shown,
    // so the first picture is drawn at the size it keeps.
    if (!WindowManagerRuns() && screen() != nullptr)
        setGeometry(screen()->availableGeometry());
    showMaximized();
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        const bool result = QWidget::event(event);
        RunFirstActivation();
        return result;
    }
    if (event->type() == QEvent::Show && !shownOnce_) {
        shownOnce_ = true;
        // The platform's reports of the window's state arrive at its window handle.
        if (windowHandle() != nullptr)
            windowHandle()->installEventFilter(this);
        // Once the events of showing have been handled: by then a window manager would
        // have activated the window.
        QTimer::singleShot(0, this, &MainWindow::AfterFirstShow);
    }
    return QWidget::event(event);
}

// What the platform reports about the window: that it is on the screen, and a state
// change the program did not ask for itself (on Wayland, the compositor's answer to a
// request).
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && firstActivationOnExpose_ &&
        windowHandle()->isExposed()) {
        firstActivationOnExpose_ = false;
        // After the expose event, whose handling has painted the window.
        QTimer::singleShot(0, this, &MainWindow::RunFirstActivation);
    }
    if (watched == windowHandle() && event->type() == QEvent::WindowStateChange &&
        event->spontaneous() && maximiseOnceNormal_ &&
        (windowHandle()->windowStates() & (Qt::WindowFullScreen | Qt::WindowMaximized)) == 0)
        // Once the compositor's configuration has been acknowledged and drawn.
        QTimer::singleShot(0, this, [this] {
            if (!maximiseOnceNormal_)
                return;
            maximiseOnceNormal_ = false;
            showMaximized();
        });
    return QWidget::eventFilter(watched, event);
}

void MainWindow::AfterFirstShow() {
    // A window manager maximises the window itself, framed, and marks it maximised;
    // resizing it here would pull it out of that state and its frame off the screen.
    if (isMaximized() && !WindowManagerRuns())
        FillAvailableArea();
    // Nobody else hands the keyboard to the window there, so F11 or a presenter's remote
    // would do nothing until the first click.
    if (!WindowManagerRuns())
        activateWindow();
    // Once the window is on the screen: what the handler draws lies beneath the title
    // page, and the window shows sooner when it comes after the first picture.
    if (windowHandle() != nullptr && !windowHandle()->isExposed())
        firstActivationOnExpose_ = true;
    else
        RunFirstActivation();
}

void MainWindow::FillAvailableArea() {
    if (screen() == nullptr)
        return;
    const QRect available = screen()->availableGeometry();
    if (frameGeometry().size() == available.size())
        return;
    const QMargins frame(geometry().left() - frameGeometry().left(),
                         geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    setGeometry(available.marginsRemoved(frame));
}

void MainWindow::ToggleFullScreen() {
    if (isFullScreen())
        LeaveFullScreen();
    else
        EnterFullScreen();
}

// A window manager or compositor takes the frame away and fills the screen when asked
// for full screen; without one, the window takes the screen's whole area itself.
void MainWindow::EnterFullScreen() {
    maximiseOnceNormal_ = false;
    if (beforeEnteringFullScreen_)
        beforeEnteringFullScreen_();
    if (OnWayland()) {
        showFullScreen();
    } else {
        // Maximised and full screen at once: the window manager is asked for full screen
        // alone and goes there in one step, where showFullScreen() first asks it to
        // restore the window's normal size, which then shows for a moment. Leaving full
        // screen is again one step, back to the maximised window.
        setWindowState(windowState() | Qt::WindowFullScreen);
        activateWindow();
    }
    if (!WindowManagerRuns() && screen() != nullptr)
        setGeometry(screen()->geometry());
}

void MainWindow::LeaveFullScreen() {
    if (!isFullScreen())
        return;
    if (beforeLeavingFullScreen_)
        beforeLeavingFullScreen_();
    if (OnWayland()) {
        // Asked to go from full screen straight to maximised (Qt's wayland platform
        // sends "maximise" before "leave full screen"), weston 10 answers with no size,
        // and the window stays larger than the screen and not maximised; a bare QWidget
        // was seen to die of the protocol error about its size there. Through the
        // normal state instead, maximised once the compositor has confirmed it.
        maximiseOnceNormal_ = true;
        showNormal();
        return;
    }
    showMaximized();
    if (!WindowManagerRuns())
        FillAvailableArea();
}

void MainWindow::RunFirstActivation() {
    if (firstActivationDone_)
        return;
    firstActivationDone_ = true;
    const auto handler = onFirstActivation_;
    if (handler)
        RunGuarded(handler);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = true;
    const auto handler = onCloseRequest_;
    if (handler)
        RunGuarded([&] { mayClose = handler(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}
