// The lesson in a web page: the engine compiled to WebAssembly, shown by web/orvani.js.
//
// main() owns the loop. The page's listeners only queue command ids, which the pump
// below reads; the engine yields to the browser through one asynchronous import
// (PageWait) when a frame is due, while the run is paced, or until the next input
// while nothing runs or a run is paused. So JavaScript never calls into the engine
// while it is suspended, and a command given during a run runs nested between two day
// steps, as on the desktop.

#include "lesson/lesson.h"
#include "simulation/pacing_delay.h"
#include "simulation/pacing_speed.h"
#include "web/web_pictures.h"

#include <algorithm>
#include <cstdint>
#include <emscripten.h>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// clang-format off
EM_JS(void, PageDeclareCommands, (const char* names), {
    Module.page.declareCommands(UTF8ToString(names));
});
EM_JS(int, PageNextCommand, (), {
    return Module.page.takeCommand();
});
EM_JS(int, PageWantsEnglish, (), {
    return Module.page.english ? 1 : 0;
});
// Resolves at `wakeAt` (performance.now() milliseconds), or with a negative `wakeAt`
// once input has arrived; `runs` tells the page how many runs are active.
EM_ASYNC_JS(void, PageWait, (double wakeAt, int runs), {
    await Module.page.wait(wakeAt, runs);
});
EM_JS(void, PageShowImage, (int which, const void* rgba, int width, int height,
                            int left, int top, int right, int bottom), {
    Module.page.showImage(which, HEAPU8, rgba, width, height, left, top, right, bottom);
});
EM_JS(void, PageShowDate, (const char* day, const char* month, const char* year), {
    Module.page.showDate(UTF8ToString(day), UTF8ToString(month), UTF8ToString(year));
});
EM_JS(void, PageShowCaptions, (int titlePageShown, int pauseOffered, int chartShown,
                               int dateStopOffered, int dateStopResumeOffered,
                               int dateStopResumeEnabled, int stopAtToday,
                               int measurementsShown), {
    Module.page.showCaptions({titlePageShown : !!titlePageShown, pauseOffered : !!pauseOffered,
                              chartShown : !!chartShown, dateStopOffered : !!dateStopOffered,
                              dateStopResumeOffered : !!dateStopResumeOffered,
                              dateStopResumeEnabled : !!dateStopResumeEnabled,
                              stopAtToday : !!stopAtToday,
                              measurementsShown : !!measurementsShown});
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

struct PageCommand {
    const char* name;
    void (*run)(Lesson& lesson, int value);
};

// The page names these commands in its controls' data-command attributes; a value
// comes with those that carry a choice.
constexpr PageCommand PageCommands[] = {
    {"simulation", [](Lesson& lesson, int) { lesson.ShowSimulation(); }},
    {"info", [](Lesson& lesson, int) { lesson.ShowInfo(); }},
    {"runOne", [](Lesson& lesson, int) { lesson.RunOneRevolution(); }},
    {"runMany", [](Lesson& lesson, int) { lesson.RunManyRevolutions(); }},
    {"pause", [](Lesson& lesson, int) { lesson.Pause(); }},
    {"resume", [](Lesson& lesson, int) { lesson.Resume(); }},
    {"reset", [](Lesson& lesson, int) { lesson.Reset(); }},
    {"invert", [](Lesson& lesson, int) { lesson.InvertColours(); }},
    // A page cannot close its tab: "Ende" ends every run.
    {"end", [](Lesson& lesson, int) { lesson.RequestStop(); }},
    {"chart", [](Lesson& lesson, int shown) { lesson.ShowChart(shown != 0); }},
    {"orbitView",
     [](Lesson& lesson, int view) { lesson.ChooseOrbitView(OrbitViews[std::clamp(view, 0, 2)]); }},
    {"precession", [](Lesson& lesson, int on) { lesson.SetPrecession(on != 0); }},
    {"stopAtToday", [](Lesson& lesson, int chosen) { lesson.SetStopAtToday(chosen != 0); }},
    {"measurements", [](Lesson& lesson, int shown) { lesson.ShowMeasurements(shown != 0); }},
    {"dateStopResume", [](Lesson& lesson, int) { lesson.ResumeAfterDateStop(); }},
    {"speed", [](Lesson& lesson, int position) { lesson.SetSpeed(std::clamp(position, 0, 100)); }},
};

std::string CommandNames() {
    std::string names;
    for (const PageCommand& command : PageCommands)
        names += std::string(names.empty() ? "" : ",") + command.name;
    return names;
}

class PageHost final : public LessonHost {
  public:
    PageHost() {
        const PictureLanguage lettering =
            PageWantsEnglish() ? PictureLanguage::English : PictureLanguage::German;
        lesson_.emplace(*this, WebSkyPictures(lettering), WebChartPicture(lettering));
        // The page's pacing is a wait of a set length per iteration, known rather than
        // timed; a day step's own work is measured as runs happen.
        pacing_.RecordPacing(PacingCount(0), PacingCount(0) * PacingIterationMilliseconds * 1e-3);
    }

    void Start() {
        PageDeclareCommands(CommandNames().c_str());
        // The canvases start empty; the lesson reports only what it draws anew.
        sky_.Changed(lesson_->Sky().Shown().Box());
        chart_.Changed(lesson_->Chart().Shown().Box());
        Guarded([this] { lesson_->StartSimulation(); });
        ShowSpeed();
        for (;;)
            WaitForInput();
    }

    void DispatchPendingInput() override {
        if (emscripten_get_now() - lastYield_ >= FrameMilliseconds)
            Yield(0.0);
        for (int command = PageNextCommand(); command >= 0; command = PageNextCommand())
            Run(command);
    }

    void WaitForInput() override {
        Yield(-1.0);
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

    void TextsChanged(LessonTexts which) override {
        if (which == LessonTexts::Date) {
            const DateTexts& date = lesson_->Date();
            PageShowDate(date.day.c_str(), date.month.c_str(), date.year.c_str());
            return;
        }
        const Captions& captions = lesson_->CurrentCaptions();
        const Choices& choices = lesson_->CurrentChoices();
        PageShowCaptions(captions.titlePageShown, captions.pauseOffered, choices.chartShown,
                         captions.dateStopOffered, captions.dateStopResumeOffered,
                         captions.dateStopResumeEnabled, choices.stopAtToday,
                         choices.measurementsShown);
    }

  private:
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
        PageWait(wakeAt, lesson_->ActiveRuns());
        lastYield_ = emscripten_get_now();
    }

    void Run(int command) {
        const int index = command & 0xff;
        if (index >= static_cast<int>(std::size(PageCommands)))
            return;
        Guarded([this, index, value = command >> 8] { PageCommands[index].run(*lesson_, value); });
        // The bar has moved, or a run has ended: the figure from all its measurements.
        const std::string_view name = PageCommands[index].name;
        if (name == "speed" || name == "runOne" || name == "runMany")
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

    std::optional<Lesson> lesson_;
    ShownImage sky_{0};
    ShownImage chart_{1};
    double lastYield_ = 0.0;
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
