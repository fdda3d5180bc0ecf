// The window's layout: every control in its designed place, with its caption and
// start state, in the stacking and tab order of the design.

#include "pictures/built_in_pictures.h"
#include "platform/colour_value.h"
#include "platform/fonts.h"
#include "platform/interface_language.h"
#include "window/simulation_window.h"

#include <initializer_list>

namespace {

constexpr ColourValue BackdropColour = 0x005C5C5C;     // 6052956
constexpr ColourValue ControlPanelColour = 0x00414141; // 4276545
constexpr ColourValue TitlePanelColour = 0x004B4B4B;   // 4934475, also the window's own

template <typename Control>
Control* Placed(Control* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
    return control;
}

Panel* NewPanel(QWidget* parent, ColourValue colour, const QRect& geometry) {
    auto* panel = new Panel(parent);
    panel->SetColour(colour);
    panel->setGeometry(geometry);
    return panel;
}

// Labels size themselves to their text; only their position is set.
Label* NewLabel(QWidget* parent, const QString& caption, int left, int top) {
    auto* label = new Label(parent, caption);
    label->move(left, top);
    return label;
}

Edit* NewDateField(QWidget* parent, const QString& name, int left, int width) {
    auto* field = Placed(new Edit(parent), left, 57, width, 22);
    field->setFont(DesignFont());
    field->setAccessibleName(name);
    return field;
}

Bitmap Picture(BuiltInPicture which, PictureLanguage language) {
    return Bitmap(LoadBuiltInPicture(which, language));
}

} // namespace

void SimulationWindow::CreateBackdrop() {
    orbitSkyPicture = Placed(new ImageControl(this), 8, 724, 500, 700);
    orbitSkyPicture->SetVisible(false);
    coordinateSkyPicture = Placed(new ImageControl(this), 8, 724, 500, 700);
    coordinateSkyPicture->SetVisible(false);
    backdrop = new Shape(this);
    backdrop->SetBrushColour(BackdropColour);
    backdrop->AlignToClientArea();
}

void SimulationWindow::CreateSkyPanel() {
    skyPanel = NewPanel(this, clWhite, QRect(8, 8, 500, 700));
    plainSkyPicture = Placed(new ImageControl(skyPanel), 0, 0, 500, 700);
    skyPaintBox = Placed(new PaintBox(skyPanel), 0, 0, 500, 700);
}

void SimulationWindow::CreateRunPanel() {
    runPanel = NewPanel(this, ControlPanelColour, QRect(512, 8, 265, 241));
    speedLabel = NewLabel(runPanel, tr("Simulationsgeschwindigkeit"), 16, 192);
    resumeButton = Placed(new Button(runPanel, tr("Weiter")), 138, 80, 75, 25);
    resumeButton->SetVisible(false);
    endButton = Placed(new Button(runPanel, tr("Ende")), 138, 112, 75, 25);
    infoButton = Placed(new Button(runPanel, tr("Info")), 52, 112, 75, 25);
    pauseButton = Placed(new Button(runPanel, tr("Pause")), 138, 80, 75, 25);
    newButton = Placed(new Button(runPanel, tr("Neu")), 52, 80, 75, 25);
    manyRevolutionsButton = Placed(new Button(runPanel, tr("viele Umläufe")), 136, 16, 113, 25);
    oneRevolutionButton = Placed(new Button(runPanel, tr("ein Umlauf")), 16, 16, 113, 25);
    speedBar = Placed(new ScrollBar(runPanel), 16, 213, 233, 12);
    speedBar->SetPosition(95);
    speedBar->setAccessibleName(tr("Simulationsgeschwindigkeit"));
    invertButton = Placed(new Button(runPanel, tr("Farbe invertieren")), 52, 48, 161, 25);
    chartShownButton = Placed(new RadioButton(runPanel, tr("RV-Kurve")), 16, 160, 113, 17);
    chartHiddenButton = Placed(new RadioButton(runPanel, tr("keine RV-Kurve")), 112, 160, 137, 17);
    chartHiddenButton->SetChecked(true);
}

void SimulationWindow::CreateDatePanel() {
    datePanel = NewPanel(this, ControlPanelColour, QRect(784, 10, 228, 239));
    dayLabel = NewLabel(datePanel, tr("Tag"), 24, 40);
    monthLabel = NewLabel(datePanel, tr("Monat"), 80, 40);
    yearLabel = NewLabel(datePanel, tr("Jahr"), 136, 40);
    dateLabel = NewLabel(datePanel, tr("Datum:"), 24, 8);
    dayField = NewDateField(datePanel, tr("Tag"), 24, 41);
    monthField = NewDateField(datePanel, tr("Monat"), 80, 41);
    yearField = NewDateField(datePanel, tr("Jahr"), 136, 57);
    stopAtTodayBox =
        Placed(new CheckBox(datePanel, tr("bei heutigem Datum anhalten")), 24, 118, 161, 35);
    dateStopResumeButton = Placed(new Button(datePanel, tr("Weiter")), 24, 153, 161, 22);
    dateStopResumeButton->SetEnabled(false);
    measurementsBox = Placed(new CheckBox(datePanel, tr("Messdaten")), 24, 196, 161, 17);
}

