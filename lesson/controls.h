#pragma once

// Every control of the lesson, once: its name (the Qt face's object name, the page's
// element id), kind, place in its parent, German caption and screen-reader texts, the
// command it sends, its keys and what it shows at start. Both faces make their controls
// from this table (the Qt window with Qt's widgets, the page from the table its build
// writes), in the table's order, which is the reading and tab order; the lesson says
// what each control shows at every moment (Lesson::StateOf). The English texts are those
// of the translation file. Plain C++, no Qt.

#include "lesson/lesson_command.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string_view>

// How a row's place is given.
enum class PlaceShape {
    Box,    // a rectangle: the control's top-left corner and size
    Spot,   // a label's top-left corner; the label sizes itself to its text
    Extent, // a size alone: an area the window must offer
};

// What a row stands for.
enum class ControlKind {
    Area,      // the window's extents
    Panel,     // a bevelled panel that holds controls
    Button,    // a push button
    Choice,    // a radio button; those of one command and parent form a group
    CheckBox,  // a check box
    Slider,    // the speed bar
    Label,     // a text the user reads
    DateField, // a read-only field of the date
    DateEntry, // a field the user types a date into; the caption is its hint of the form
    Picture,   // an image: the sky, the chart, the title page
};

// Which faces show a row.
enum class Faces {
    Both,
    Desktop, // the window's own areas, and what the page does not show yet
    Page,    // what only the browser shows
};

