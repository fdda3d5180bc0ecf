// The main window's control tree as designed: one table of every control with its kind,
// parent, place, caption, initial state and tab position, and the stacking of the
// controls that overlap.

#include "window/simulation_window.h"
#include "window_test_support.h"

#include <QApplication>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Kind {
    Image,
    Shape,
    Panel,
    PaintBox,
    Label,
    Button,
    Radio,
    CheckBox,
    Edit,
    ScrollBar,
    Calendar
};

Kind KindOf(QWidget* control) {
    if (dynamic_cast<ImageControl*>(control))
        return Kind::Image;
    if (dynamic_cast<Shape*>(control))
        return Kind::Shape;
    if (dynamic_cast<Panel*>(control))
        return Kind::Panel;
    if (dynamic_cast<PaintBox*>(control))
        return Kind::PaintBox;
    if (dynamic_cast<Label*>(control))
        return Kind::Label;
    if (dynamic_cast<Button*>(control))
        return Kind::Button;
    if (dynamic_cast<RadioButton*>(control))
        return Kind::Radio;
    if (dynamic_cast<CheckBox*>(control))
        return Kind::CheckBox;
    if (dynamic_cast<Edit*>(control))
        return Kind::Edit;
    if (dynamic_cast<ScrollBar*>(control))
        return Kind::ScrollBar;
    return Kind::Calendar;
}

// Windowed controls lie above the non-windowed ones and take part in the tab order,
// all but the read-only date fields.
bool Windowed(Kind kind) {
    return kind != Kind::Image && kind != Kind::Shape && kind != Kind::PaintBox &&
           kind != Kind::Label;
}

enum class State { Visible, Hidden, Checked, Unchecked, Disabled };

struct Designed {
    const char* name;
    Kind kind;
    const char* parent; // "window" for the window itself
    QRect geometry;     // labels: position only, they fit their text
    const char* caption;
    State state;
    int tab; // position in the parent's tab order; -1 for none
};

const QRect ClientArea(0, 0, 983, 938);