void SimulationWindow::CreateCalendar() {
    todayCalendar = Placed(new Calendar(this), 536, 720, 320, 120);
    todayCalendar->SetVisible(false);
}

void SimulationWindow::CreateChartPanel() {
    chartPanel = NewPanel(this, ControlPanelColour, QRect(512, 368, 500, 340));
    chartPicture = Placed(new ImageControl(chartPanel), 0, 33, 500, 306);
    chartPaintBox = Placed(new PaintBox(chartPanel), 0, 33, 500, 306);
    chartLabel = NewLabel(chartPanel, tr("Radialgeschwindigkeit"), 176, 8);
    chartPanel->SetVisible(false);
}

void SimulationWindow::CreateOrbitViewPanel() {
    orbitViewPanel = NewPanel(this, ControlPanelColour, QRect(512, 256, 265, 105));
    orbitViewLabel = NewLabel(orbitViewPanel, tr("Bahnkurve"), 92, 8);
    orbitHiddenButton = Placed(new RadioButton(orbitViewPanel, tr("unsichtbar")), 16, 32, 153, 17);
    orbitHiddenButton->SetChecked(true);
    orbitShownButton = Placed(new RadioButton(orbitViewPanel, tr("sichtbar")), 16, 56, 145, 17);
    orbitWithCoordinatesButton = Placed(
        new RadioButton(orbitViewPanel, tr("sichtbar mit Koordinatensystem")), 16, 80, 241, 17);
}

void SimulationWindow::CreatePrecessionPanel() {
    precessionPanel = NewPanel(this, ControlPanelColour, QRect(784, 256, 228, 105));
    precessionLabel = NewLabel(precessionPanel, tr("Schwarzschild-Präzession"), 16, 8);
    precessionOnButton = Placed(new RadioButton(precessionPanel, tr("ein")), 16, 40, 49, 17);
    precessionOffButton = Placed(new RadioButton(precessionPanel, tr("aus")), 16, 64, 49, 17);
    precessionOffButton->SetChecked(true);
}

void SimulationWindow::CreateTitlePanel() {
    // Under the theme the title panel shows the theme's face, and the credit line its
    // text colour, as every panel does.
    titlePanel = NewPanel(this, TitlePanelColour, QRect(8, 8, 1009, 705));
    titlePicture = Placed(new ImageControl(titlePanel), 10, 24, 988, 590);
    creditLabel = new Label(titlePanel, tr("Orvani-Projekt 2020"));
    creditLabel->setFont(DesignFont(false));
    creditLabel->SetFontColour(clWhite);
    creditLabel->move(840, 680);
    simulationButton = Placed(new Button(titlePanel, tr("Simulation")), 432, 644, 137, 33);
}

// The pictures with lettering in the window's language.
void SimulationWindow::LoadPictures(const QString& language) {
    const PictureLanguage lettering =
        language == EnglishLanguage ? PictureLanguage::English : PictureLanguage::German;
    plainSkyPicture->AssignPicture(Picture(BuiltInPicture::PlainSky, lettering));
    orbitSkyPicture->AssignPicture(Picture(BuiltInPicture::OrbitSky, lettering));
    coordinateSkyPicture->AssignPicture(Picture(BuiltInPicture::CoordinateSky, lettering));
    chartPicture->AssignPicture(Picture(BuiltInPicture::VelocityChart, lettering));
    titlePicture->AssignPicture(Picture(BuiltInPicture::Title, lettering));
}

// Panel by panel in the window's tab order (sky, run, date, title, calendar, chart,
// orbit view, precession), each panel's controls in its own tab order. The focus starts
// on "Simulation", the one control the title panel offers.
void SimulationWindow::SetTabOrder() {
    const std::initializer_list<QWidget*> chain = {endButton,
                                                   infoButton,
                                                   pauseButton,
                                                   resumeButton,
                                                   newButton,
                                                   manyRevolutionsButton,
                                                   oneRevolutionButton,
                                                   speedBar,
                                                   invertButton,
                                                   chartShownButton,
                                                   chartHiddenButton,
                                                   dayField,
                                                   monthField,
                                                   yearField,
                                                   stopAtTodayBox,
                                                   dateStopResumeButton,
                                                   simulationButton,
                                                   todayCalendar,
                                                   orbitHiddenButton,
                                                   orbitShownButton,
                                                   orbitWithCoordinatesButton,
                                                   precessionOnButton,
                                                   precessionOffButton};
    QWidget* previous = nullptr;
    for (QWidget* control : chain) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    // "Messdaten" follows the date panel's "Weiter".
    QWidget::setTabOrder(dateStopResumeButton, measurementsBox);
    simulationButton->setFocus();
}
