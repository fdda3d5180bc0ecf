// The lesson in a web page: the engine compiled to WebAssembly, shown by web/orvani.js.
//
// main() owns the loop. The page's listeners only queue their controls' rows of the
// lesson's table, each with its value and, for a date to go to, its text, which the
// pump below reads; the engine
// yields to the browser through one asynchronous import (PageWait) when a frame is due,
// while the run is paced, or until the next input while nothing runs or a run is
// paused. So JavaScript never calls into the engine while it is suspended, and a
// command given during a run runs nested between two day steps, as on the desktop.
// The page makes its controls from the lesson's table; the engine tells it what each
// of them shows (Lesson::StateOf) and, at every yield, which keys the lesson accepts.

#include "lesson/lesson.h"
#include "simulation/pacing_delay.h"
#include "simulation/pacing_speed.h"
#include "web/web_pictures.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <emscripten.h>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// clang-format off
// The next control the page has queued: returns its row, negative when none is, and
// writes its value to `value` and the text it carries (a typed date) into `text`, a
// buffer of `size` bytes. A text that does not fit is handed on empty, which names no
// date.
EM_JS(int, PageNextCommand, (int* value, char* text, int size), {
    const command = Module.page.takeCommand();
    if (command === null)
        return -1;
    HEAP32[value >> 2] = command.value;
    stringToUTF8(lengthBytesUTF8(command.text) < size ? command.text : "", text, size);
    return command.row;
});
// The text of the day the page's address names ("#date=2018-05-19"), into `text`, a
// buffer of `size` bytes (empty when it does not fit); returns 0 when the address names
// none.
EM_JS(int, PageAddressDate, (char* text, int size), {
    const date = Module.page.addressDate();
    if (date === null)
        return 0;
    stringToUTF8(lengthBytesUTF8(date) < size ? date : "", text, size);
    return 1;
});
// Whether the lesson went to the date `text` that a command carried.
EM_JS(void, PageDateEntered, (const char* text, int accepted), {
    Module.page.dateEntered(UTF8ToString(text), accepted !== 0);
});
// The page's remembered choice of language ("de", "en" or ""), and the browser's
// preferred languages, one tag a line; each into a buffer of `size` bytes.
EM_JS(void, PageRememberedLanguage, (char* buffer, int size), {
    stringToUTF8(Module.page.rememberedLanguage(), buffer, size);
});
EM_JS(void, PagePreferredLanguages, (char* buffer, int size), {
    stringToUTF8(Module.page.preferredLanguages(), buffer, size);
});
// Resolves at `wakeAt` (performance.now() milliseconds), or with a negative `wakeAt`
// once input has arrived. `runs` tells the page how many runs are active, `accepted`
// holds a byte for each row of the table of controls: 1 where a key of the row presses
// its control now.
EM_ASYNC_JS(void, PageWait, (double wakeAt, int runs, const unsigned char* accepted, int rows), {
    await Module.page.wait(wakeAt, runs, HEAPU8.slice(accepted, accepted + rows));
});
// The image of the table's row `row` (the sky's or the chart's picture).
EM_JS(void, PageShowImage, (int row, const void* rgba, int width, int height,
                            int left, int top, int right, int bottom), {
    Module.page.showImage(row, HEAPU8, rgba, width, height, left, top, right, bottom);
});
// What `count` rows show now: five numbers a row in `states`, its index, shown,
// enabled, value and the address of its text (a date field's; 0 for none).
EM_JS(void, PageShowControls, (const int* states, int count), {
    const rows = [];
    for (let at = states >> 2; at < (states >> 2) + 5 * count; at += 5)
        rows.push({row : HEAP32[at], shown : HEAP32[at + 1] !== 0, enabled : HEAP32[at + 2] !== 0,
                   value : HEAP32[at + 3],
                   text : HEAP32[at + 4] === 0 ? undefined : UTF8ToString(HEAP32[at + 4])});
    Module.page.showControls(rows);
});
// Today's date on the browser's clock, as year × 10000 + month × 100 + day.
EM_JS(int, PageToday, (), {
    const today = new Date();
    return today.getFullYear() * 10000 + (today.getMonth() + 1) * 100 + today.getDate();
});
// The speed bar's position as days a second, rounded as shown; negative while unknown.
EM_JS(void, PageShowSpeed, (double daysPerSecond), {
    Module.page.showSpeed(daysPerSecond);
});
EM_JS(void, PageReportError, (const char* text), {
    Module.page.reportError(UTF8ToString(text));
});
// clang-format on

