// The yardstick of the start-up benchmark: a bare Qt window, shown maximised. On an X
// server with no window manager, nothing maximises a window that asks for it, so it
// takes the screen's available area itself, as the program does there and as a window
// manager would do for it: both then draw a first picture of the same size.
// `--ask-only` only asks to be maximised: under a window manager it is maximised, with
// none it stays at Qt's default size (640 × 480).

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool askOnly = argc > 1 && std::strcmp(argv[1], "--ask-only") == 0;
    QApplication application(argc, argv);
    QWidget window;
    if (!askOnly)
        window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
