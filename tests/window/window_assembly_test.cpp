// The program's start makes the title page first and the rest at the first activation.
// Until then the window holds the title page alone; from then on it is, control by
// control and pixel by pixel, the window made whole at once.

#include "control.h"
#include "platform/event_pump.h"
#include "program_theme.h"
#include "window/simulation_window.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Assembly = SimulationWindow::Assembly;

std::unique_ptr<SimulationWindow> ShownAndActivated(Assembly assembly) {
    auto window = std::make_unique<SimulationWindow>(GermanLanguage, assembly);
    window->ShowMaximised();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (int i = 0; i < 20 && !window->FirstActivationDone(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(window->FirstActivationDone());
    DispatchPendingEvents();
    return window;
}

// Every control of the window in the order the window holds them, each with what a user
// can see and reach of it.
std::vector<std::string> ControlTree(const QWidget& window) {
    std::vector<std::string> lines;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QWidget* parent = control->parentWidget();
        lines.push_back(QStringLiteral("%1 in %2 at %3,%4 %5x%6 %7 %8 font %9 %10")
                            .arg(control->objectName(), parent->objectName())
                            .arg(control->x())
                            .arg(control->y())
                            .arg(control->width())
                            .arg(control->height())
                            .arg(control->isVisibleTo(&window) ? "shown" : "hidden")
                            .arg(control->isEnabled() ? "enabled" : "disabled")
                            .arg(control->font().toString())
                            .arg(control->palette().color(QPalette::WindowText).name())
                            .toStdString());
    }
    return lines;
}

std::vector<std::string> TabChain(const QWidget& window) {
    std::vector<std::string> chain;
    const QWidget* control = QApplication::focusWidget();
    for (int i = 0; control != nullptr && i < 100; ++i) {
        chain.push_back(control->objectName().toStdString());
        control = control->nextInFocusChain();
        if (control == QApplication::focusWidget())
            break;
    }
    EXPECT_TRUE(window.isAncestorOf(QApplication::focusWidget()));
    return chain;
}

class WindowAssemblyTest : public testing::Test {
  protected:
    void SetUp() override { UseProgramTheme(); }
};

TEST_F(WindowAssemblyTest, TitlePageFirstHoldsTheTitlePageAloneUntilItsFirstActivation) {
    const SimulationWindow window(GermanLanguage, Assembly::TitlePageFirst);
    QStringList names;
    for (const QWidget* control : window.findChildren<QWidget*>())
        names << control->objectName();
    EXPECT_EQ(names, QStringList({"backdrop", "titlePanel", "titlePicture", "creditLabel",
                                  "simulationButton"}));
}

// What a window shows and offers: its controls, its tab chain, and its pixels with the
// title page and beneath it, each while the window is the active one.
struct Seen {
    std::vector<std::string> controls;
    std::vector<std::string> tabChain;
    QImage titlePage;
    QImage simulation;
};

Seen SeenIn(Assembly assembly) {
    const std::unique_ptr<SimulationWindow> window = ShownAndActivated(assembly);
    Seen seen{ControlTree(*window), TabChain(*window), window->grab().toImage(), {}};
    Control<QPushButton>(*window, "simulationButton")->click();
    DispatchPendingEvents();
    seen.simulation = window->grab().toImage();
    return seen;
}

TEST_F(WindowAssemblyTest, OnceActivatedTitlePageFirstIsTheWholeWindow) {
    const Seen whole = SeenIn(Assembly::Whole);
    const Seen titlePageFirst = SeenIn(Assembly::TitlePageFirst);
    EXPECT_EQ(titlePageFirst.controls, whole.controls);
    EXPECT_EQ(titlePageFirst.tabChain, whole.tabChain);
    EXPECT_EQ(titlePageFirst.titlePage, whole.titlePage);
    EXPECT_EQ(titlePageFirst.simulation, whole.simulation);
}

} // namespace