struct ControlPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A key that presses a control: the desktop's in Qt's portable key text ("Shift+F5",
// "PgDown"), and the page's as it reads a key press, modifiers as "Ctrl+", "Alt+",
// "Shift+" and the browser's name of the key ("PageDown", "N"). A browser keeps Ctrl+N
// and Ctrl+Q for itself, so Alt+N and Alt+Q stand in for them there. Empty where a face
// has no key.
struct ControlKey {
    std::string_view desktop{};
    std::string_view browser{};
};

// What a control shows: whether it is shown and can be used, and its value (1 for a
// checked choice or check box, the speed bar's position, a date field's number).
struct ControlState {
    bool shown = true;
    bool enabled = true;
    std::int32_t value = 0;
    bool operator==(const ControlState&) const = default;
};

// A German text the user reads, which the faces translate. The translation tools find
// each by this mark (lupdate takes it for QT_TR_NOOP; the context is "controls").
constexpr std::string_view UserText(std::string_view german) {
    return german;
}

struct ControlRow {
    std::string_view name{};
    ControlKind kind{};
    // The name of the row whose area holds this one; empty for the window's own.
    std::string_view parent{};
    PlaceShape shape{};
    ControlPlace place{};
    Faces faces = Faces::Both;
    // German texts: the caption, the screen reader's name where the control has no
    // caption or another name, its description, and a tooltip's text besides the keys.
    std::string_view caption{};
    std::string_view accessibleName{};
    std::string_view description{};
    std::string_view tooltip{};
    LessonCommand command = LessonCommand::None;
    // What a choice or a button sends with its command.
    std::int32_t value = 0;
    // A slider's greatest position.
    std::int32_t maximum = 100;
    std::array<ControlKey, 2> keys{};
    // What the keys do, in the keys help, where the caption does not say it.
    std::string_view keyAction{};
    // The keys act only while no revolution runs or waits paused, so that a double
    // press on a presenter remote starts no nested run.
    bool startsARevolution = false;
    ControlState start{};

    // The screen reader's name: the caption unless another is given.
    constexpr std::string_view AccessibleName() const {
        return accessibleName.empty() ? caption : accessibleName;
    }
    constexpr bool HasKeys() const { return !keys[0].desktop.empty() || !keys[0].browser.empty(); }
};

namespace controls {

using enum ControlKind;
using enum PlaceShape;
using enum Faces;
using enum LessonCommand;

inline constexpr ControlState Unchecked{};
inline constexpr ControlState Checked{.value = 1};
inline constexpr ControlState Hidden{.shown = false};
inline constexpr ControlState Disabled{.enabled = false};

// A plain array, which the translation tools read (they take a std::array for a class).
inline constexpr ControlRow Rows[] = {
    // The client area of the restored window, in desktop coordinates: as wide as the
    // panels.
    ControlRow{.name = "restoredWindow",
               .kind = Area,
               .shape = Box,
               .place = {115, 190, 1021, 938},
               .faces = Desktop},
    // Every panel with the backdrop's margin around it: what the restored window shows
    // at least where the screen has room for it.
    ControlRow{.name = "panelsExtent",
               .kind = Area,
               .shape = Extent,
               .place = {0, 0, 1021, 717},
               .faces = Desktop},
    // The lesson: every panel and the strip beneath them (the sky's legend, the
    // language), with the backdrop's margin. Full screen enlarges it to the largest size
    // at which it fits the screen.
    ControlRow{.name = "lessonExtent",
               .kind = Area,
               .shape = Extent,
               .place = {0, 0, 1021, 796},
               .faces = Desktop},

    // The panels take no input while the title page covers them, as it does at start.
    ControlRow{.name = "skyPanel",
               .kind = Panel,
               .shape = Box,
               .place = {8, 8, 500, 700},
               .accessibleName = UserText("Himmel"),
               .start = Disabled},
    ControlRow{.name = "skyView",
               .kind = Picture,
               .parent = "skyPanel",
               .shape = Box,
               .place = {0, 0, 500, 700},
               .accessibleName = UserText("Himmelsansicht"),
               .description =
                   UserText("Himmelsansicht: der Stern auf seiner Bahn um das Schwarze Loch")},

    ControlRow{.name = "runPanel",
               .kind = Panel,
               .shape = Box,
               .place = {512, 8, 265, 241},
               .accessibleName = UserText("Steuerung"),
               .start = Disabled},
    ControlRow{.name = "oneRevolutionButton",
               .kind = Button,
               .parent = "runPanel",
               .shape = Box,
               .place = {16, 16, 113, 25},
               .caption = UserText("ein Umlauf"),
               .command = RunOneRevolution,
               .keys = {{{"F5", "F5"}}},
               .startsARevolution = true},
    ControlRow{.name = "manyRevolutionsButton",
               .kind = Button,
               .parent = "runPanel",
               .shape = Box,
               .place = {136, 16, 113, 25},
               .caption = UserText("viele Umläufe"),
               .command = RunManyRevolutions,
               .keys = {{{"Shift+F5", "Shift+F5"}}},
               .startsARevolution = true},
    ControlRow{.name = "invertButton",
               .kind = Button,
               .parent = "runPanel",
               .shape = Box,
               .place = {52, 48, 161, 25},
               .caption = UserText("Farbe invertieren"),
               .command = InvertColours,
               .keys = {{{"Ctrl+I", "Ctrl+I"}}}},
    ControlRow{.name = "newButton",
               .kind = Button,
               .parent = "runPanel",
               .shape = Box,
               .place = {52, 80, 75, 25},
               .caption = UserText("Neu"),
               .command = Reset,
               .keys = {{{"Ctrl+N", "Alt+N"}}}},
    // "Pause" and "Weiter" take turns in one place.
    ControlRow{.name = "pauseButton",
               .kind = Button,
               .parent = "runPanel",
               .shape = Box,
               .place = {138, 80, 75, 25},
               .caption = UserText("Pause"),
               .command = Pause,
               .keys = {{{"PgDown", "PageDown"}, {"Pause", "Pause"}}}},
    ControlRow{.name = "resumeButton",
               .kind = Button,
               .parent = "runPanel",
               .shape = Box,
               .place = {138, 80, 75, 25},
               .caption = UserText("Weiter"),
               .description = UserText("Setzt die angehaltene Simulation fort"),
               .command = Resume,
               .keys = {{{"PgDown", "PageDown"}, {"Pause", "Pause"}}},
               .start = Hidden},
    ControlRow{.name = "infoButton",
               .kind = Button,
               .parent = "runPanel",
               .shape = Box,
               .place = {52, 112, 75, 25},
               .caption = UserText("Info"),
               .command = ShowInfo,
               .keys = {{{"F1", "F1"}}}},
    ControlRow{.name = "endButton",
               .kind = Button,
               .parent = "runPanel",
               .shape = Box,
               .place = {138, 112, 75, 25},
               .caption = UserText("Ende"),
               .command = End,
               .keys = {{{"Ctrl+Q", "Alt+Q"}}}},
    ControlRow{.name = "chartShownButton",
               .kind = Choice,
               .parent = "runPanel",
               .shape = Box,
               .place = {16, 160, 113, 17},
               .caption = UserText("RV-Kurve"),
               .command = ShowChart,
               .value = 1},
    ControlRow{.name = "chartHiddenButton",
               .kind = Choice,
               .parent = "runPanel",
               .shape = Box,
               .place = {112, 160, 137, 17},
               .caption = UserText("keine RV-Kurve"),
               .command = ShowChart,
               .value = 0,
               .start = Checked},
    ControlRow{.name = "speedLabel",
               .kind = Label,
               .parent = "runPanel",
               .shape = Spot,
               .place = {16, 192},
               .caption = UserText("Simulationsgeschwindigkeit")},
    ControlRow{.name = "speedBar",
               .kind = Slider,
               .parent = "runPanel",
               .shape = Box,
               .place = {16, 213, 233, 12},
               .accessibleName = UserText("Simulationsgeschwindigkeit"),
               .description = UserText("Wie schnell die Simulation läuft: weiter rechts schneller"),
               .tooltip = UserText("Wie schnell die Simulation läuft: weiter rechts schneller"),
               .command = SetSpeed,
               .start = {.value = 95}},
    // The speed bar's position as days a second, beneath the bar and ending with it, in
    // the panel's last line above its bevel; the face measures and writes it.
    ControlRow{.name = "speedFigure",
               .kind = Label,
               .parent = "runPanel",
               .shape = Box,
               .place = {89, 225, 160, 15}},

    ControlRow{.name = "datePanel",
               .kind = Panel,
               .shape = Box,
               .place = {784, 10, 228, 239},
               .accessibleName = UserText("Datum"),
               .start = Disabled},
    ControlRow{.name = "dateLabel",
               .kind = Label,
               .parent = "datePanel",
               .shape = Spot,
               .place = {24, 8},
               .caption = UserText("Datum:")},
    ControlRow{.name = "dayLabel",
               .kind = Label,
               .parent = "datePanel",
               .shape = Spot,
               .place = {24, 40},
               .caption = UserText("Tag")},
    ControlRow{.name = "monthLabel",
               .kind = Label,
               .parent = "datePanel",
               .shape = Spot,
               .place = {80, 40},
               .caption = UserText("Monat")},
    ControlRow{.name = "yearLabel",
               .kind = Label,
               .parent = "datePanel",
               .shape = Spot,
               .place = {136, 40},
               .caption = UserText("Jahr")},
    ControlRow{.name = "dayField",
               .kind = DateField,
               .parent = "datePanel",
               .shape = Box,
               .place = {24, 57, 41, 22},
               .accessibleName = UserText("Tag")},
    ControlRow{.name = "monthField",
               .kind = DateField,
               .parent = "datePanel",
               .shape = Box,
               .place = {80, 57, 41, 22},
               .accessibleName = UserText("Monat")},
    ControlRow{.name = "yearField",
               .kind = DateField,
               .parent = "datePanel",
               .shape = Box,
               .place = {136, 57, 57, 22},
               .accessibleName = UserText("Jahr")},
    // The browser's button that downloads the picture of the sky and the chart, beneath
    // the date fields; the desktop saves it on the same key.
    ControlRow{.name = "savePictureButton",
               .kind = Button,
               .parent = "datePanel",
               .shape = Box,
               .place = {24, 90, 161, 22},
               .faces = Page,
               .caption = UserText("Bild speichern"),
               .description = UserText("Bild von Himmel und RV-Kurve speichern"),
               .command = SavePicture,
               .keys = {{{"Ctrl+S", "Ctrl+S"}}},
               .keyAction = UserText("Bild von Himmel und RV-Kurve speichern")},
    ControlRow{.name = "stopAtTodayBox",
               .kind = CheckBox,
               .parent = "datePanel",
               .shape = Box,
               .place = {24, 118, 161, 35},
               .caption = UserText("bei heutigem Datum anhalten"),
               .command = SetStopAtToday},
    ControlRow{.name = "dateStopResumeButton",
               .kind = Button,
               .parent = "datePanel",
               .shape = Box,
               .place = {24, 153, 161, 22},
               .caption = UserText("Weiter"),
               .description = UserText("Setzt die beim heutigen Datum angehaltene Simulation fort"),
               .command = ResumeAfterDateStop,
               .start = Disabled},
    ControlRow{.name = "measurementsBox",
               .kind = CheckBox,
               .parent = "datePanel",
               .shape = Box,
               .place = {24, 196, 161, 17},
               .caption = UserText("Messdaten"),
               .description =
                   UserText("Zeigt die gemessenen Positionen und Radialgeschwindigkeiten des "
                            "Sterns in der Himmelsansicht und im Diagramm"),
               .tooltip = UserText("Gemessene Positionen und Radialgeschwindigkeiten des Sterns, "
                                   "1992–2016 (Gillessen et al. 2017, ApJ 837, 30)"),
               .command = ShowMeasurements,
               .keys = {{{"Ctrl+M", "Ctrl+M"}}},
               .keyAction = UserText("Messdaten ein und aus")},

    ControlRow{.name = "orbitViewPanel",
               .kind = Panel,
               .shape = Box,
               .place = {512, 256, 265, 105},
               .accessibleName = UserText("Bahnkurve"),
               .start = Disabled},
    ControlRow{.name = "orbitViewLabel",
               .kind = Label,
               .parent = "orbitViewPanel",
               .shape = Spot,
               .place = {92, 8},
               .caption = UserText("Bahnkurve")},
    ControlRow{.name = "orbitHiddenButton",
               .kind = Choice,
               .parent = "orbitViewPanel",
               .shape = Box,
               .place = {16, 32, 153, 17},
               .caption = UserText("unsichtbar"),
               .command = ChooseOrbitView,
               .value = 0,
               .start = Checked},
    ControlRow{.name = "orbitShownButton",
               .kind = Choice,
               .parent = "orbitViewPanel",
               .shape = Box,
               .place = {16, 56, 145, 17},
               .caption = UserText("sichtbar"),
               .command = ChooseOrbitView,
               .value = 1},
    ControlRow{.name = "orbitWithCoordinatesButton",
               .kind = Choice,
               .parent = "orbitViewPanel",
               .shape = Box,
               .place = {16, 80, 241, 17},
               .caption = UserText("sichtbar mit Koordinatensystem"),
               .command = ChooseOrbitView,
               .value = 2},

    ControlRow{.name = "precessionPanel",
               .kind = Panel,
               .shape = Box,
               .place = {784, 256, 228, 105},
               .accessibleName = UserText("Schwarzschild-Präzession"),
               .start = Disabled},
    ControlRow{.name = "precessionLabel",
               .kind = Label,
               .parent = "precessionPanel",
               .shape = Spot,
               .place = {16, 8},
               .caption = UserText("Schwarzschild-Präzession")},
    ControlRow{.name = "precessionOnButton",
               .kind = Choice,
               .parent = "precessionPanel",
               .shape = Box,
               .place = {16, 40, 49, 17},
               .caption = UserText("ein"),
               .command = SetPrecession,
               .value = 1},
    ControlRow{.name = "precessionOffButton",
               .kind = Choice,
               .parent = "precessionPanel",
               .shape = Box,
               .place = {16, 64, 49, 17},
               .caption = UserText("aus"),
               .command = SetPrecession,
               .value = 0,
               .start = Checked},

    ControlRow{.name = "chartPanel",
               .kind = Panel,
               .shape = Box,
               .place = {512, 368, 500, 340},
               .accessibleName = UserText("Radialgeschwindigkeit"),
               .start = {.shown = false, .enabled = false}},
    // The measurements' legend, in two lines left of the chart's caption, while the
    // measurements are shown.
    ControlRow{.name = "chartLegend",
               .kind = Label,
               .parent = "chartPanel",
               .shape = Spot,
               .place = {8, 3},
               .faces = Desktop,
               .caption = UserText("Messung (Gillessen et al. 2017)"),
               .start = Hidden},
    ControlRow{.name = "chartLabel",
               .kind = Label,
               .parent = "chartPanel",
               .shape = Spot,
               .place = {176, 8},
               .caption = UserText("Radialgeschwindigkeit")},
    // The chart lies below the caption strip.
    ControlRow{.name = "chartView",
               .kind = Picture,
               .parent = "chartPanel",
               .shape = Box,
               .place = {0, 33, 500, 306},
               .accessibleName = UserText("RV-Kurve"),
               .description = UserText("Radialgeschwindigkeit des Sterns über der Zeit")},

    // The measurements' legend, on the window just beneath the sky, while the
    // measurements are shown.
    ControlRow{.name = "skyLegend",
               .kind = Label,
               .shape = Spot,
               .place = {8, 714},
               .faces = Desktop,
               .caption = UserText("Messung (Gillessen et al. 2017)"),
               .start = Hidden},

    // Time in the user's hand, beneath the lesson: steps of a day and of 30 days, a date
    // to go to, the previous and next moments that matter, today, and the time bar over
    // the shown revolution.
    ControlRow{.name = "timePanel",
               .kind = Panel,
               .shape = Box,
               .place = {8, 734, 1004, 54},
               .accessibleName = UserText("Zeit"),
               .start = Disabled},
    ControlRow{.name = "monthBackButton",
               .kind = Button,
               .parent = "timePanel",
               .shape = Box,
               .place = {8, 5, 76, 22},
               .caption = UserText("−30 Tage"),
               .accessibleName = UserText("30 Tage zurück"),
               .command = StepDays,
               .value = -30,
               .keys = {{{"Ctrl+Shift+Left", "Ctrl+Shift+ArrowLeft"}}},
               .keyAction = UserText("30 Tage zurück")},
    ControlRow{.name = "dayBackButton",
               .kind = Button,
               .parent = "timePanel",
               .shape = Box,
               .place = {88, 5, 68, 22},
               .caption = UserText("−1 Tag"),
               .accessibleName = UserText("1 Tag zurück"),
               .command = StepDays,
               .value = -1,
               .keys = {{{"Ctrl+Left", "Ctrl+ArrowLeft"}}},
               .keyAction = UserText("1 Tag zurück")},
    ControlRow{.name = "dateEntry",
               .kind = DateEntry,
               .parent = "timePanel",
               .shape = Box,
               .place = {160, 5, 84, 22},
               .caption = UserText("T.M.JJJJ"),
               .accessibleName = UserText("Gehe zu Datum"),
               .description = UserText("Ein Datum von 4.5.2002 bis 31.12.2199 eingeben, die "
                                       "Eingabetaste zeigt es"),
               .tooltip = UserText("Datum eingeben, die Eingabetaste zeigt es"),
               .command = GoToDate,
               .keys = {{{"Ctrl+G", "Alt+G"}}},
               .keyAction = UserText("Datum eingeben")},
    ControlRow{.name = "goToDateButton",
               .kind = Button,
               .parent = "timePanel",
               .shape = Box,
               .place = {248, 5, 66, 22},
               .caption = UserText("Gehe zu"),
               .description = UserText("Zeigt das eingegebene Datum"),
               .command = GoToDate},
    ControlRow{.name = "dayForwardButton",
               .kind = Button,
               .parent = "timePanel",
               .shape = Box,
               .place = {318, 5, 68, 22},
               .caption = UserText("+1 Tag"),
               .accessibleName = UserText("1 Tag vor"),
               .command = StepDays,
               .value = 1,
               .keys = {{{"Ctrl+Right", "Ctrl+ArrowRight"}}},
               .keyAction = UserText("1 Tag vor")},
    ControlRow{.name = "monthForwardButton",
               .kind = Button,
               .parent = "timePanel",
               .shape = Box,
               .place = {390, 5, 76, 22},
               .caption = UserText("+30 Tage"),
               .accessibleName = UserText("30 Tage vor"),
               .command = StepDays,
               .value = 30,
               .keys = {{{"Ctrl+Shift+Right", "Ctrl+Shift+ArrowRight"}}},
               .keyAction = UserText("30 Tage vor")},
    ControlRow{.name = "previousPeriapsisButton",
               .kind = Button,
               .parent = "timePanel",
               .shape = Box,
               .place = {474, 5, 22, 22},
               .caption = UserText("‹"),
               .accessibleName = UserText("vorige Periapsis"),
               .command = JumpToEvent,
               .value = -1,
               .keys = {{{"Shift+P", "Shift+P"}}},
               .keyAction = UserText("vorige Periapsis")},
    ControlRow{.name = "periapsisLabel",
               .kind = Label,
               .parent = "timePanel",
               .shape = Spot,
               .place = {500, 9},
               .caption = UserText("Periapsis")},
    ControlRow{.name = "nextPeriapsisButton",
               .kind = Button,
               .parent = "timePanel",
               .shape = Box,
               .place = {562, 5, 22, 22},
               .caption = UserText("›"),
               .accessibleName = UserText("nächste Periapsis"),
               .command = JumpToEvent,
               .value = 1,
               .keys = {{{"P", "P"}}},
               .keyAction = UserText("nächste Periapsis")},
    ControlRow{.name = "previousApoapsisButton",
               .kind = Button,
               .parent = "timePanel",
               .shape = Box,
               .place = {590, 5, 22, 22},
               .caption = UserText("‹"),
               .accessibleName = UserText("vorige Apoapsis"),
               .command = JumpToEvent,
               .value = -2,
               .keys = {{{"Shift+A", "Shift+A"}}},
               .keyAction = UserText("vorige Apoapsis")},
    ControlRow{.name = "apoapsisLabel",
               .kind = Label,
               .parent = "timePanel",
               .shape = Spot,
               .place = {616, 9},
               .caption = UserText("Apoapsis")},
    ControlRow{.name = "nextApoapsisButton",
               .kind = Button,
               .parent = "timePanel",
               .shape = Box,
               .place = {678, 5, 22, 22},
               .caption = UserText("›"),
               .accessibleName = UserText("nächste Apoapsis"),
               .command = JumpToEvent,
               .value = 2,
               .keys = {{{"A", "A"}}},
               .keyAction = UserText("nächste Apoapsis")},
    ControlRow{.name = "previousGreatestVelocityButton",
               .kind = Button,
               .parent = "timePanel",
               .shape = Box,
               .place = {706, 5, 22, 22},
               .caption = UserText("‹"),
               .accessibleName = UserText("voriges Maximum der Radialgeschwindigkeit"),
               .command = JumpToEvent,
               .value = -3,
               .keys = {{{"Shift+U", "Shift+U"}}},
               .keyAction = UserText("voriges Maximum der Radialgeschwindigkeit")},
    ControlRow{.name = "greatestVelocityLabel",
               .kind = Label,
               .parent = "timePanel",
               .shape = Spot,
               .place = {732, 9},
               .caption = UserText("RV max")},
    ControlRow{.name = "nextGreatestVelocityButton",
               .kind = Button,
               .parent = "timePanel",
               .shape = Box,
               .place = {794, 5, 22, 22},
               .caption = UserText("›"),
               .accessibleName = UserText("nächstes Maximum der Radialgeschwindigkeit"),
               .command = JumpToEvent,
               .value = 3,
               .keys = {{{"U", "U"}}},
               .keyAction = UserText("nächstes Maximum der Radialgeschwindigkeit")},
    ControlRow{.name = "previousLeastVelocityButton",
               .kind = Button,
               .parent = "timePanel",
               .shape = Box,
               .place = {822, 5, 22, 22},
               .caption = UserText("‹"),
               .accessibleName = UserText("voriges Minimum der Radialgeschwindigkeit"),
               .command = JumpToEvent,
               .value = -4,
               .keys = {{{"Shift+D", "Shift+D"}}},
               .keyAction = UserText("voriges Minimum der Radialgeschwindigkeit")},
    ControlRow{.name = "leastVelocityLabel",
               .kind = Label,
               .parent = "timePanel",
               .shape = Spot,
               .place = {848, 9},
               .caption = UserText("RV min")},
    ControlRow{.name = "nextLeastVelocityButton",
               .kind = Button,
               .parent = "timePanel",
               .shape = Box,
               .place = {910, 5, 22, 22},
               .caption = UserText("›"),
               .accessibleName = UserText("nächstes Minimum der Radialgeschwindigkeit"),
               .command = JumpToEvent,
               .value = 4,
               .keys = {{{"D", "D"}}},
               .keyAction = UserText("nächstes Minimum der Radialgeschwindigkeit")},
    ControlRow{.name = "todayButton",
               .kind = Button,
               .parent = "timePanel",
               .shape = Box,
               .place = {938, 5, 58, 22},
               .caption = UserText("Heute"),
               .description = UserText("Zeigt das heutige Datum"),
               .command = JumpToToday,
               .keys = {{{"T", "T"}}},
               .keyAction = UserText("zum heutigen Datum")},
    ControlRow{.name = "timeBar",
               .kind = Slider,
               .parent = "timePanel",
               .shape = Box,
               .place = {8, 32, 582, 14},
               .accessibleName = UserText("Zeitleiste des Umlaufs"),
               .description = UserText("Der Tag im gezeigten Umlauf, von Periapsis zu Periapsis"),
               .tooltip = UserText("Der Tag im gezeigten Umlauf, von Periapsis zu Periapsis"),
               .command = SetDayInRevolution,
               .maximum = 5858},
    ControlRow{.name = "dateEntryMessage",
               .kind = Label,
               .parent = "timePanel",
               .shape = Spot,
               .place = {598, 31},
               .caption = UserText("Datum von 4.5.2002 bis 31.12.2199 als T.M.JJJJ eingeben"),
               .start = Hidden},

    // The language of every text and picture, chosen at any moment; each name in its
    // own language.
    ControlRow{.name = "germanButton",
               .kind = Choice,
               .shape = Box,
               .place = {842, 713, 85, 17},
               .caption = UserText("Deutsch"),
               .command = ChooseLanguage,
               .value = 0,
               .start = Checked},
    ControlRow{.name = "englishButton",
               .kind = Choice,
               .shape = Box,
               .place = {927, 713, 85, 17},
               .caption = UserText("English"),
               .command = ChooseLanguage,
               .value = 1},

    // The title page covers every panel while it is shown.
    ControlRow{.name = "titlePanel",
               .kind = Panel,
               .shape = Box,
               .place = {8, 8, 1009, 705},
               .accessibleName = UserText("Titel")},
    ControlRow{.name = "titlePicture",
               .kind = Picture,
               .parent = "titlePanel",
               .shape = Box,
               .place = {10, 24, 988, 590},
               .accessibleName = UserText("Titelbild"),
               .description = UserText("Titelbild mit einer Erklärung des Modells")},
    ControlRow{.name = "creditLabel",
               .kind = Label,
               .parent = "titlePanel",
               .shape = Spot,
               .place = {840, 680},
               .caption = UserText("Orvani-Projekt 2020")},
    ControlRow{.name = "simulationButton",
               .kind = Button,
               .parent = "titlePanel",
               .shape = Box,
               .place = {432, 644, 137, 33},
               .caption = UserText("Simulation"),
               .command = ShowSimulation},
};

inline constexpr std::size_t RowCount = std::size(Rows);

// The index of the row named `name`. Used in a constant expression, a name missing from
// the table fails the build.
constexpr std::size_t IndexOf(std::string_view name) {
    for (std::size_t index = 0; index < RowCount; ++index)
        if (Rows[index].name == name)
            return index;
    throw std::out_of_range("no control of that name");
}

constexpr const ControlRow& Row(std::string_view name) {
    return Rows[IndexOf(name)];
}

// The place of the row named `name`, which must have the given shape.
constexpr ControlPlace Of(std::string_view name, PlaceShape shape) {
    const ControlRow& row = Row(name);
    if (row.shape != shape)
        throw std::invalid_argument("the control's place has another shape");
    return row.place;
}

} // namespace controls
