#include "window/simulation_window.h"

#include "lesson/built_in_lesson_pictures.h"
#include "lesson/measurement_marks.h"
#include "platform/arrow_key_radio_button.h"
#include "platform/fonts.h"
#include "platform/handler_guard.h"
#include "platform/translations.h"
#include "simulation/pacing_speed.h"
#include "window/layout_places.h"
#include "window/lesson_picture.h"
#include "window/lesson_scaling.h"
#include "window/measurement_legend.h"
#include "window/paced_time_bar.h"
#include "window/picture_lettering.h"
#include "window/scaled_lesson_pictures.h"
#include "window/window_icon.h"
#include "window/window_keys.h"
#include "window/window_lesson_host.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

namespace {

// The window's own face, beneath the backdrop.
constexpr QRgb WindowColour = qRgb(0x4B, 0x4B, 0x4B);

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

// About 3 ms of work at a time on this machine's class.
constexpr int PreparedDaysAtATime = 500;

} // namespace

SimulationWindow::SimulationWindow(const QString& language, Assembly assembly)
    : controls_([this](std::size_t row, std::int32_t value) { Command(row, value); }),
      pictureDialogs_(DesktopPictureDialogs()),
      language_(LanguageOfCode(language.toStdString()).value_or(InterfaceLanguage::German)) {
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
    SetOnFirstActivation([this, assembly] {
        if (assembly == Assembly::TitlePageFirst)
            CreateSimulation();
        lesson_->StartSimulation();
        if (openingDate_) {
            ShowSimulation();
            lesson_->GoToDay(RunTimeline::DayOf(*openingDate_));
        }
        PrepareJumpsWhenIdle();
    });
}

// What a first jump into each revolution would work out, a few milliseconds at a time
// whenever the event loop has nothing else to do (a run's pumps included), so that every
// jump shows its day at once.
void SimulationWindow::PrepareJumpsWhenIdle() {
    auto* preparation = new QTimer(this);
    connect(preparation, &QTimer::timeout, this, [this, preparation] {
        bool left = false;
        RunGuarded([&] { left = lesson_->PrepareJumps(PreparedDaysAtATime); });
        if (!left)
            preparation->deleteLater();
    });
    preparation->start(0);
}

void SimulationWindow::OpenOn(const CivilDate& date) {
    openingDate_ = date;
}

SimulationWindow::~SimulationWindow() = default;

void SimulationWindow::CreateSimulation() {
    host_ = std::make_unique<WindowLessonHost>(
        controls_,
        WindowLessonHost::Followers{[this](const ControlSet& changed) { ShowControls(changed); },
                                    [this] { ShowMeasurementLegends(); }, [this] { ShowSpeed(); }});
    const PictureLanguage lettering = LetteringOf(language_);
    lesson_ = std::make_unique<Lesson>(*host_, BuiltInSkyPictures(lettering),
                                       BuiltInChartPicture(lettering));
    CreatePanels();
    timeBar_ = new PacedTimeBar(controls_.As<QScrollBar>("timeBar"));
    ReachLanguageSwitch(false);
    lesson_->ChooseLanguage(language_);
    ShowSpeed();
    SetTabOrder();
    SetOnCloseRequest([this] { return MayCloseNow(); });
    ShowControlsMadeSinceShown();
    scaling_ = std::make_unique<LessonScaling>(*this, *lesson_, controls_, lettering);
    keys_ = std::make_unique<WindowKeys>(
        *this, controls_, *lesson_, *scaling_,
        WindowKeys::Commands{[this](std::size_t row) { Command(row, 0); },
                             [this] { CopyPicture(); }});
    ShowTexts();
}

void SimulationWindow::SetToday(const QDate& today) {
    host_->SetToday(today);
}

const QDate& SimulationWindow::TodaysDate() const {
    return host_->TodaysDate();
}

const PacingMeter& SimulationWindow::Pacing() const {
    return host_->Pacing();
}

bool SimulationWindow::LessonSizeSettled() const {
    return scaling_->Settled();
}

void SimulationWindow::ReachLanguageSwitch(bool reachable) {
    for (const char* language : {"germanButton", "englishButton"})
        controls_.As<ArrowKeyRadioButton>(language).SetKeyboardReachable(reachable);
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
    case LessonCommand::GoToDate:
        return GoToEnteredDate();
    default:
        break;
    }
    lesson_->Operate(index, value);
    // The bar has moved, or a run has ended: the figure from all its measurements.
    if (row.command == LessonCommand::SetSpeed || row.command == LessonCommand::RunOneRevolution ||
        row.command == LessonCommand::RunManyRevolutions)
        ShowSpeed();
    if (row.parent == "timePanel" && row.kind == ControlKind::Button)
        AnnounceDate();
}

