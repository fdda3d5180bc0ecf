// The main window's control tree as designed: one table of every control with its kind,
// parent, place, caption, initial state and tab position, and the stacking of the
// controls that overlap.

#include "window/Unit1.h"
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

// Windowed controls take part in the tab order and lie above the non-windowed ones.
bool Windowed(Kind kind) {
    return kind != Kind::Image && kind != Kind::Shape && kind != Kind::PaintBox &&
           kind != Kind::Label;
}

enum class State { Visible, Hidden, Checked, Unchecked, Disabled };

struct Designed {
    const char* name;
    Kind kind;
    const char* parent; // "Form1" for the window itself
    QRect geometry;     // labels: position only, they fit their text
    const char* caption;
    State state;
    int tab; // position in the parent's tab order; -1 for none
};

const QRect ClientArea(0, 0, 983, 938);

// In creation order within each parent, which is the stacking order from the bottom.
const std::vector<Designed> ControlTree = {
    {"Image2", Kind::Image, "Form1", {8, 724, 500, 700}, "", State::Hidden, -1},
    {"Image3", Kind::Image, "Form1", {8, 724, 500, 700}, "", State::Hidden, -1},
    {"Shape1", Kind::Shape, "Form1", ClientArea, "", State::Visible, -1},
    {"Panel1", Kind::Panel, "Form1", {8, 8, 500, 700}, "", State::Visible, 0},
    {"Image1", Kind::Image, "Panel1", {0, 0, 500, 700}, "", State::Visible, -1},
    {"PaintBox1", Kind::PaintBox, "Panel1", {0, 0, 500, 700}, "", State::Visible, -1},
    {"Panel3", Kind::Panel, "Form1", {512, 8, 265, 241}, "", State::Visible, 1},
    {"Label3",
     Kind::Label,
     "Panel3",
     {16, 192, 0, 0},
     "Simulationsgeschwindigkeit",
     State::Visible,
     -1},
    {"Button6", Kind::Button, "Panel3", {138, 80, 75, 25}, "Weiter", State::Hidden, 3},
    {"Button3", Kind::Button, "Panel3", {138, 112, 75, 25}, "Ende", State::Visible, 0},
    {"Button2", Kind::Button, "Panel3", {52, 112, 75, 25}, "Info", State::Visible, 1},
    {"Button4", Kind::Button, "Panel3", {138, 80, 75, 25}, "Pause", State::Visible, 2},
    {"Button5", Kind::Button, "Panel3", {52, 80, 75, 25}, "Neu", State::Visible, 4},
    {"Button1", Kind::Button, "Panel3", {136, 16, 113, 25}, "viele Umläufe", State::Visible, 5},
    {"Button7", Kind::Button, "Panel3", {16, 16, 113, 25}, "ein Umlauf", State::Visible, 6},
    {"ScrollBar1", Kind::ScrollBar, "Panel3", {16, 213, 233, 12}, "", State::Visible, 7},
    {"Button10", Kind::Button, "Panel3", {52, 48, 161, 25}, "Farbe invertieren", State::Visible, 8},
    {"RadioButton6", Kind::Radio, "Panel3", {16, 160, 113, 17}, "RV-Kurve", State::Unchecked, 9},
    {"RadioButton7",
     Kind::Radio,
     "Panel3",
     {112, 160, 137, 17},
     "keine RV-Kurve",
     State::Checked,
     10},
    {"Panel5", Kind::Panel, "Form1", {784, 10, 228, 239}, "", State::Visible, 2},
    {"Label4", Kind::Label, "Panel5", {24, 40, 0, 0}, "Tag", State::Visible, -1},
    {"Label5", Kind::Label, "Panel5", {80, 40, 0, 0}, "Monat", State::Visible, -1},
    {"Label6", Kind::Label, "Panel5", {136, 40, 0, 0}, "Jahr", State::Visible, -1},
    {"Label7", Kind::Label, "Panel5", {24, 8, 0, 0}, "Datum:", State::Visible, -1},
    {"Edit2", Kind::Edit, "Panel5", {24, 57, 41, 22}, "", State::Visible, 0},
    {"Edit3", Kind::Edit, "Panel5", {80, 57, 41, 22}, "", State::Visible, 1},
    {"Edit4", Kind::Edit, "Panel5", {136, 57, 57, 22}, "", State::Visible, 2},
    {"CheckBox1",
     Kind::CheckBox,
     "Panel5",
     {24, 118, 161, 35},
     "bei heutigem Datum anhalten",
     State::Unchecked,
     3},
    {"Button9", Kind::Button, "Panel5", {24, 153, 161, 22}, "Weiter", State::Disabled, 4},
    {"Calendar1", Kind::Calendar, "Form1", {536, 720, 320, 120}, "", State::Hidden, 4},
    {"Panel8", Kind::Panel, "Form1", {512, 368, 500, 340}, "", State::Hidden, 5},
    {"Image6", Kind::Image, "Panel8", {0, 33, 500, 306}, "", State::Visible, -1},
    {"PaintBox2", Kind::PaintBox, "Panel8", {0, 33, 500, 306}, "", State::Visible, -1},
    {"Label9", Kind::Label, "Panel8", {176, 8, 0, 0}, "Radialgeschwindigkeit", State::Visible, -1},
    {"Panel6", Kind::Panel, "Form1", {512, 256, 265, 105}, "", State::Visible, 6},
    {"Label2", Kind::Label, "Panel6", {92, 8, 0, 0}, "Bahnkurve", State::Visible, -1},
    {"RadioButton1", Kind::Radio, "Panel6", {16, 32, 153, 17}, "unsichtbar", State::Checked, 0},
    {"RadioButton2", Kind::Radio, "Panel6", {16, 56, 145, 17}, "sichtbar", State::Unchecked, 1},
    {"RadioButton5",
     Kind::Radio,
     "Panel6",
     {16, 80, 241, 17},
     "sichtbar mit Koordinatensystem",
     State::Unchecked,
     2},
    {"Panel2", Kind::Panel, "Form1", {784, 256, 228, 105}, "", State::Visible, 7},
    {"Label1",
     Kind::Label,
     "Panel2",
     {16, 8, 0, 0},
     "Schwarzschild-Präzession",
     State::Visible,
     -1},
    {"RadioButton3", Kind::Radio, "Panel2", {16, 40, 49, 17}, "ein", State::Unchecked, 0},
    {"RadioButton4", Kind::Radio, "Panel2", {16, 64, 49, 17}, "aus", State::Checked, 1},
    {"Panel7", Kind::Panel, "Form1", {8, 8, 1009, 705}, "", State::Visible, 3},
    {"Image4", Kind::Image, "Panel7", {10, 24, 988, 590}, "", State::Visible, -1},
    {"Label8", Kind::Label, "Panel7", {840, 680, 0, 0}, "Orvani-Projekt 2020", State::Visible, -1},
    {"Button8", Kind::Button, "Panel7", {432, 644, 137, 33}, "Simulation", State::Visible, 0},
};

