// The native engine's frames for the browser tests: for every case of scenarios.txt
// and both languages, gives the lesson the case's commands and writes
//   <folder>/<language>/<case>.sky     the sky view, 500 × 700 pixels
//   <folder>/<language>/<case>.chart   the chart, 500 × 306 pixels
//   <folder>/<language>/<case>.date    the date fields, "day.month.year"
// each pixel 0xffRRGGBB, four bytes little-endian, rows from the top.
//   native_frames <scenarios.txt> <folder>

#include "lesson/built_in_lesson_pictures.h"
#include "lesson/lesson.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

// Runs every command to its end: the input is the script's, not a user's.
class QuietHost final : public LessonHost {
  public:
    // Nothing is handed to the lesson while a command runs, so the result depends on the script
    // alone.
    void DispatchPendingInput() override {}
    void WaitForInput() override {}
    void Pace(std::int32_t) override {}
    // A fixed day, 15 December 2026, keeps the frames the same whenever the program is run.
    CivilDate Today() const override { return {15, 12, 2026}; }
    void ImageChanged(LessonImage, const PixelBox&) override {}
    void ControlsChanged(const ControlSet&) override {}
};

// The words a scenario may use, without an argument. "measurements" switches to the opposite of
// the present choice, so giving it twice brings back the first state; "chartShown" and
// "precessionOn" only switch on.
const std::map<std::string, std::function<void(Lesson&)>> Commands = {
    {"simulation", [](Lesson& lesson) { lesson.ShowSimulation(); }},
    {"fastest", [](Lesson& lesson) { lesson.SetSpeed(100); }},
    {"orbitHidden", [](Lesson& lesson) { lesson.ChooseOrbitView(OrbitView::Hidden); }},
    {"orbitShown", [](Lesson& lesson) { lesson.ChooseOrbitView(OrbitView::Shown); }},
    {"orbitWithCoordinates",
     [](Lesson& lesson) { lesson.ChooseOrbitView(OrbitView::WithCoordinates); }},
    {"invert", [](Lesson& lesson) { lesson.InvertColours(); }},
    {"measurements",
     [](Lesson& lesson) { lesson.ShowMeasurements(!lesson.CurrentChoices().measurementsShown); }},
    {"chartShown", [](Lesson& lesson) { lesson.ShowChart(true); }},
    {"precessionOn", [](Lesson& lesson) { lesson.SetPrecession(true); }},
    {"runOne", [](Lesson& lesson) { lesson.RunOneRevolution(); }},
    {"reset", [](Lesson& lesson) { lesson.Reset(); }},
    {"dayForward", [](Lesson& lesson) { lesson.StepDays(1); }},
    {"nextPeriapsis",
     [](Lesson& lesson) { lesson.JumpToEvent(static_cast<std::int32_t>(TimeEvent::Periapsis)); }},
};

// Commands with an argument, written "name=argument": "date=2004-02-29" types the date
// into the date entry and goes there.
const std::map<std::string, std::function<void(Lesson&, const std::string&)>> ArgumentCommands = {
    {"date", [](Lesson& lesson, const std::string& text) { lesson.EnterDate(text); }},
};

// Splits at the first equals sign: "date=2004-02-29" looks up "date" and passes "2004-02-29". A
// word in neither table makes at() throw, and as nothing here catches it, the program ends instead
// of writing frames for a misspelt case.
void Give(Lesson& lesson, const std::string& command) {
    const std::size_t equals = command.find('=');
    if (equals == std::string::npos)
        return Commands.at(command)(lesson);
    ArgumentCommands.at(command.substr(0, equals))(lesson, command.substr(equals + 1));
}

void WriteImage(const std::filesystem::path& file, const Image& image) {
    // Binary mode keeps a byte of value 10 from being turned into a line ending of two bytes on
    // Windows.
    std::ofstream out(file, std::ios::binary);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const Colour pixel = image.Pixel(x, y);
            // Shifting fixes the byte order whatever the machine's own is: 0xff102030 is written
            // as 30 20 10 ff.
            const char bytes[] = {static_cast<char>(pixel), static_cast<char>(pixel >> 8),
                                  static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 24)};
            out.write(bytes, sizeof bytes);
        }
}

// Each case gets a lesson of its own, so no choice or date carries over from the case before. The
// commands run in the order written, and the three files show the state after the last one.
void RunCase(const std::string& name, std::istringstream& commands, PictureLanguage language,
             const std::filesystem::path& folder) {
    // Declared before the lesson, which is given a reference to it, so that it is destroyed after
    // it.
    QuietHost host;
    Lesson lesson(host, BuiltInSkyPictures(language), BuiltInChartPicture(language));
    lesson.StartSimulation();
    for (std::string command; commands >> command;)
        Give(lesson, command);
    WriteImage(folder / (name + ".sky"), lesson.Sky().Shown());
    WriteImage(folder / (name + ".chart"), lesson.Chart().Shown());
    const DateTexts& date = lesson.Date();
    std::ofstream(folder / (name + ".date")) << date.day << '.' << date.month << '.' << date.year;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: native_frames <scenarios.txt> <folder>\n";
        return 2;
    }
    const std::pair<const char*, PictureLanguage> languages[] = {{"de", PictureLanguage::German},
                                                                 {"en", PictureLanguage::English}};
    for (const auto& [code, language] : languages) {
        const std::filesystem::path folder = std::filesystem::path(argv[2]) / code;
        // An output stream does not create folders, so the language's folder must be there first;
        // one that already exists is no error.
        std::filesystem::create_directories(folder);
        // Opened again for each language, because the pass before has read it to its end.
        std::ifstream scenarios(argv[1]);
        for (std::string line; std::getline(scenarios, line);) {
            // The test for an empty line comes first, so that line[0] is read only where there is
            // a character.
            if (line.empty() || line[0] == '#')
                continue;
            // "a: fastest runOne" gives the case name "a" and two commands; the space after the
            // colon is skipped when the words are read. The name becomes part of the file names,
            // so a repeated one overwrites the earlier case.
            const std::size_t colon = line.find(':');
            std::istringstream commands(line.substr(colon + 1));
            RunCase(line.substr(0, colon), commands, language, folder);
        }
    }
}
