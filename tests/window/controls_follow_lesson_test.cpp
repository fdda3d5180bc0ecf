// The window made from the table of controls: every desktop row has its control, at its
// place, with its caption in the window's language, and after the same scripts of
// clicks every control shows what the lesson says it shows (shown, enabled,
// checked or value), in German and in English and after a switch of language during
// the lesson. Every text of the table has its English translation.

#include "control.h"
#include "platform/translations.h"
#include "program_theme.h"
#include "window/control_widgets.h"
#include "window/simulation_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

QString TextOf(std::string_view text) {
    // A string_view need not end in a zero, so the length is passed along. The umlauts in the
    // table are read as UTF-8.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(ControlTexts, EveryTextOfTheTableHasItsEnglishTranslation) {
    QTranslator english;
    ASSERT_TRUE(english.load(ProgramTranslationFile(EnglishLanguage)));
    for (const ControlRow& row : controls::Rows)
        for (const std::string_view text :
             {row.caption, row.accessibleName, row.description, row.tooltip, row.keyAction}) {
            if (text.empty())
                continue;
            // translate expects text that ends in a zero; the byte array makes a copy that does.
            const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
            // A QTranslator gives an empty string for a text it has no entry for. The context has
            // to be "controls", as entries are looked up by context and text together.
            EXPECT_FALSE(english.translate("controls", source.constData()).isEmpty())
                << row.name << ": " << std::string(text);
        }
}

// A step of a script: what the user does.
using Step = std::function<void(SimulationWindow&)>;

Step ClickOn(const char* name) {
    // The control is looked up when the step runs, since the scripts are built before any window
    // exists. Only the pointer to the name is kept, so the name must outlive the step, as a string
    // literal does.
    return [name](SimulationWindow& window) {
        QTest::mouseClick(Control(window, name), Qt::LeftButton, {}, QPoint(8, 8));
    };
}

struct Script {
    // Becomes part of the test's name, so it must be unique and contain only letters, digits or
    // underscores.
    const char* name;
    std::vector<Step> steps;
};

const std::vector<Script> Scripts = {
    {"TitlePage", {}},
    {"Simulation", {ClickOn("simulationButton")}},
    {"ChartThenInfo",
     {ClickOn("simulationButton"), ClickOn("chartShownButton"), ClickOn("infoButton")}},
    {"ViewsAndMeasurements",
     {ClickOn("simulationButton"), ClickOn("orbitWithCoordinatesButton"),
      ClickOn("precessionOnButton"), ClickOn("measurementsBox"), ClickOn("stopAtTodayBox")}},
    {"LanguageOnTheTitlePage", {ClickOn("englishButton")}},
    {"LanguageThenBack",
     {ClickOn("simulationButton"), ClickOn("englishButton"), ClickOn("chartShownButton"),
      ClickOn("germanButton")}},
};

class ControlsFollowTheLesson : public testing::TestWithParam<std::tuple<Script, const char*>> {
  protected:
    void SetUp() override {
        UseProgramTheme();
        language_ = QString::fromLatin1(std::get<1>(GetParam()));
        // Comes before the window is made, so that the window finds its translations when it sets
        // its captions.
        UseTranslations(language_);
        window_ = std::make_unique<SimulationWindow>(language_);
        window_->resize(1100, 800);
        window_->show();
        // A failure here ends the set-up, and GoogleTest then skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        window_->ShownLesson().StartSimulation();
    }
    void TearDown() override {
        // The window goes first, so the return to German does not reach it any more. Later tests
        // in the same program start with German again.
        window_.reset();
        UseTranslations(GermanLanguage);
    }

    QString language_;
    // A pointer, because the window may only be made in SetUp, after the translations.
    std::unique_ptr<SimulationWindow> window_;
};

TEST_P(ControlsFollowTheLesson, EveryControlShowsWhatTheLessonSays) {
    for (const Step& step : std::get<0>(GetParam()).steps)
        step(*window_);
    const Lesson& lesson = window_->ShownLesson();
    // Goes by index because the lesson is asked for a control's state by the number of its row.
    for (std::size_t index = 0; index < controls::RowCount; ++index) {
        const ControlRow& row = controls::Rows[index];
        if (row.faces == Faces::Page || row.kind == ControlKind::Area)
            continue;
        SCOPED_TRACE(std::string(row.name));
        auto* control = window_->findChild<QWidget*>(TextOf(row.name));
        ASSERT_NE(control, nullptr) << "the window has no control for the row";
        const ControlState state = lesson.StateOf(index);
        // Both checks ask about the control itself: isHidden() ignores a hidden panel around it,
        // and isEnabledTo(parent) ignores a disabled one.
        EXPECT_EQ(!control->isHidden(), state.shown);
        EXPECT_EQ(control->isEnabledTo(control->parentWidget()), state.enabled);
        if (row.kind == ControlKind::Choice || row.kind == ControlKind::CheckBox) {
            // Any value other than zero means checked. The cast relies on the kind in the row.
            EXPECT_EQ(static_cast<QAbstractButton*>(control)->isChecked(), state.value != 0);
        }
        if (row.kind == ControlKind::Slider) {
            EXPECT_EQ(static_cast<QScrollBar*>(control)->value(), state.value);
        }
        // The caption in the language the lesson has now.
        if (!row.caption.empty()) {
            const QString caption = ControlWidgets::Translated(row.caption);
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                EXPECT_EQ(button->text(), caption);
            } else if (auto* label = qobject_cast<QLabel*>(control)) {
                EXPECT_EQ(label->text(), caption);
            }
        }
        if (row.kind == ControlKind::Button && !row.AccessibleName().empty()) {
            EXPECT_EQ(control->accessibleName(), ControlWidgets::Translated(row.AccessibleName()));
        }
    }
}

// Six scripts in two languages make twelve tests, with names such as TitlePage_de. The language is
// the one the window starts with; a script may change it.
INSTANTIATE_TEST_SUITE_P(Window, ControlsFollowTheLesson,
                         testing::Combine(testing::ValuesIn(Scripts), testing::Values("de", "en")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param);
                         });

} // namespace
