// The main window's control tree as designed: one table of every control with its kind,
// parent, place, caption, initial state and tab position, and the stacking of the
// controls that overlap.

#include "control.h"
#include "platform/bevelled_panel.h"
#include "platform/read_only_field.h"
#include "program_theme.h"
#include "window/layout_places.h"
#include "window/lesson_image_view.h"
#include "window/simulation_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Kind { Image, Panel, View, Label, Button, Radio, CheckBox, Edit, ScrollBar, Frame };

// The order of the tests matters, as a picture and a text are both QLabels. The callers make sure
// that the control is not null, since a null pointer would fail every cast and come out as Frame.
Kind KindOf(QWidget* control) {
    // Only a label that holds a pixmap is an Image. Tested after the plain label below,
    // titlePicture would be taken for a Label.
    if (dynamic_cast<QLabel*>(control) && !static_cast<QLabel*>(control)->pixmap().isNull())
        return Kind::Image;
    if (dynamic_cast<BevelledPanel*>(control))
        return Kind::Panel;
    if (dynamic_cast<LessonImageView*>(control))
        return Kind::View;
    if (dynamic_cast<QLabel*>(control))
        return Kind::Label;
    if (dynamic_cast<QPushButton*>(control))
        return Kind::Button;
    if (dynamic_cast<QRadioButton*>(control))
        return Kind::Radio;
    if (dynamic_cast<QCheckBox*>(control))
        return Kind::CheckBox;
    if (dynamic_cast<ReadOnlyField*>(control))
        return Kind::Edit;
    if (dynamic_cast<QScrollBar*>(control))
        return Kind::ScrollBar;
    // What no test above recognises counts as a Frame, which is how the backdrop gets its kind.
    return Kind::Frame;
}

// Windowed controls lie above the non-windowed ones and take part in the tab order,
// all but the read-only date fields.
bool Windowed(Kind kind) {
    return kind != Kind::Image && kind != Kind::Frame && kind != Kind::View && kind != Kind::Label;
}

// A row has one state, and each state also says something about the rest: Checked and Unchecked
// rows are shown, Hidden and Disabled rows must not be checkable, and every state but Disabled
// leaves the control itself enabled.
enum class State { Visible, Hidden, Checked, Unchecked, Disabled };

struct Designed {
    const char* name;
    Kind kind;
    const char* parent;  // "window" for the window itself
    QRect geometry;      // labels that fit their text: position only (At)
    // An empty caption is a claim that the control shows no text, while nullptr leaves the caption
    // unchecked.
    const char* caption; // none where it is measured (the speed figure)
    State state;
    // Counted separately within each parent. Hidden and disabled controls keep their number, as
    // resumeButton does with 5.
    int tab; // position in the parent's tab order; -1 for none
};

const QRect ClientArea(0, 0, 1021, 938);

// A label's place: its position, with the size left to its text.
QRect At(QPoint position) {
    // The zero size makes isEmpty() true, and by that EveryControlIsAsDesigned knows to compare
    // the position alone.
    return QRect(position, QSize(0, 0));
}

