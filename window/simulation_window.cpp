#include "window/simulation_window.h"

#include "lesson/built_in_lesson_pictures.h"
#include "lesson/measurement_marks.h"
#include "platform/arrow_key_radio_button.h"
#include "platform/event_pump.h"
#include "platform/fonts.h"
#include "platform/handler_guard.h"
#include "platform/translations.h"
#include "simulation/pacing_delay.h"
#include "simulation/pacing_speed.h"
#include "window/background_picture_drawing.h"
#include "window/layout_places.h"
#include "window/lesson_image_view.h"
#include "window/lesson_picture.h"
#include "window/measurement_legend.h"
#include "window/picture_lettering.h"
#include "window/scaled_layout.h"
#include "window/window_icon.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QScrollBar>
#include <QStandardPaths>

namespace {

// The window's own face, beneath the backdrop.
constexpr QRgb WindowColour = qRgb(0x4B, 0x4B, 0x4B);

// The pacing delay timed before the first run: about a millisecond on the 2-core build
// machine, three times.
constexpr std::int32_t CalibrationIterations = 20000;
// During a run the speed figure follows the measurements every so many day steps.
constexpr int StepsPerSpeedShowing = 64;

double SecondsOnTheSteadyClock() {
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return static_cast<double>(started.nsecsElapsed()) * 1e-9;
}

// The pacing delay is timed once a process, so every window starts from the same figure.
const PacingMeter& CalibratedPacing() {
    static const PacingMeter calibrated = [] {
        PacingMeter meter(SecondsOnTheSteadyClock, BusyDelay);
        meter.Calibrate(CalibrationIterations);
        return meter;
    }();
    return calibrated;
}

SimulationWindow::PictureDialogs DesktopPictureDialogs() {
    return {[](QWidget& parent, const QString& proposedPath) {
                return QFileDialog::getSaveFileName(&parent, SimulationWindow::tr("Bild speichern"),
                                                    proposedPath,
                                                    SimulationWindow::tr("PNG-Bilder (*.png)"));
            },
            [](QWidget& parent, const QString& message) {
                QMessageBox::warning(&parent, QStringLiteral("Orvani"), message);
            }};
}

} // namespace

SimulationWindow::SimulationWindow(const QString& language, Assembly assembly)
    : controls_([this](std::size_t row, std::int32_t value) { Command(row, value); }),
      pacing_(SecondsOnTheSteadyClock, BusyDelay), pictureDialogs_(DesktopPictureDialogs()),
      language_(LanguageOfCode(language.toStdString()).value_or(InterfaceLanguage::German)),
      lettering_(LetteringOf(language_)) {
    setWindowTitle(QStringLiteral("Orvani"));
    setWindowIcon(ProgramIcon());
    SetDesignedGeometry(places::RestoredWindow, places::PanelsExtent);
    setFont(DesignFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(WindowColour));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    CreateBackdrop();
    CreateTitlePage();
    if (assembly == Assembly::Whole)
        CreateSimulation();
    SetOnFirstActivation([this] {
        if (lesson_ == nullptr)
            CreateSimulation();
        lesson_->StartSimulation();
    });
}

SimulationWindow::~SimulationWindow() = default;

void SimulationWindow::CreateSimulation() {
    pacing_ = CalibratedPacing();
    lesson_ =
        std::make_unique<Lesson>(static_cast<LessonHost&>(*this), BuiltInSkyPictures(lettering_),
                                 BuiltInChartPicture(lettering_));
    CreatePanels();
    ReachLanguageSwitch(false);
    lesson_->ChooseLanguage(language_);
    ShowSpeed();
    SetTabOrder();
    ConnectCommands();
    CreateKeyboardShortcuts();
    ShowControlsMadeSinceShown();
    scaledLayout_ = std::make_unique<ScaledLayout>(*this);
    pictureDrawing_ = NewPictureDrawing();
    FollowWindowSize();
}