namespace {

// What one pacing iteration costs the desktop program (simulation/pacing_delay.h),
// measured on the build machine. The page waits that long instead of computing, since
// the delay's long double arithmetic is emulated in WebAssembly and many times slower.
constexpr double PacingIterationMilliseconds = 53e-6;
// A frame is shown at least this often while a run goes on.
constexpr double FrameMilliseconds = 16.0;
// A wait this close to its end is left to the next day step, whose delay adds to it.
constexpr double ShortestPacingWait = 1.0;
// A run that fell behind (paused, or a slow machine) does not race to catch up more
// than this.
constexpr double MostPacingDebt = 50.0;
// During a run the speed figure follows the measurements every so many day steps.
constexpr int StepsPerSpeedShowing = 64;

// One image of the lesson as the page's canvas shows it: RGBA bytes, and the box that
// has changed since the canvas was last given them.
class ShownImage {
  public:
    explicit ShownImage(int which) : which_(which) {}

    void Changed(const PixelBox& area) {
        if (dirty_.right <= dirty_.left || dirty_.bottom <= dirty_.top)
            dirty_ = area;
        else
            dirty_ = {std::min(dirty_.left, area.left), std::min(dirty_.top, area.top),
                      std::max(dirty_.right, area.right), std::max(dirty_.bottom, area.bottom)};
    }

    void ShowChanges(const Image& image) {
        const PixelBox box = Clipped(image);
        dirty_ = {};
        if (box.right <= box.left || box.bottom <= box.top)
            return;
        rgba_.resize(static_cast<std::size_t>(image.Width()) * image.Height());
        for (int y = box.top; y < box.bottom; ++y) {
            const Colour* source = image.Row(y);
            std::uint32_t* target = rgba_.data() + static_cast<std::size_t>(y) * image.Width();
            for (int x = box.left; x < box.right; ++x)
                target[x] = AsRgbaBytes(source[x]);
        }
        PageShowImage(which_, rgba_.data(), image.Width(), image.Height(), box.left, box.top,
                      box.right, box.bottom);
    }

  private:
    // 0xffRRGGBB becomes the bytes R, G, B, 0xff in memory (WebAssembly is little-endian).
    static std::uint32_t AsRgbaBytes(Colour pixel) {
        return (pixel & 0xff00ff00u) | ((pixel >> 16) & 0xffu) | ((pixel & 0xffu) << 16);
    }

    PixelBox Clipped(const Image& image) const {
        return {std::max(dirty_.left, 0), std::max(dirty_.top, 0),
                std::min(dirty_.right, image.Width()), std::min(dirty_.bottom, image.Height())};
    }

    int which_;
    PixelBox dirty_{};
    std::vector<std::uint32_t> rgba_;
};

// The date fields' rows, whose texts the page is given with their states.
constexpr std::size_t DayField = controls::IndexOf("dayField");
constexpr std::size_t MonthField = controls::IndexOf("monthField");
constexpr std::size_t YearField = controls::IndexOf("yearField");

// The language the lesson starts in: the one the user chose on this browser before, or
// else the first of the browser's preferred languages that the lesson speaks.
InterfaceLanguage StartLanguage() {
    char remembered[16];
    PageRememberedLanguage(remembered, sizeof remembered);
    if (const std::optional<InterfaceLanguage> chosen = LanguageOfCode(remembered))
        return *chosen;
    std::vector<char> buffer(4096);
    PagePreferredLanguages(buffer.data(), static_cast<int>(buffer.size()));
    const std::string_view preferred(buffer.data());
    std::vector<std::string_view> tags;
    for (std::size_t start = 0; start <= preferred.size();) {
        const std::size_t end = std::min(preferred.find('\n', start), preferred.size());
        if (end > start)
            tags.push_back(preferred.substr(start, end - start));
        start = end + 1;
    }
    return LanguageForPreferences(tags);
}

PictureLanguage LetteringOf(InterfaceLanguage language) {
    return language == InterfaceLanguage::English ? PictureLanguage::English
                                                  : PictureLanguage::German;
}

class PageHost final : public LessonHost {
  public:
    PageHost() : language_(StartLanguage()) {
        lesson_.emplace(*this, WebSkyPictures(LetteringOf(language_)),
                        WebChartPicture(LetteringOf(language_)));
        // The page's pacing is a wait of a set length per iteration, known rather than
        // timed; a day step's own work is measured as runs happen.
        pacing_.RecordPacing(PacingCount(0), PacingCount(0) * PacingIterationMilliseconds * 1e-3);
    }