// In creation order within each parent, which is the reading order of the table of
// controls and the stacking order from the bottom (the title panel, made first, is
// raised above the rest).
const std::vector<Designed> ControlTree = {
    {"backdrop", Kind::Frame, "window", ClientArea, "", State::Visible, -1},
    {"skyPanel", Kind::Panel, "window", places::SkyPanel, "", State::Visible, 1},
    {"skyView", Kind::View, "skyPanel", places::SkyView, "", State::Visible, -1},
    {"runPanel", Kind::Panel, "window", places::RunPanel, "", State::Visible, 2},
    {"oneRevolutionButton", Kind::Button, "runPanel", places::OneRevolutionButton, "ein Umlauf",
     State::Visible, 0},
    {"manyRevolutionsButton", Kind::Button, "runPanel", places::ManyRevolutionsButton,
     "viele Umläufe", State::Visible, 1},
    {"invertButton", Kind::Button, "runPanel", places::InvertButton, "Farbe invertieren",
     State::Visible, 2},
    {"newButton", Kind::Button, "runPanel", places::NewButton, "Neu", State::Visible, 3},
    {"pauseButton", Kind::Button, "runPanel", places::PauseOrResumeButton, "Pause", State::Visible,
     4},
    {"resumeButton", Kind::Button, "runPanel", places::PauseOrResumeButton, "Weiter", State::Hidden,
     5},
    {"infoButton", Kind::Button, "runPanel", places::InfoButton, "Info", State::Visible, 6},
    {"endButton", Kind::Button, "runPanel", places::EndButton, "Ende", State::Visible, 7},
    {"chartShownButton", Kind::Radio, "runPanel", places::ChartShownButton, "RV-Kurve",
     State::Unchecked, 8},
    {"chartHiddenButton", Kind::Radio, "runPanel", places::ChartHiddenButton, "keine RV-Kurve",
     State::Checked, 9},
    {"speedLabel", Kind::Label, "runPanel", At(places::SpeedLabel), "Simulationsgeschwindigkeit",
     State::Visible, -1},
    {"speedBar", Kind::ScrollBar, "runPanel", places::SpeedBar, "", State::Visible, 10},
    {"speedFigure", Kind::Label, "runPanel", places::SpeedFigure, nullptr, State::Visible, -1},
    {"datePanel", Kind::Panel, "window", places::DatePanel, "", State::Visible, 3},
    {"dateLabel", Kind::Label, "datePanel", At(places::DateLabel), "Datum:", State::Visible, -1},
    {"dayLabel", Kind::Label, "datePanel", At(places::DayLabel), "Tag", State::Visible, -1},
    {"monthLabel", Kind::Label, "datePanel", At(places::MonthLabel), "Monat", State::Visible, -1},
    {"yearLabel", Kind::Label, "datePanel", At(places::YearLabel), "Jahr", State::Visible, -1},
    {"dayField", Kind::Edit, "datePanel", places::DayField, "", State::Visible, -1},
    {"monthField", Kind::Edit, "datePanel", places::MonthField, "", State::Visible, -1},
    {"yearField", Kind::Edit, "datePanel", places::YearField, "", State::Visible, -1},
    {"stopAtTodayBox", Kind::CheckBox, "datePanel", places::StopAtTodayBox,
     "bei heutigem Datum anhalten", State::Unchecked, 0},
    {"dateStopResumeButton", Kind::Button, "datePanel", places::DateStopResumeButton, "Weiter",
     State::Disabled, 1},
    {"measurementsBox", Kind::CheckBox, "datePanel", places::MeasurementsBox, "Messdaten",
     State::Unchecked, 2},
    {"orbitViewPanel", Kind::Panel, "window", places::OrbitViewPanel, "", State::Visible, 4},
    {"orbitViewLabel", Kind::Label, "orbitViewPanel", At(places::OrbitViewLabel), "Bahnkurve",
     State::Visible, -1},
    {"orbitHiddenButton", Kind::Radio, "orbitViewPanel", places::OrbitHiddenButton, "unsichtbar",
     State::Checked, 0},
    {"orbitShownButton", Kind::Radio, "orbitViewPanel", places::OrbitShownButton, "sichtbar",
     State::Unchecked, 1},
    {"orbitWithCoordinatesButton", Kind::Radio, "orbitViewPanel",
     places::OrbitWithCoordinatesButton, "sichtbar mit Koordinatensystem", State::Unchecked, 2},
    {"precessionPanel", Kind::Panel, "window", places::PrecessionPanel, "", State::Visible, 5},
    {"precessionLabel", Kind::Label, "precessionPanel", At(places::PrecessionLabel),
     "Schwarzschild-Präzession", State::Visible, -1},
    {"precessionOnButton", Kind::Radio, "precessionPanel", places::PrecessionOnButton, "ein",
     State::Unchecked, 0},
    {"precessionOffButton", Kind::Radio, "precessionPanel", places::PrecessionOffButton, "aus",
     State::Checked, 1},
    {"chartPanel", Kind::Panel, "window", places::ChartPanel, "", State::Hidden, 6},
    {"chartLabel", Kind::Label, "chartPanel", At(places::ChartLabel), "Radialgeschwindigkeit",
     State::Visible, -1},
    {"chartView", Kind::View, "chartPanel", places::ChartView, "", State::Visible, -1},
    {"germanButton", Kind::Radio, "window", places::GermanButton, "Deutsch", State::Checked, 7},
    {"englishButton", Kind::Radio, "window", places::EnglishButton, "English", State::Unchecked, 8},
    {"titlePanel", Kind::Panel, "window", places::TitlePanel, "", State::Visible, 0},
    {"titlePicture", Kind::Image, "titlePanel", places::TitlePicture, "", State::Visible, -1},
    {"creditLabel", Kind::Label, "titlePanel", At(places::CreditLabel), "Orvani-Projekt 2020",
     State::Visible, -1},
    {"simulationButton", Kind::Button, "titlePanel", places::SimulationButton, "Simulation",
     State::Visible, 0},
};