// In creation order within each parent, which is the stacking order from the bottom.
const std::vector<Designed> ControlTree = {
    {"orbitSkyPicture", Kind::Image, "window", {8, 724, 500, 700}, "", State::Hidden, -1},
    {"coordinateSkyPicture", Kind::Image, "window", {8, 724, 500, 700}, "", State::Hidden, -1},
    {"backdrop", Kind::Shape, "window", ClientArea, "", State::Visible, -1},
    {"skyPanel", Kind::Panel, "window", {8, 8, 500, 700}, "", State::Visible, 1},
    {"plainSkyPicture", Kind::Image, "skyPanel", {0, 0, 500, 700}, "", State::Visible, -1},
    {"skyPaintBox", Kind::PaintBox, "skyPanel", {0, 0, 500, 700}, "", State::Visible, -1},
    {"runPanel", Kind::Panel, "window", {512, 8, 265, 241}, "", State::Visible, 2},
    {"speedLabel",
     Kind::Label,
     "runPanel",
     {16, 192, 0, 0},
     "Simulationsgeschwindigkeit",
     State::Visible,
     -1},
    {"resumeButton", Kind::Button, "runPanel", {138, 80, 75, 25}, "Weiter", State::Hidden, 5},
    {"endButton", Kind::Button, "runPanel", {138, 112, 75, 25}, "Ende", State::Visible, 7},
    {"infoButton", Kind::Button, "runPanel", {52, 112, 75, 25}, "Info", State::Visible, 6},
    {"pauseButton", Kind::Button, "runPanel", {138, 80, 75, 25}, "Pause", State::Visible, 4},
    {"newButton", Kind::Button, "runPanel", {52, 80, 75, 25}, "Neu", State::Visible, 3},
    {"manyRevolutionsButton",
     Kind::Button,
     "runPanel",
     {136, 16, 113, 25},
     "viele Umläufe",
     State::Visible,
     1},
    {"oneRevolutionButton",
     Kind::Button,
     "runPanel",
     {16, 16, 113, 25},
     "ein Umlauf",
     State::Visible,
     0},
    {"speedBar", Kind::ScrollBar, "runPanel", {16, 213, 233, 12}, "", State::Visible, 10},
    {"invertButton",
     Kind::Button,
     "runPanel",
     {52, 48, 161, 25},
     "Farbe invertieren",
     State::Visible,
     2},
    {"chartShownButton",
     Kind::Radio,
     "runPanel",
     {16, 160, 113, 17},
     "RV-Kurve",
     State::Unchecked,
     8},
    {"chartHiddenButton",
     Kind::Radio,
     "runPanel",
     {112, 160, 137, 17},
     "keine RV-Kurve",
     State::Checked,
     9},
    {"datePanel", Kind::Panel, "window", {784, 10, 228, 239}, "", State::Visible, 3},
    {"dayLabel", Kind::Label, "datePanel", {24, 40, 0, 0}, "Tag", State::Visible, -1},
    {"monthLabel", Kind::Label, "datePanel", {80, 40, 0, 0}, "Monat", State::Visible, -1},
    {"yearLabel", Kind::Label, "datePanel", {136, 40, 0, 0}, "Jahr", State::Visible, -1},
    {"dateLabel", Kind::Label, "datePanel", {24, 8, 0, 0}, "Datum:", State::Visible, -1},
    {"dayField", Kind::Edit, "datePanel", {24, 57, 41, 22}, "", State::Visible, -1},
    {"monthField", Kind::Edit, "datePanel", {80, 57, 41, 22}, "", State::Visible, -1},
    {"yearField", Kind::Edit, "datePanel", {136, 57, 57, 22}, "", State::Visible, -1},
    {"stopAtTodayBox",
     Kind::CheckBox,
     "datePanel",
     {24, 118, 161, 35},
     "bei heutigem Datum anhalten",
     State::Unchecked,
     0},
    {"dateStopResumeButton",
     Kind::Button,
     "datePanel",
     {24, 153, 161, 22},
     "Weiter",
     State::Disabled,
     1},
    {"todayCalendar", Kind::Calendar, "window", {536, 720, 320, 120}, "", State::Hidden, 7},
    {"chartPanel", Kind::Panel, "window", {512, 368, 500, 340}, "", State::Hidden, 6},
    {"chartPicture", Kind::Image, "chartPanel", {0, 33, 500, 306}, "", State::Visible, -1},
    {"chartPaintBox", Kind::PaintBox, "chartPanel", {0, 33, 500, 306}, "", State::Visible, -1},
    {"chartLabel",
     Kind::Label,
     "chartPanel",
     {176, 8, 0, 0},
     "Radialgeschwindigkeit",
     State::Visible,
     -1},
    {"orbitViewPanel", Kind::Panel, "window", {512, 256, 265, 105}, "", State::Visible, 4},
    {"orbitViewLabel",
     Kind::Label,
     "orbitViewPanel",
     {92, 8, 0, 0},
     "Bahnkurve",
     State::Visible,
     -1},
    {"orbitHiddenButton",
     Kind::Radio,
     "orbitViewPanel",
     {16, 32, 153, 17},
     "unsichtbar",
     State::Checked,
     0},
    {"orbitShownButton",
     Kind::Radio,
     "orbitViewPanel",
     {16, 56, 145, 17},
     "sichtbar",
     State::Unchecked,
     1},
    {"orbitWithCoordinatesButton",
     Kind::Radio,
     "orbitViewPanel",
     {16, 80, 241, 17},
     "sichtbar mit Koordinatensystem",
     State::Unchecked,
     2},
    {"precessionPanel", Kind::Panel, "window", {784, 256, 228, 105}, "", State::Visible, 5},
    {"precessionLabel",
     Kind::Label,
     "precessionPanel",
     {16, 8, 0, 0},
     "Schwarzschild-Präzession",
     State::Visible,
     -1},
    {"precessionOnButton",
     Kind::Radio,
     "precessionPanel",
     {16, 40, 49, 17},
     "ein",
     State::Unchecked,
     0},
    {"precessionOffButton",
     Kind::Radio,
     "precessionPanel",
     {16, 64, 49, 17},
     "aus",
     State::Checked,
     1},
    {"titlePanel", Kind::Panel, "window", {8, 8, 1009, 705}, "", State::Visible, 0},
    {"titlePicture", Kind::Image, "titlePanel", {10, 24, 988, 590}, "", State::Visible, -1},
    {"creditLabel",
     Kind::Label,
     "titlePanel",
     {840, 680, 0, 0},
     "Orvani-Projekt 2020",
     State::Visible,
     -1},
    {"simulationButton",
     Kind::Button,
     "titlePanel",
     {432, 644, 137, 33},
     "Simulation",
     State::Visible,
     0},
};