// The lettering is taken along, as the drawing runs on a worker thread.
std::unique_ptr<BackgroundPictureDrawing> SimulationWindow::NewPictureDrawing() {
    return std::make_unique<BackgroundPictureDrawing>(
        [lettering = lettering_](double scale) { return DrawLessonPictures(lettering, scale); },
        [this](double scale, LessonPictures pictures) {
            TakeLessonScale(scale, std::move(pictures));
        });
}

void SimulationWindow::ReachLanguageSwitch(bool reachable) {
    for (const char* language : {"germanButton", "englishButton"})
        controls_.As<ArrowKeyRadioButton>(language).SetKeyboardReachable(reachable);
}

void SimulationWindow::ConnectCommands() {
    SetOnCloseRequest([this] { return MayCloseNow(); });
}

// The lesson's commands go to the lesson; the window's own are "Ende", "Simulation" and
// saving the picture.
void SimulationWindow::Command(std::size_t index, std::int32_t value) {
    const ControlRow& row = controls::Rows[index];
    // A click on the choice already made changes nothing.
    if (row.kind == ControlKind::Choice && lesson_->StateOf(index).value == 1)
        return;
    switch (row.command) {
    case LessonCommand::End:
        return End();
    case LessonCommand::ShowSimulation:
        return ShowSimulation();
    case LessonCommand::SavePicture:
        return SavePicture();
    default:
        break;
    }
    lesson_->Operate(index, value);
    // The bar has moved, or a run has ended: the figure from all its measurements.
    if (row.command == LessonCommand::SetSpeed || row.command == LessonCommand::RunOneRevolution ||
        row.command == LessonCommand::RunManyRevolutions)
        ShowSpeed();
}

// On the title page "Simulation" is the one control for the keyboard, so Tab has nowhere
// else to go and changes nothing (not even the focus's mark).
bool SimulationWindow::focusNextPrevChild(bool next) {
    if (lesson_ == nullptr || lesson_->Offers().titlePageShown)
        return true;
    return MainWindow::focusNextPrevChild(next);
}

// The sky view shows its last frame at once, the star where it stands, and the focus
// goes to the one-revolution button, where a lesson begins.
void SimulationWindow::ShowSimulation() {
    lesson_->ShowSimulation();
    controls_.Widget("oneRevolutionButton")->setFocus(Qt::OtherFocusReason);
}

void SimulationWindow::End() {
    lesson_->RequestStop();
    close();
}

// Closing the window, by "Ende" or by the frame's close button, stops every run: the
// window closes once the active runs have unwound, within one day step, and the lesson
// outlives every handler that can still draw.
bool SimulationWindow::MayCloseNow() {
    return lesson_ == nullptr || lesson_->StopForClosing([this] { close(); });
}

void SimulationWindow::DispatchPendingInput() {
    DispatchPendingEvents();
}

void SimulationWindow::WaitForInput() {
    WaitForEvents();
}

void SimulationWindow::Pace(std::int32_t speedBarPosition) {
    pacing_.Pace(speedBarPosition);
    if (++stepsSinceSpeedShown_ >= StepsPerSpeedShowing) {
        stepsSinceSpeedShown_ = 0;
        ShowSpeed();
    }
}

CivilDate SimulationWindow::Today() const {
    return {today_.day(), today_.month(), today_.year()};
}

void SimulationWindow::ImageChanged(LessonImage image, const PixelBox& area) {
    const QRect changed(area.left, area.top, area.right - area.left, area.bottom - area.top);
    if (image == LessonImage::Sky) {
        SkyView().ShowChanged(changed);
        ShowMeasurementLegends(); // the cross's colour follows the inversions
    } else
        ChartView().ShowChanged(changed);
}