// Every control of the table, found by its object name.
std::map<std::string, QWidget*> ControlsByName(SimulationWindow& form) {
    // The window is entered under the name that the parent column uses, so parents and controls
    // are looked up in the same way.
    std::map<std::string, QWidget*> controls = {{"window", &form}};
    for (const Designed& control : ControlTree)
        controls[control.name] = form.findChild<QWidget*>(QString::fromLatin1(control.name));
    // A name the window does not know still has its entry, with a null pointer from findChild, and
    // two rows of the same name share one entry.
    return controls;
}

// QAbstractButton covers push buttons, radio buttons and check boxes at once. Panels, views and
// the scroll bar give a null string, which QString treats as equal to the empty caption in their
// rows.
QString CaptionOf(QWidget* control) {
    if (auto* button = dynamic_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* label = dynamic_cast<QLabel*>(control))
        return label->text();
    if (auto* edit = dynamic_cast<ReadOnlyField*>(control))
        return edit->Text();
    return {};
}

// No value means that the control cannot be checked at all, which is kept apart from one that is
// merely unchecked. Ordinary push buttons are QAbstractButtons too, hence the question whether
// they are checkable.
std::optional<bool> CheckedOf(QWidget* control) {
    if (auto* choice = dynamic_cast<QAbstractButton*>(control); choice && choice->isCheckable())
        return choice->isChecked();
    return std::nullopt;
}

// A fresh window per case, as created by the program; not yet shown.
class ControlTreeTest : public testing::Test {
  protected:
    ControlTreeTest() { UseProgramTheme(); }

    SimulationWindow window_;
    // Must be declared after window_, because members are initialised in order of declaration and
    // this one searches the finished window. The pointers do not own the controls; they end with
    // the window.
    std::map<std::string, QWidget*> controls_ = ControlsByName(window_);
};

TEST_F(ControlTreeTest, EveryControlIsAsDesigned) {
    // The extra one is the window's own entry. The sum comes out only if all row names differ,
    // since equal names would share one entry of the map.
    ASSERT_EQ(controls_.size(), ControlTree.size() + 1) << "a control without a row";
    for (const Designed& row : ControlTree) {
        SCOPED_TRACE(row.name);
        QWidget* control = controls_.at(row.name);
        // Ends the test at the first missing control, as the checks below dereference the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(KindOf(control), row.kind);
        EXPECT_EQ(control->parentWidget(), controls_.at(row.parent));
        // Labels placed with At take their size from their text and thus from the font, so only
        // their corner is fixed. A label with a rectangle of its own, such as speedFigure, is
        // compared in full.
        if (row.kind == Kind::Label && row.geometry.isEmpty())
            EXPECT_EQ(control->pos(), row.geometry.topLeft());
        else
            EXPECT_EQ(control->geometry(), row.geometry);
        if (row.caption != nullptr) {
            EXPECT_EQ(CaptionOf(control), QString::fromUtf8(row.caption));
        }
        // isHidden() tells whether the control itself was hidden. isVisible() would be false for
        // every control here, because the window has not been shown.
        EXPECT_EQ(!control->isHidden(), row.state != State::Hidden);
        // The panels beneath the title page take no input while it covers them.
        const std::string_view parent = row.parent;
        // True for everything inside a panel other than titlePanel, and for those panels
        // themselves. So pauseButton and runPanel count as beneath, while titlePicture, the
        // backdrop and germanButton do not. The string_view makes the comparison one of text, not
        // of pointers.
        const bool beneathTheTitlePage =
            (parent != "window" && parent != "titlePanel") ||
            (row.kind == Kind::Panel && row.name != std::string_view("titlePanel"));
        // A disabled panel disables its children as well, so pauseButton is expected to be
        // disabled here although its row says Visible.
        EXPECT_EQ(control->isEnabled(), row.state != State::Disabled && !beneathTheTitlePage);
        const std::optional<bool> checked = CheckedOf(control);
        // Rows in any other state must belong to controls that cannot be checked, so a button that
        // became checkable by mistake is noticed.
        if (row.state == State::Checked || row.state == State::Unchecked)
            EXPECT_EQ(checked, row.state == State::Checked);
        else
            EXPECT_FALSE(checked.has_value());
        // Checks the table against itself: exactly the windowed kinds other than Edit carry a tab
        // position. For dayField both sides are false, as it is windowed but an Edit with -1.
        EXPECT_EQ(Windowed(row.kind) && row.kind != Kind::Edit, row.tab >= 0);
    }
}

