#include "window/simulation_window.h"

#include "lesson/built_in_lesson_pictures.h"
#include "lesson/measurement_marks.h"
#include "platform/event_pump.h"
#include "platform/fonts.h"
#include "platform/handler_guard.h"
#include "simulation/pacing_delay.h"
#include "window/background_picture_drawing.h"
#include "window/chart_panel.h"
#include "window/date_panel.h"
#include "window/layout_places.h"
#include "window/lesson_image_view.h"
#include "window/lesson_picture.h"
#include "window/measurement_legend.h"
#include "window/orbit_view_panel.h"
#include "window/panel_building.h"
#include "window/picture_lettering.h"
#include "window/precession_panel.h"
#include "window/run_panel.h"
#include "window/scaled_layout.h"
#include "window/sky_panel.h"
#include "window/title_panel.h"
#include "window/window_icon.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPalette>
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
    : pacing_(SecondsOnTheSteadyClock, BusyDelay), pictureDialogs_(DesktopPictureDialogs()) {
    setWindowTitle(QStringLiteral("Orvani"));
    setWindowIcon(ProgramIcon());
    SetDesignedGeometry(places::RestoredWindow, places::PanelsExtent);
    setFont(DesignFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(WindowColour));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    CreateBackdrop();
    CreateTitlePage(language);
    if (assembly == Assembly::Whole)
        CreateSimulation(language);
    SetOnFirstActivation([this, language] {
        if (lesson_ == nullptr)
            CreateSimulation(language);
        lesson_->StartSimulation();
    });
}

SimulationWindow::~SimulationWindow() = default;

void SimulationWindow::CreateSimulation(const QString& language) {
    lettering_ = LetteringOf(language);
    pacing_ = CalibratedPacing();
    lesson_ =
        std::make_unique<Lesson>(static_cast<LessonHost&>(*this), BuiltInSkyPictures(lettering_),
                                 BuiltInChartPicture(lettering_));
    CreatePanels();
    SetTabOrder();
    ConnectCommands();
    CreateKeyboardShortcuts();
    ShowControlsMadeSinceShown();
    scaledLayout_ = std::make_unique<ScaledLayout>(*this);
    pictureDrawing_ = std::make_unique<BackgroundPictureDrawing>(
        [lettering = lettering_](double scale) { return DrawLessonPictures(lettering, scale); },
        [this](double scale, LessonPictures pictures) {
            TakeLessonScale(scale, std::move(pictures));
        });
    FollowWindowSize();
}

// The panels connect their controls to the lesson's commands; the window's own are
// "Ende", "Simulation" and the close request.
void SimulationWindow::ConnectCommands() {
    ConnectGuarded(&runPanel_->CommandButton(RunCommand::End), &QPushButton::clicked, this,
                   [this] { End(); });
    ConnectGuarded(&titlePanel_->SimulationButton(), &QPushButton::clicked, this,
                   [this] { ShowSimulation(); });
    SetOnCloseRequest([this] { return MayCloseNow(); });
}

// The sky view shows its last frame at once, the star where it stands, and the focus
// goes to "ein Umlauf", where a lesson begins.
void SimulationWindow::ShowSimulation() {
    lesson_->ShowSimulation();
    runPanel_->FocusFirstCommand();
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
        runPanel_->ShowSpeed();
    }
}

CivilDate SimulationWindow::Today() const {
    return {today_.day(), today_.month(), today_.year()};
}

void SimulationWindow::ImageChanged(LessonImage image, const PixelBox& area) {
    const QRect changed(area.left, area.top, area.right - area.left, area.bottom - area.top);
    if (image == LessonImage::Sky) {
        skyPanel_->View().ShowChanged(changed);
        ShowMeasurementLegends(); // the cross's colour follows the inversions
    } else
        chartPanel_->View().ShowChanged(changed);
}

void SimulationWindow::TextsChanged(LessonTexts which) {
    if (which == LessonTexts::Date)
        datePanel_->ShowDate(lesson_->Date());
    else
        ShowCaptions();
}

void SimulationWindow::ShowCaptions() {
    const Captions& captions = lesson_->CurrentCaptions();
    const Choices& choices = lesson_->CurrentChoices();
    titlePanel_->setVisible(captions.titlePageShown);
    if (captions.pauseOffered)
        runPanel_->OfferPause();
    else
        runPanel_->OfferResume();
    chartPanel_->setVisible(choices.chartShown);
    datePanel_->ShowDateStop(captions, choices);
    ShowMeasurementLegends();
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