void SimulationWindow::ControlsChanged(const ControlSet& changed) {
    static constexpr std::size_t day = controls::IndexOf("dayField");
    static constexpr std::size_t month = controls::IndexOf("monthField");
    static constexpr std::size_t year = controls::IndexOf("yearField");
    static constexpr std::size_t titlePanel = controls::IndexOf("titlePanel");
    static constexpr std::size_t measurements = controls::IndexOf("measurementsBox");
    static constexpr std::size_t english = controls::IndexOf("englishButton");
    const DateTexts& date = lesson_->Date();
    if (changed.test(day))
        controls_.ShowText(day, QString::fromStdString(date.day));
    if (changed.test(month))
        controls_.ShowText(month, QString::fromStdString(date.month));
    if (changed.test(year))
        controls_.ShowText(year, QString::fromStdString(date.year));
    if ((changed & ~ControlSet().set(day).set(month).set(year)).none())
        return;
    for (std::size_t row = 0; row < controls::RowCount; ++row)
        if (changed.test(row))
            controls_.Show(row, lesson_->StateOf(row));
    // Whenever the title page shows, the focus goes to "Simulation", and the keyboard
    // reaches nothing else (the panels beneath are disabled; the language is chosen
    // there with the mouse).
    if (changed.test(titlePanel)) {
        const bool titleShown = lesson_->Offers().titlePageShown;
        ReachLanguageSwitch(!titleShown);
        if (titleShown)
            controls_.Widget("simulationButton")->setFocus(Qt::OtherFocusReason);
    }
    if (changed.test(measurements))
        ShowMeasurementLegends();
    if (changed.test(english) && lesson_->CurrentChoices().language != language_)
        SwitchLanguage(lesson_->CurrentChoices().language);
}

// "377 Tage/s", "18,9 Tage/s", "1.890 Tage/s"; without a measurement at that position
// (at the right end before the first run) the bar's fastest is named instead.
void SimulationWindow::ShowSpeed() {
    const std::optional<double> daysPerSecond =
        pacing_.DaysPerSecond(lesson_->CurrentChoices().speed);
    const QLocale locale(language_ == InterfaceLanguage::English ? QLocale::English
                                                                 : QLocale::German);
    QString text;
    if (daysPerSecond) {
        const double shown = RoundedDaysPerSecond(*daysPerSecond);
        text = tr("%1 Tage/s").arg(locale.toString(shown, 'f', shown < 100.0 ? 1 : 0));
    } else
        text = tr("so schnell wie möglich");
    auto& figure = controls_.As<QLabel>("speedFigure");
    if (figure.text() != text)
        figure.setText(text);
}

// The translations, every text and the pictures at the lesson's size; the lesson goes on
// as it was, a run included.
void SimulationWindow::SwitchLanguage(InterfaceLanguage language) {
    language_ = language;
    lettering_ = LetteringOf(language);
    const QString code = QString::fromLatin1(CodeOf(language).data());
    UseTranslations(code);
    RememberLanguage(code);
    ShowTexts();
    ShowSpeed();
    // The pictures kept for other sizes have the old lettering.
    pictureDrawing_ = NewPictureDrawing();
    TakeLessonScale(lessonScale_, DrawLessonPictures(lettering_, lessonScale_));
}

void SimulationWindow::ShowMeasurementLegends() {
    const bool shown = lesson_->CurrentChoices().measurementsShown;
    skyLegend_->Show(shown, SkyMeasurementColour(lesson_->Display().invertCount));
    chartLegend_->Show(shown, ChartMeasurementColour);
}

void SimulationWindow::SavePicture() {
    // The picture as shown when the key was pressed; a run waits while the dialog shows.
    const QImage picture = LessonPicture(*lesson_);
    if (pictureFolder_.isEmpty())
        pictureFolder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString path = pictureDialogs_.askWhereToSave(
        *this, QDir(pictureFolder_).filePath(ProposedPictureName(lesson_->Date())));
    if (path.isEmpty())
        return;
    pictureFolder_ = QFileInfo(path).absolutePath();
    const QString failure = SavePicturePng(picture, path);
    if (!failure.isEmpty())
        pictureDialogs_.tellFailure(*this, tr("Das Bild konnte nicht gespeichert werden:\n%1\n\n%2")
                                               .arg(QDir::toNativeSeparators(path), failure));
}

void SimulationWindow::CopyPicture() {
    QGuiApplication::clipboard()->setImage(LessonPicture(*lesson_));
}