std::map<std::string, QWidget*> ControlsByName(SimulationWindow& form) {
    return {
        {"window", &form},
        {"orbitSkyPicture", form.orbitSkyPicture},
        {"coordinateSkyPicture", form.coordinateSkyPicture},
        {"backdrop", form.backdrop},
        {"skyPanel", form.skyPanel},
        {"plainSkyPicture", form.plainSkyPicture},
        {"skyPaintBox", form.skyPaintBox},
        {"runPanel", form.runPanel},
        {"speedLabel", form.speedLabel},
        {"resumeButton", form.resumeButton},
        {"endButton", form.endButton},
        {"infoButton", form.infoButton},
        {"pauseButton", form.pauseButton},
        {"newButton", form.newButton},
        {"manyRevolutionsButton", form.manyRevolutionsButton},
        {"oneRevolutionButton", form.oneRevolutionButton},
        {"speedBar", form.speedBar},
        {"invertButton", form.invertButton},
        {"chartShownButton", form.chartShownButton},
        {"chartHiddenButton", form.chartHiddenButton},
        {"datePanel", form.datePanel},
        {"dayLabel", form.dayLabel},
        {"monthLabel", form.monthLabel},
        {"yearLabel", form.yearLabel},
        {"dateLabel", form.dateLabel},
        {"dayField", form.dayField},
        {"monthField", form.monthField},
        {"yearField", form.yearField},
        {"stopAtTodayBox", form.stopAtTodayBox},
        {"dateStopResumeButton", form.dateStopResumeButton},
        {"todayCalendar", form.todayCalendar},
        {"chartPanel", form.chartPanel},
        {"chartPicture", form.chartPicture},
        {"chartPaintBox", form.chartPaintBox},
        {"chartLabel", form.chartLabel},
        {"orbitViewPanel", form.orbitViewPanel},
        {"orbitViewLabel", form.orbitViewLabel},
        {"orbitHiddenButton", form.orbitHiddenButton},
        {"orbitShownButton", form.orbitShownButton},
        {"orbitWithCoordinatesButton", form.orbitWithCoordinatesButton},
        {"precessionPanel", form.precessionPanel},
        {"precessionLabel", form.precessionLabel},
        {"precessionOnButton", form.precessionOnButton},
        {"precessionOffButton", form.precessionOffButton},
        {"titlePanel", form.titlePanel},
        {"titlePicture", form.titlePicture},
        {"creditLabel", form.creditLabel},
        {"simulationButton", form.simulationButton},
    };
}

QString CaptionOf(QWidget* control) {
    if (auto* button = dynamic_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* label = dynamic_cast<Label*>(control))
        return label->Text();
    if (auto* edit = dynamic_cast<Edit*>(control))
        return edit->Text();
    return {};
}

std::optional<bool> CheckedOf(QWidget* control) {
    if (auto* radio = dynamic_cast<RadioButton*>(control))
        return radio->Checked();
    if (auto* box = dynamic_cast<CheckBox*>(control))
        return box->Checked();
    return std::nullopt;
}

// A fresh window per case, as created by the program; not yet shown.
class ControlTreeTest : public testing::Test {
  protected:
    ControlTreeTest() { UseProgramTheme(); }

    SimulationWindow form_;
    std::map<std::string, QWidget*> controls_ = ControlsByName(form_);
};

