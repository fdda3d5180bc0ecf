#include "platform/main_window.h"

#include "platform/handler_guard.h"
#include "platform/window_manager.h"
#include "platform/window_placement.h"

#include <QCloseEvent>
#include <QEvent>
#include <QScreen>
#include <QTimer>

MainWindow::MainWindow() : QWidget(nullptr) {}

void MainWindow::SetOnFirstActivation(std::function<void()> handler) {
    onFirstActivation_ = std::move(handler);
}

void MainWindow::SetOnCloseRequest(std::function<bool()> handler) {
    onCloseRequest_ = std::move(handler);
}

void MainWindow::SetDesignedGeometry(const QRect& geometry) {
    const QScreen* shownOn = screen();
    setGeometry(shownOn == nullptr
                    ? geometry
                    : PlaceInside(geometry, ExpectedFrame, shownOn->availableGeometry()));
}

void MainWindow::ShowMaximised() {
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
        // Once the events of showing have been handled: by then a window manager would
        // have activated the window.
        QTimer::singleShot(0, this, &MainWindow::AfterFirstShow);
    }
    return QWidget::event(event);
}

void MainWindow::AfterFirstShow() {
    // A window manager maximises the window itself, framed, and marks it maximised;
    // resizing it here would pull it out of that state and its frame off the screen.
    if (isMaximized() && !WindowManagerRuns())
        FillAvailableArea();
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

// A window manager takes the frame away and fills the screen when asked for full
// screen; without one, the window takes the screen's whole area itself.
void MainWindow::EnterFullScreen() {
    showFullScreen();
    if (!WindowManagerRuns() && screen() != nullptr)
        setGeometry(screen()->geometry());
}

void MainWindow::LeaveFullScreen() {
    if (!isFullScreen())
        return;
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