    void Start() {
        lesson_->ChooseLanguage(language_);
        // The page has made its controls as they start; it is told what every one of them
        // shows, and shows the window. It hears of changes from then on.
        reporting_ = true;
        ControlsChanged(ControlSet().set());
        // The canvases start empty; the lesson reports only what it draws anew.
        sky_.Changed(lesson_->Sky().Shown().Box());
        chart_.Changed(lesson_->Chart().Shown().Box());
        Guarded([this] { lesson_->StartSimulation(); });
        OpenOnAddressDate();
        ShowSpeed();
        for (;;)
            WaitForInput();
    }

    void DispatchPendingInput() override {
        if (emscripten_get_now() - lastYield_ >= FrameMilliseconds)
            Yield(0.0);
        RunQueued();
    }

    // While the page has nothing else to do, the lesson works out what jumps need, a
    // few milliseconds at a time between the browser's own tasks; then it waits for input.
    void WaitForInput() override {
        if (preparingJumps_) {
            // An error ends the preparation; the jumps then work it out themselves.
            preparingJumps_ = false;
            Guarded([this] { preparingJumps_ = lesson_->PrepareJumps(PreparedDaysAtATime); });
            Yield(0.0);
        } else {
            Yield(-1.0);
        }
        DispatchPendingInput();
    }

    void Pace(std::int32_t speedBarPosition) override {
        const double now = emscripten_get_now();
        if (lastPacingEnd_ > 0.0)
            pacing_.RecordStepWork((now - lastPacingEnd_) * 1e-3);
        pacedUntil_ = std::max(pacedUntil_, now - MostPacingDebt) +
                      PacingCount(speedBarPosition) * PacingIterationMilliseconds;
        while (pacedUntil_ - emscripten_get_now() >= ShortestPacingWait)
            Yield(pacedUntil_);
        lastPacingEnd_ = emscripten_get_now();
        if (++stepsSinceSpeedShown_ >= StepsPerSpeedShowing) {
            stepsSinceSpeedShown_ = 0;
            ShowSpeed();
        }
    }

    CivilDate Today() const override {
        const int today = PageToday();
        return {today % 100, today / 100 % 100, today / 10000};
    }

    void ImageChanged(LessonImage image, const PixelBox& area) override {
        (image == LessonImage::Sky ? sky_ : chart_).Changed(area);
    }

    void ControlsChanged(const ControlSet& changed) override {
        if (!reporting_)
            return;
        std::size_t count = 0;
        for (std::size_t row = 0; row < controls::RowCount; ++row) {
            if (!changed.test(row) || controls::Rows[row].faces == Faces::Desktop)
                continue;
            const ControlState state = lesson_->StateOf(row);
            const std::string* text = DateText(row);
            int* reported = states_.data() + 5 * count++;
            reported[0] = static_cast<int>(row);
            reported[1] = state.shown ? 1 : 0;
            reported[2] = state.enabled ? 1 : 0;
            reported[3] = state.value;
            reported[4] = text == nullptr
                              ? 0
                              : static_cast<int>(reinterpret_cast<std::uintptr_t>(text->c_str()));
        }
        if (count > 0)
            PageShowControls(states_.data(), static_cast<int>(count));
    }

  private:
    const std::string* DateText(std::size_t row) const {
        const DateTexts& date = lesson_->Date();
        return row == DayField     ? &date.day
               : row == MonthField ? &date.month
               : row == YearField  ? &date.year
                                   : nullptr;
    }

    // The days a second at the speed bar's position, when the rounded figure changes.
    void ShowSpeed() {
        const std::optional<double> days = pacing_.DaysPerSecond(lesson_->CurrentChoices().speed);
        const double shown = days ? RoundedDaysPerSecond(*days) : -1.0;
        if (shown != shownSpeed_)
            PageShowSpeed(shown);
        shownSpeed_ = shown;
    }

