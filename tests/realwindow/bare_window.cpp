// The yardstick of the start-up benchmark: a bare Qt window, shown maximised.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.showMaximized();
    return QApplication::exec();
}