// The controls in the window's tab chain, in the order Tab visits them (hidden or
// disabled ones included, as the chain holds them; every radio button, as the tab stop
// of its group moves with its checked button).
std::vector<QWidget*> TabChain(SimulationWindow& form,
                               const std::map<std::string, QWidget*>& controls) {
    std::vector<QWidget*> chain;
    // Qt links all widgets of a window into a ring, so the walk starts behind the window and ends
    // when it comes back to it.
    for (QWidget* next = form.nextInFocusChain(); next != &form; next = next->nextInFocusChain()) {
        // Widgets that are not in the table are passed over, and so are panels that do not accept
        // the Tab key. TabFocus is one bit of the policy, so StrongFocus passes the test too.
        for (const auto& [name, control] : controls)
            if (control == next &&
                (next->focusPolicy() & Qt::TabFocus || dynamic_cast<QRadioButton*>(next)))
                chain.push_back(next);
    }
    return chain;
}

TEST_F(ControlTreeTest, TabOrderFollowsEachParentsDesignedOrder) {
    std::vector<QWidget*> chain = TabChain(window_, controls_);
    // Within a parent: its windowed children in their tab order. Across the window: the
    // panels' controls in the window's tab order of the panels.
    std::map<std::string, std::map<int, QWidget*>> designedByParent;
    // The inner map sorts by tab position, so the order of the rows does not matter: titlePanel is
    // among the last rows but comes first with 0. Two rows with the same parent and position would
    // overwrite each other.
    for (const Designed& row : ControlTree)
        if (row.tab >= 0)
            designedByParent[row.parent][row.tab] = controls_.at(row.name);
    std::vector<QWidget*> expected;
    for (const auto& [tab, topLevel] : designedByParent["window"]) {
        // Finds the name that belongs to the widget, as the children are filed under their
        // parent's name.
        const auto inside =
            std::find_if(controls_.begin(), controls_.end(),
                         [&](const auto& entry) { return entry.second == topLevel; });
        // May add an empty entry for a control without children while the loop runs over another
        // entry; inserting into a std::map leaves its iterators and references valid.
        const auto& children = designedByParent[inside->first];
        // Stands for controls placed directly on the window, such as germanButton. A panel with
        // children is represented by them, and skyPanel, with no child in the tab order, adds
        // nothing unless it takes the Tab key itself.
        if (children.empty() &&
            (topLevel->focusPolicy() & Qt::TabFocus || dynamic_cast<QRadioButton*>(topLevel)))
            expected.push_back(topLevel);
        for (const auto& [childTab, child] : children)
            expected.push_back(child);
    }
    // Tab goes round: the chain is compared from the first control of the design on.
    const auto first = std::find(chain.begin(), chain.end(), expected.front());
    ASSERT_NE(first, chain.end());
    // Turns the ring without changing its order: a chain c, a, b with a as the first control
    // becomes a, b, c.
    std::rotate(chain.begin(), first, chain.end());
    EXPECT_EQ(chain, expected);
}

