// Time in the window: a date typed into the date field shows the day exactly as a run
// from "Neu" halted there by the stop at today's date shows it, on the screen; the
// keys step and jump; a window opened on a date shows that day.

#include "control.h"
#include "lesson/date_entry.h"
#include "window/lesson_image_view.h"
#include "window_test.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

struct Shown {
    QImage sky;
    QImage chart;
    std::vector<std::string> date;
    bool operator==(const Shown&) const = default;
};

// One case of the parameterised test. The name becomes part of the test's name, so it may hold
// only letters and digits; view is the object name of the radio button to click.
struct Day {
    const char* name;
    QDate date;
    const char* typed; // as a German user types it
    const char* view;
    bool inverted;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside Day; failures
// then print the name instead of raw bytes.
void PrintTo(const Day& day, std::ostream* out) {
    *out << day.name;
}

class TypedDateEqualsRun : public WindowTest, public testing::WithParamInterface<Day> {
  protected:
    Shown ShownNow() {
        return {OnScreen(Control<LessonImageView>("skyView")),
                OnScreen(Control<LessonImageView>("chartView")), DateFields()};
    }
};

// Reaches the same day twice in one window, first by a run that halts there, then by typing the
// date, and compares what is on the screen.
TEST_P(TypedDateEqualsRun, PixelForPixel) {
    const Day& day = GetParam();
    SetSpeed(100);
    Click(Control<QRadioButton>("chartShownButton"));
    Click(Control<QRadioButton>(day.view));
    Click(Control<QRadioButton>("precessionOnButton"));
    Click(Control<QCheckBox>("measurementsBox"));
    Click(Control<QPushButton>("newButton"));
    // Inverting comes after "Neu", which would otherwise restore the start colours and undo it.
    if (day.inverted)
        Click(Control<QPushButton>("invertButton"));
    window_->SetToday(day.date);
    Click(Control<QCheckBox>("stopAtTodayBox"));
    std::optional<Shown> halted;
    // The first callback, for running steps, is empty; the second is called while the run is held.
    // The picture is taken at the first such call, before StopRun() can change anything, and
    // stopping lets the click below return.
    OnDayStep({}, [&](int) {
        if (!halted)
            halted = ShownNow();
        StopRun();
    });
    Click(Control<QPushButton>("manyRevolutionsButton"));
    SetPumpHook({});
    // Has to be an ASSERT: the comparisons below dereference halted.
    ASSERT_TRUE(halted.has_value());

    // "Neu" is not pressed in between, so the typed date is entered while the window still stands
    // where the run left it.
    auto* entry = Control<QLineEdit>("dateEntry");
    entry->setFocus();
    QTest::keyClicks(entry, day.typed);
    QTest::keyClick(entry, Qt::Key_Return);
    DispatchPendingEvents();
    EXPECT_TRUE(entry->text().isEmpty()) << "the field is cleared once its date shows";
    const Shown jumped = ShownNow();
    // The fields carry no leading zeros: "19.05.2018" gives "19", "5", "2018".
    EXPECT_EQ(jumped.date, (std::vector<std::string>{std::to_string(day.date.day()),
                                                     std::to_string(day.date.month()),
                                                     std::to_string(day.date.year())}));
    EXPECT_EQ(jumped.date, halted->date);
    // Comparing inside EXPECT_TRUE keeps a failure message to the label instead of dumping image
    // bytes.
    EXPECT_TRUE(jumped.sky == halted->sky) << "the sky";
    EXPECT_TRUE(jumped.chart == halted->chart) << "the chart";
    EXPECT_FALSE(Control<QPushButton>("resumeButton")->isHidden()) << "Weiter goes on";
}

// The days lie 1, 666, 5859 and 11351 steps after 4 May 2002; the third is exactly one revolution,
// the last falls in the second. The typed forms vary too: without and with a leading zero, and
// year first.
INSTANTIATE_TEST_SUITE_P(
    Days, TypedDateEqualsRun,
    testing::Values(
        Day{"DayAfterTheStart", QDate(2002, 5, 5), "5.5.2002", "orbitShownButton", false},
        Day{"LeapDay", QDate(2004, 2, 29), "29.2.2004", "orbitWithCoordinatesButton", true},
        Day{"Periapsis2018", QDate(2018, 5, 19), "19.05.2018", "orbitWithCoordinatesButton", false},
        Day{"AfterTheChartsWrap", QDate(2033, 6, 1), "2033-06-01", "orbitShownButton", true}),
    [](const testing::TestParamInfo<Day>& info) { return std::string(info.param.name); });

class TimeKeys : public WindowTest {};

// Each key against the lesson's own command: a step, back again, an event, today.
TEST_F(TimeKeys, StepAndJumpAsTheirButtonsDo) {
    Control<QPushButton>("oneRevolutionButton")->setFocus();
    // The key goes to whichever widget has the focus, and pending events are handled before the
    // steps are counted.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        DispatchPendingEvents();
        return DayStepsSinceStart();
    };
    EXPECT_EQ(press(Qt::Key_Right, Qt::ControlModifier), 1);
    // With Shift the step is 30 days: 1 + 30 = 31, and one day back gives 30.
    EXPECT_EQ(press(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier), 31);
    EXPECT_EQ(press(Qt::Key_Left, Qt::ControlModifier), 30);
    // P goes forward from day 30 to the periapsis at 5859, Shift+P back to the one at the start.
    EXPECT_EQ(press(Qt::Key_P), 5859);
    EXPECT_EQ(press(Qt::Key_P, Qt::ShiftModifier), 0);
    EXPECT_EQ(press(Qt::Key_T), 8350) << "14 March 2025, the tests' today";
    EXPECT_EQ(DateFields(), (std::vector<std::string>{"14", "3", "2025"}));
    // Comes last because it moves the focus into the date field, where further keys would be
    // typed.
    press(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), Control("dateEntry"));
}

TEST(OpenedOnADate, ShowsThatDayWithTheSimulation) {
    SimulationWindow form;
    // Day, month, year, given before the window is first shown.
    form.OpenOn({19, 5, 2018});
    form.ShowMaximised();
    // Activation arrives through the event loop, so wait for it in steps of 10 ms, at most about
    // two seconds.
    for (int i = 0; i < 200 && !form.FirstActivationDone(); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(form.FirstActivationDone());
    const Lesson& lesson = form.ShownLesson();
    EXPECT_EQ(lesson.Date(), (DateTexts{"19", "5", "2018"}));
    EXPECT_FALSE(lesson.Offers().titlePageShown);
    EXPECT_TRUE(lesson.JumpedRevolutionWaits());
}

} // namespace