// A screen reader says the day a time control has gone to: the time panel describes it
// and raises an alert.
void SimulationWindow::AnnounceDate() {
    QWidget* panel = controls_.Widget("timePanel");
    const DateTexts& date = lesson_->Date();
    panel->setAccessibleDescription(tr("Datum: %1.%2.%3")
                                        .arg(QString::fromStdString(date.day),
                                             QString::fromStdString(date.month),
                                             QString::fromStdString(date.year)));
    QAccessibleEvent alert(panel, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// On the title page "Simulation" is the one control for the keyboard, so Tab has nowhere
// else to go and changes nothing (not even the focus's mark).
bool SimulationWindow::focusNextPrevChild(bool next) {
    if (titlePageShown_)
        return true;
    return MainWindow::focusNextPrevChild(next);
}

// The sky view shows its last frame at once, the star where it stands, and the focus
// goes to the one-revolution button, where a lesson begins.
void SimulationWindow::ShowSimulation() {
    lesson_->ShowSimulation();
    controls_.Widget("oneRevolutionButton")->setFocus(Qt::OtherFocusReason);
}

// The date typed in the date field; the field is cleared once it has been shown, and
// keeps a date the lesson refused, for the user to mend.
void SimulationWindow::GoToEnteredDate() {
    auto& entry = controls_.As<QLineEdit>("dateEntry");
    if (lesson_->EnterDate(entry.text().toStdString())) {
        entry.clear();
        AnnounceDate();
        return;
    }
    QAccessibleEvent alert(controls_.Widget("dateEntryMessage"), QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void SimulationWindow::End() {
    lesson_->RequestStop();
    close();
}

// Closing the window, by "Ende" or by the frame's close button, stops every run: the
// window closes once the active runs have unwound, within one day step, and the lesson
// outlives every handler that can still draw.
bool SimulationWindow::MayCloseNow() {
    return lesson_->StopForClosing([this] { close(); });
}

void SimulationWindow::ShowControls(const ControlSet& changed) {
    static constexpr std::size_t day = controls::IndexOf("dayField");
    static constexpr std::size_t month = controls::IndexOf("monthField");
    static constexpr std::size_t year = controls::IndexOf("yearField");
    static constexpr std::size_t titlePanel = controls::IndexOf("titlePanel");
    static constexpr std::size_t measurements = controls::IndexOf("measurementsBox");
    static constexpr std::size_t english = controls::IndexOf("englishButton");
    static constexpr std::size_t timeBar = controls::IndexOf("timeBar");
    const DateTexts& date = lesson_->Date();
    if (changed.test(day))
        controls_.ShowText(day, QString::fromStdString(date.day));
    if (changed.test(month))
        controls_.ShowText(month, QString::fromStdString(date.month));
    if (changed.test(year))
        controls_.ShowText(year, QString::fromStdString(date.year));
    if (changed.test(timeBar))
        timeBar_->Show(lesson_->StateOf(timeBar).value);
    const ControlSet everyDay = ControlSet().set(day).set(month).set(year).set(timeBar);
    if ((changed & ~everyDay).none())
        return;
    for (std::size_t row = 0; row < controls::RowCount; ++row)
        if (changed.test(row) && row != timeBar)
            controls_.Show(row, lesson_->StateOf(row));
    // Whenever the title page shows, the focus goes to "Simulation", and the keyboard
    // reaches nothing else (the panels beneath are disabled; the language is chosen
    // there with the mouse).
    if (changed.test(titlePanel)) {
        titlePageShown_ = lesson_->Offers().titlePageShown;
        ReachLanguageSwitch(!titlePageShown_);
        if (titlePageShown_)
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
        host_->Pacing().DaysPerSecond(lesson_->CurrentChoices().speed);
    const QLocale locale(language_ == InterfaceLanguage::English ? QLocale::English
                                                                 : QLocale::German);
    QString text;
    if (daysPerSecond) {
        const double shown = RoundedDaysPerSecond(*daysPerSecond);
        text = tr("%1 Tage/s").arg(locale.toString(shown, 'f', shown < 100.0 ? 1 : 0));
    } else
        text = tr("so schnell wie möglich");
    static constexpr std::size_t speedFigure = controls::IndexOf("speedFigure");
    auto& figure = controls_.As<QLabel>(speedFigure);
    if (figure.text() != text)
        figure.setText(text);
}

// The translations, every text and the pictures at the lesson's size; the lesson goes on
// as it was, a run included.
void SimulationWindow::SwitchLanguage(InterfaceLanguage language) {
    language_ = language;
    const QString code = QString::fromLatin1(CodeOf(language).data());
    UseTranslations(code);
    RememberLanguage(code);
    ShowTexts();
    ShowSpeed();
    scaling_->Letter(LetteringOf(language));
}

void SimulationWindow::ShowTexts() {
    keys_->ShowTexts();
    backdrop_->setAccessibleName(tr("Hintergrund"));
}

// At every change of the sky: the cross's colour follows the inversions.
void SimulationWindow::ShowMeasurementLegends() {
    static constexpr std::size_t skyLegend = controls::IndexOf("skyLegend");
    static constexpr std::size_t chartLegend = controls::IndexOf("chartLegend");
    const bool shown = lesson_->CurrentChoices().measurementsShown;
    controls_.As<MeasurementLegend>(skyLegend).Show(
        shown, SkyMeasurementColour(lesson_->Display().invertCount));
    controls_.As<MeasurementLegend>(chartLegend).Show(shown, ChartMeasurementColour);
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