TEST_F(ControlTreeTest, LaterControlsLieAboveEarlierOnesAndWindowedAboveTheRest) {
    std::map<QWidget*, std::vector<QWidget*>> expectedByParent;
    // Two passes over the table give the order from the bottom: first the controls that are not
    // windowed, then the windowed ones. In runPanel, speedLabel and speedFigure therefore come
    // before oneRevolutionButton, though their rows stand after it.
    for (bool windowed : {false, true})
        for (const Designed& row : ControlTree)
            if (Windowed(row.kind) == windowed)
                expectedByParent[controls_.at(row.parent)].push_back(controls_.at(row.name));
    for (const auto& [parent, expected] : expectedByParent) {
        // Qt keeps the children of a widget in stacking order, the topmost last, and raising one
        // moves it to the end. Children without a row are left out, so they cannot disturb the
        // comparison.
        std::vector<QWidget*> bottomToTop;
        for (QObject* child : parent->children())
            if (auto* widget = qobject_cast<QWidget*>(child);
                widget && std::find(expected.begin(), expected.end(), widget) != expected.end())
                bottomToTop.push_back(widget);
        // Needed only to name the parent in the failure message.
        const auto named = std::find_if(controls_.begin(), controls_.end(),
                                        [&](const auto& entry) { return entry.second == parent; });
        EXPECT_EQ(bottomToTop, expected) << "children of " << named->first;
    }
}

struct TopmostCase {
    const char* what;
    // In the window's coordinates, not the panel's.
    QPoint onWindow;
    bool titlePanelShown;
    const char* topmost;
};

TEST_F(ControlTreeTest, WhatIsSeenWhereTheControlsOverlap) {
    // The sums are the corner of runPanel, (512, 8), plus a point within the panel. Pause and
    // Weiter share one place and Weiter is made later, so it would lie on top if it were not
    // hidden.
    const std::vector<TopmostCase> cases = {
        {"title panel covers the sky view", {300, 400}, true, "titlePicture"},
        {"title panel covers the run panel", {600, 20}, true, "titlePanel"},
        {"title panel's button", {500, 660}, true, "simulationButton"},
        {"the sky view on the sky panel", {300, 400}, false, "skyView"},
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
        // childAt passes over hidden controls, so hiding the title panel uncovers what lies
        // beneath it. It returns the innermost control, hence skyView and not skyPanel, and it
        // finds disabled ones too.
        Control(window_, "titlePanel")->setVisible(c.titlePanelShown);
        EXPECT_EQ(window_.childAt(c.onWindow), controls_.at(c.topmost));
    }
}

} // namespace

namespace {

// The table above reads the layout's own table; these few places are written out
// independently, so a slip in the layout table cannot hide behind the test.
TEST(LayoutSpotCheck, AFewPlacesAsDesigned) {
    UseProgramTheme();
    SimulationWindow window;
    // QRect takes left, top, width and height, relative to the parent. The button checked next, at
    // (16, 16) in this panel, thus starts at (528, 24) in the window.
    EXPECT_EQ(Control(window, "runPanel")->geometry(), QRect(512, 8, 265, 241));
    EXPECT_EQ(Control<QPushButton>(window, "oneRevolutionButton")->geometry(),
              QRect(16, 16, 113, 25));
    EXPECT_EQ(Control<ReadOnlyField>(window, "yearField")->geometry(), QRect(136, 57, 57, 22));
    EXPECT_EQ(Control<LessonImageView>(window, "chartView")->geometry(), QRect(0, 33, 500, 306));
    EXPECT_EQ(Control<QRadioButton>(window, "orbitWithCoordinatesButton")->geometry(),
              QRect(16, 80, 241, 17));
    EXPECT_EQ(Control<QPushButton>(window, "simulationButton")->geometry(),
              QRect(432, 644, 137, 33));
    // Only the position is fixed, as the size of this label follows its text.
    EXPECT_EQ(Control<QLabel>(window, "creditLabel")->pos(), QPoint(840, 680));
}

} // namespace
