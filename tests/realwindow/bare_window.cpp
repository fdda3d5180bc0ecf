// The yardstick of the start-up benchmark: a bare Qt window, shown maximised. On an X
// server with no window manager, nothing maximises a window that asks for it, so it
// takes the screen's available area itself, as the program does there and as a window
// manager would do for it: both then draw a first picture of the same size.
// `--default-size` leaves it at Qt's default size instead (640 × 480 on that server),
// the yardstick that earlier figures were measured against.

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool defaultSize = argc > 1 && std::strcmp(argv[1], "--default-size") == 0;
    QApplication application(argc, argv);
    QWidget window;
    if (!defaultSize)
        window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