    // Shows what has changed and lets the browser run until `wakeAt`: at once for 0,
    // until the next input for a negative time.
    void Yield(double wakeAt) {
        sky_.ShowChanges(lesson_->Sky().Shown());
        chart_.ShowChanges(lesson_->Chart().Shown());
        for (std::size_t row = 0; row < controls::RowCount; ++row)
            accepted_[row] = lesson_->KeyAccepted(row) ? 1 : 0;
        PageWait(wakeAt, lesson_->ActiveRuns(), accepted_.data(),
                 static_cast<int>(accepted_.size()));
        lastYield_ = emscripten_get_now();
    }

    // A page opened on a day its address names shows the simulation on that day, as a
    // link or bookmark to it was made; a text that names no day of the lesson leaves it
    // at its start, with the message of the dates and the form it takes.
    void OpenOnAddressDate() {
        if (PageAddressDate(text_.data(), static_cast<int>(text_.size())) == 0)
            return;
        Guarded([this] { lesson_->ShowSimulation(); });
        GoToDate(text_.data());
    }

    void GoToDate(const std::string& text) {
        bool accepted = false;
        Guarded([this, &text, &accepted] { accepted = lesson_->EnterDate(text); });
        PageDateEntered(text.c_str(), accepted ? 1 : 0);
    }

    // Every command the page has queued, in order.
    void RunQueued() {
        int value = 0;
        for (int row = PageNextCommand(&value, text_.data(), static_cast<int>(text_.size()));
             row >= 0; row = PageNextCommand(&value, text_.data(), static_cast<int>(text_.size())))
            Run(static_cast<std::size_t>(row), value, text_.data());
    }

    // The command of the control of row `row`, with its value; a date to go to comes as
    // the text the user typed (or the page's address names), which the lesson reads.
    void Run(std::size_t row, int value, const char* text) {
        if (row >= controls::RowCount)
            return;
        if (controls::Rows[row].command == LessonCommand::GoToDate)
            return GoToDate(text);
        Guarded([this, row, value] { lesson_->Operate(row, value); });
        // The lesson speaks another language: its pictures in that lettering, with what
        // is drawn on them kept.
        const InterfaceLanguage language = lesson_->CurrentChoices().language;
        if (language != language_) {
            language_ = language;
            Guarded([this] {
                lesson_->SetScale(lesson_->Scale(), WebSkyPictures(LetteringOf(language_)),
                                  WebChartPicture(LetteringOf(language_)));
            });
        }
        // The bar has moved, or a run has ended: the figure from all its measurements.
        const LessonCommand command = controls::Rows[row].command;
        if (command == LessonCommand::SetSpeed || command == LessonCommand::RunOneRevolution ||
            command == LessonCommand::RunManyRevolutions)
            ShowSpeed();
    }

    // An error ends only the command that raised it, as on the desktop.
    template <typename Command> static void Guarded(const Command& command) {
        try {
            command();
        } catch (const std::exception& error) {
            PageReportError(error.what());
        }
    }

    InterfaceLanguage language_;
    std::optional<Lesson> lesson_;
    ShownImage sky_{static_cast<int>(controls::IndexOf("skyView"))};
    ShownImage chart_{static_cast<int>(controls::IndexOf("chartView"))};
    bool reporting_ = false;
    // The rows reported to the page: index, shown, enabled, value, text's address.
    std::array<int, 5 * controls::RowCount> states_{};
    std::array<unsigned char, controls::RowCount> accepted_{};
    // The text of the command being taken: a date as typed, which the page cuts to fewer
    // characters than this.
    std::array<char, 256> text_{};
    double lastYield_ = 0.0;
    bool preparingJumps_ = true;
    // About 5 ms of work in WebAssembly.
    static constexpr int PreparedDaysAtATime = 200;
    double pacedUntil_ = 0.0;
    // The page waits until the pacing's time, and the step's work falls into the wait.
    PacingMeter pacing_{[] { return emscripten_get_now() * 1e-3; }, BusyDelay,
                        PacingKind::Scheduled};
    double lastPacingEnd_ = 0.0;
    int stepsSinceSpeedShown_ = 0;
    double shownSpeed_ = -2.0;
};

} // namespace

int main() {
    static PageHost host;
    host.Start();
}