std::map<std::string, QWidget*> ControlsByName(TForm1& form) {
    return {
        {"Form1", &form},
        {"Image2", form.Image2},
        {"Image3", form.Image3},
        {"Shape1", form.Shape1},
        {"Panel1", form.Panel1},
        {"Image1", form.Image1},
        {"PaintBox1", form.PaintBox1},
        {"Panel3", form.Panel3},
        {"Label3", form.Label3},
        {"Button6", form.Button6},
        {"Button3", form.Button3},
        {"Button2", form.Button2},
        {"Button4", form.Button4},
        {"Button5", form.Button5},
        {"Button1", form.Button1},
        {"Button7", form.Button7},
        {"ScrollBar1", form.ScrollBar1},
        {"Button10", form.Button10},
        {"RadioButton6", form.RadioButton6},
        {"RadioButton7", form.RadioButton7},
        {"Panel5", form.Panel5},
        {"Label4", form.Label4},
        {"Label5", form.Label5},
        {"Label6", form.Label6},
        {"Label7", form.Label7},
        {"Edit2", form.Edit2},
        {"Edit3", form.Edit3},
        {"Edit4", form.Edit4},
        {"CheckBox1", form.CheckBox1},
        {"Button9", form.Button9},
        {"Calendar1", form.Calendar1},
        {"Panel8", form.Panel8},
        {"Image6", form.Image6},
        {"PaintBox2", form.PaintBox2},
        {"Label9", form.Label9},
        {"Panel6", form.Panel6},
        {"Label2", form.Label2},
        {"RadioButton1", form.RadioButton1},
        {"RadioButton2", form.RadioButton2},
        {"RadioButton5", form.RadioButton5},
        {"Panel2", form.Panel2},
        {"Label1", form.Label1},
        {"RadioButton3", form.RadioButton3},
        {"RadioButton4", form.RadioButton4},
        {"Panel7", form.Panel7},
        {"Image4", form.Image4},
        {"Label8", form.Label8},
        {"Button8", form.Button8},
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

    TForm1 form_;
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
        EXPECT_EQ(Windowed(row.kind), row.tab >= 0);
    }
}

// The controls in the window's tab chain, in the order Tab visits them (hidden or
// disabled ones included, as the chain holds them; every radio button, as the tab stop
// of its group moves with its checked button).
std::vector<QWidget*> TabChain(TForm1& form, const std::map<std::string, QWidget*>& controls) {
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
    const std::vector<QWidget*> chain = TabChain(form_, controls_);
    // Within a parent: its windowed children in their tab order. Across the window: the
    // panels' controls in the window's tab order of the panels.
    std::map<std::string, std::map<int, QWidget*>> designedByParent;
    for (const Designed& row : ControlTree)
        if (row.tab >= 0)
            designedByParent[row.parent][row.tab] = controls_.at(row.name);
    std::vector<QWidget*> expected;
    for (const auto& [tab, topLevel] : designedByParent["Form1"]) {
        const auto inside =
            std::find_if(controls_.begin(), controls_.end(),
                         [&](const auto& entry) { return entry.second == topLevel; });
        const auto& children = designedByParent[inside->first];
        if (children.empty() && topLevel->focusPolicy() & Qt::TabFocus)
            expected.push_back(topLevel);
        for (const auto& [childTab, child] : children)
            expected.push_back(child);
    }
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
        {"title panel covers the sky view", {300, 400}, true, "Image4"},
        {"title panel covers the run panel", {600, 20}, true, "Panel7"},
        {"title panel's button", {500, 660}, true, "Button8"},
        {"paint box over the sky picture", {300, 400}, false, "PaintBox1"},
        {"Pause over the hidden Weiter", {512 + 150, 8 + 90}, false, "Button4"},
        {"keine RV-Kurve over the end of RV-Kurve", {512 + 120, 8 + 168}, false, "RadioButton7"},
        {"backdrop between the panels", {509, 300}, false, "Shape1"},
        {"backdrop below the panels", {300, 716}, false, "Shape1"},
    };
    for (const TopmostCase& c : cases) {
        SCOPED_TRACE(c.what);
        form_.Panel7->SetVisible(c.titlePanelShown);
        EXPECT_EQ(form_.childAt(c.onWindow), controls_.at(c.topmost));
    }
}

} // namespace
