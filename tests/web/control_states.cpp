// What every control of the lesson shows after each script of control_scripts.txt, as
// the native lesson says (Lesson::StateOf), for the browser tests to hold the page to:
//   {"<script>": {"dayByTiming": false, "de": {"activeRuns": n, "controls": {"<row>":
//    {"shown": true, "enabled": true, "value": 0}, ...}}, "en": {...}}, ...}
// a date field's row with its "text" besides; "dayByTiming" where the script's name ends
// in "~", whose run stops on a day that depends on when its steps come. Each script is given to a
// lesson that has started in that language, step after step, each once the lesson takes input: a
// step given during a run is taken in the run's next dispatch, as the page's engine takes a click,
// and the states are those when the script is over and the lesson waits, idle or paused.
//   control_states <control_scripts.txt>

#include "lesson/built_in_lesson_pictures.h"
#include "lesson/lesson.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

class ScriptHost final : public LessonHost {
  public:
    explicit ScriptHost(std::deque<std::string> steps) : steps_(std::move(steps)) {}

    void SetLesson(Lesson& lesson) { lesson_ = &lesson; }

    // Gives the steps one after the other, each once the lesson has taken the one before,
    // until none is left; returns the states when the lesson waits with the script over.
    std::string Run() {
        lesson_->StartSimulation();
        started_ = true;
        while (!steps_.empty())
            GiveNextStep();
        if (states_.empty())
            states_ = States();
        return states_;
    }

    void DispatchPendingInput() override {
        if (started_ && !steps_.empty())
            GiveNextStep();
    }

    // A paused run waits here: for the next step, or, with the script over, for ever,
    // which ends the script: its states are taken, and "Neu" lets the runs unwind.
    void WaitForInput() override {
        if (!steps_.empty()) {
            GiveNextStep();
            return;
        }
        if (states_.empty())
            states_ = States();
        lesson_->Reset();
    }

    void Pace(std::int32_t) override {}
    CivilDate Today() const override { return {15, 12, 2026}; }
    void ImageChanged(LessonImage, const PixelBox&) override {}
    void ControlsChanged(const ControlSet&) override {}

  private:
    void GiveNextStep() {
        const std::string step = steps_.front();
        steps_.pop_front();
        if (step.rfind("key:", 0) == 0)
            return PressKey(step.substr(4));
        if (step.rfind("enter:", 0) == 0) {
            lesson_->EnterDate(step.substr(6));
            return;
        }
        const std::size_t equals = step.find('=');
        const std::string name = step.substr(0, equals);
        const auto named = std::ranges::find(controls::Rows, name, &ControlRow::name);
        if (named == std::end(controls::Rows))
            throw std::invalid_argument("no control named " + name);
        const std::size_t row = static_cast<std::size_t>(named - std::begin(controls::Rows));
        if (equals != std::string::npos)
            return lesson_->Operate(row, std::stoi(step.substr(equals + 1)));
        Press(row);
    }

    // As a click: a check box sends its new state, a choice its value.
    void Press(std::size_t row) {
        const ControlRow& control = controls::Rows[row];
        std::int32_t value = 0;
        if (control.kind == ControlKind::CheckBox)
            value = lesson_->StateOf(row).value != 0 ? 0 : 1;
        else if (control.kind == ControlKind::Choice)
            value = control.value;
        lesson_->Operate(row, value);
    }

    // The page's rule: the first control of the key that the lesson accepts it for.
    void PressKey(std::string_view key) {
        for (std::size_t row = 0; row < controls::RowCount; ++row)
            for (const ControlKey& keys : controls::Rows[row].keys)
                if (keys.browser == key && lesson_->KeyAccepted(row))
                    return Press(row);
    }

    std::string States() const {
        std::string json =
            "{\"activeRuns\": " + std::to_string(lesson_->ActiveRuns()) + ", \"controls\": {";
        const DateTexts& date = lesson_->Date();
        for (std::size_t row = 0; row < controls::RowCount; ++row) {
            const ControlRow& control = controls::Rows[row];
            const ControlState state = lesson_->StateOf(row);
            json += std::string(row == 0 ? "" : ", ") + Quoted(control.name) +
                    ": {\"shown\": " + (state.shown ? "true" : "false") +
                    ", \"enabled\": " + (state.enabled ? "true" : "false") +
                    ", \"value\": " + std::to_string(state.value);
            if (control.name == "dayField")
                json += ", \"text\": " + Quoted(date.day);
            else if (control.name == "monthField")
                json += ", \"text\": " + Quoted(date.month);
            else if (control.name == "yearField")
                json += ", \"text\": " + Quoted(date.year);
            json += "}";
        }
        return json + "}}";
    }

    std::deque<std::string> steps_;
    Lesson* lesson_ = nullptr;
    bool started_ = false;
    std::string states_;
};

std::string StatesAfter(const std::string& script, InterfaceLanguage language) {
    std::istringstream words(script);
    std::deque<std::string> steps;
    for (std::string step; words >> step;)
        steps.push_back(step);
    ScriptHost host(std::move(steps));
    Lesson lesson(host, BuiltInSkyPictures(PictureLanguage::German),
                  BuiltInChartPicture(PictureLanguage::German));
    host.SetLesson(lesson);
    // As the page's engine starts: in the language the browser prefers.
    lesson.ChooseLanguage(language);
    return host.Run();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: control_states <control_scripts.txt>\n";
        return 2;
    }
    std::ifstream scripts(argv[1]);
    if (!scripts) {
        std::cerr << "control_states: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::string json;
    try {
        for (std::string line; std::getline(scripts, line);) {
            if (line.empty() || line[0] == '#')
                continue;
            const std::size_t colon = line.find(':');
            std::string name = line.substr(0, colon);
            const bool dayByTiming = name.ends_with('~');
            if (dayByTiming)
                name.pop_back();
            const std::string script = line.substr(colon + 1);
            json += std::string(json.empty() ? "{\n" : ",\n") + Quoted(name) +
                    ": {\"dayByTiming\": " + (dayByTiming ? "true" : "false") +
                    ", \"de\": " + StatesAfter(script, InterfaceLanguage::German) +
                    ", \"en\": " + StatesAfter(script, InterfaceLanguage::English) + "}";
        }
    } catch (const std::exception& error) {
        std::cerr << "control_states: " << error.what() << "\n";
        return 1;
    }
    std::cout << json << "\n}\n";
}