TEST_F(ControlTreeTest, EveryControlIsAsDesigned) {
    ASSERT_EQ(controls_.size(), ControlTree.size() + 1) << "a control without a row";
    for (const Designed& row : ControlTree) {
        SCOPED_TRACE(row.name);
        QWidget* control = controls_.at(row.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(KindOf(control), row.kind);
        EXPECT_EQ(control->parentWidget(), controls_.at(row.parent));
        if (row.kind == Kind::Label)
            EXPECT_EQ(control->pos(), row.geometry.topLeft());
        else
            EXPECT_EQ(control->geometry(), row.geometry);
        EXPECT_EQ(CaptionOf(control), QString::fromUtf8(row.caption));
        EXPECT_EQ(!control->isHidden(), row.state != State::Hidden);
        EXPECT_EQ(control->isEnabled(), row.state != State::Disabled);
        const std::optional<bool> checked = CheckedOf(control);
        if (row.state == State::Checked || row.state == State::Unchecked)
            EXPECT_EQ(checked, row.state == State::Checked);
        else
            EXPECT_FALSE(checked.has_value());
        EXPECT_EQ(Windowed(row.kind) && row.kind != Kind::Edit, row.tab >= 0);
    }
}

// The controls in the window's tab chain, in the order Tab visits them (hidden or
// disabled ones included, as the chain holds them; every radio button, as the tab stop
// of its group moves with its checked button).
std::vector<QWidget*> TabChain(SimulationWindow& form,
                               const std::map<std::string, QWidget*>& controls) {
    std::vector<QWidget*> chain;
    for (QWidget* next = form.nextInFocusChain(); next != &form; next = next->nextInFocusChain()) {
        for (const auto& [name, control] : controls)
            if (control == next &&
                (next->focusPolicy() & Qt::TabFocus || dynamic_cast<RadioButton*>(next)))
                chain.push_back(next);
    }
    return chain;
}

TEST_F(ControlTreeTest, TabOrderFollowsEachParentsDesignedOrder) {
    std::vector<QWidget*> chain = TabChain(form_, controls_);
    // Within a parent: its windowed children in their tab order. Across the window: the
    // panels' controls in the window's tab order of the panels.
    std::map<std::string, std::map<int, QWidget*>> designedByParent;
    for (const Designed& row : ControlTree)
        if (row.tab >= 0)
            designedByParent[row.parent][row.tab] = controls_.at(row.name);
    std::vector<QWidget*> expected;
    for (const auto& [tab, topLevel] : designedByParent["window"]) {
        const auto inside =
            std::find_if(controls_.begin(), controls_.end(),
                         [&](const auto& entry) { return entry.second == topLevel; });
        const auto& children = designedByParent[inside->first];
        if (children.empty() && topLevel->focusPolicy() & Qt::TabFocus)
            expected.push_back(topLevel);
        for (const auto& [childTab, child] : children)
            expected.push_back(child);
    }
    // Tab goes round: the chain is compared from the first control of the design on.
    const auto first = std::find(chain.begin(), chain.end(), expected.front());
    ASSERT_NE(first, chain.end());
    std::rotate(chain.begin(), first, chain.end());
    EXPECT_EQ(chain, expected);
}

TEST_F(ControlTreeTest, LaterControlsLieAboveEarlierOnesAndWindowedAboveTheRest) {
    std::map<QWidget*, std::vector<QWidget*>> expectedByParent;
    for (bool windowed : {false, true})
        for (const Designed& row : ControlTree)
            if (Windowed(row.kind) == windowed)
                expectedByParent[controls_.at(row.parent)].push_back(controls_.at(row.name));
    for (const auto& [parent, expected] : expectedByParent) {
        std::vector<QWidget*> bottomToTop;
        for (QObject* child : parent->children())
            if (auto* widget = qobject_cast<QWidget*>(child);
                widget && std::find(expected.begin(), expected.end(), widget) != expected.end())
                bottomToTop.push_back(widget);
        const auto named = std::find_if(controls_.begin(), controls_.end(),
                                        [&](const auto& entry) { return entry.second == parent; });
        EXPECT_EQ(bottomToTop, expected) << "children of " << named->first;
    }
}

struct TopmostCase {
    const char* what;
    QPoint onWindow;
    bool titlePanelShown;
    const char* topmost;
};

TEST_F(ControlTreeTest, WhatIsSeenWhereTheControlsOverlap) {
    const std::vector<TopmostCase> cases = {
        {"title panel covers the sky view", {300, 400}, true, "titlePicture"},
        {"title panel covers the run panel", {600, 20}, true, "titlePanel"},
        {"title panel's button", {500, 660}, true, "simulationButton"},
        {"paint box over the sky picture", {300, 400}, false, "skyPaintBox"},
        {"Pause over the hidden Weiter", {512 + 150, 8 + 90}, false, "pauseButton"},
        {"keine RV-Kurve over the end of RV-Kurve",
         {512 + 120, 8 + 168},
         false,
         "chartHiddenButton"},
        {"backdrop between the panels", {509, 300}, false, "backdrop"},
        {"backdrop below the panels", {300, 716}, false, "backdrop"},
    };
    for (const TopmostCase& c : cases) {
        SCOPED_TRACE(c.what);
        form_.titlePanel->SetVisible(c.titlePanelShown);
        EXPECT_EQ(form_.childAt(c.onWindow), controls_.at(c.topmost));
    }
}

} // namespace
