// The window's layout: the backdrop, the panels in the designed stacking order, the
// pictures in the window's language and the tab order across the panels.

#include "pictures/built_in_pictures.h"
#include "platform/style_manager.h"
#include "window/chart_panel.h"
#include "window/date_panel.h"
#include "window/layout_places.h"
#include "window/measurement_legend.h"
#include "window/orbit_view_panel.h"
#include "window/panel_building.h"
#include "window/picture_lettering.h"
#include "window/precession_panel.h"
#include "window/run_panel.h"
#include "window/simulation_window.h"
#include "window/sky_panel.h"
#include "window/title_panel.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

constexpr QRgb BackdropColour = qRgb(0x5C, 0x5C, 0x5C);

} // namespace

void SimulationWindow::CreateBackdrop() {
    // The grey between the panels, outlined in black, always as large as the window: a
    // plain frame that a zero-margin layout keeps on the whole client area.
    backdrop_ = new QFrame(this);
    backdrop_->setObjectName(QStringLiteral("backdrop"));
    backdrop_->setFrameStyle(QFrame::Box | QFrame::Plain);
    backdrop_->setLineWidth(1);
    QPalette colours = backdrop_->palette();
    colours.setColor(QPalette::Window, BackdropColour);
    colours.setColor(QPalette::WindowText, Qt::black);
    backdrop_->setPalette(colours);
    backdrop_->setAutoFillBackground(true);
    backdrop_->setGeometry(rect());
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(backdrop_);
    SetAccessibleTexts(backdrop_, tr("Hintergrund"));
}

void SimulationWindow::CreateTitlePage(const QString& language) {
    titlePanel_ = new TitlePanel(this);
    titlePanel_->Picture().setPixmap(
        QPixmap::fromImage(LoadBuiltInPicture(BuiltInPicture::Title, LetteringOf(language))));
}

// In the designed stacking order, bottom to top: the title panel, made before them,
// goes back on top and covers the rest.
void SimulationWindow::CreatePanels() {
    skyPanel_ = new SkyPanel(this, lesson_->Sky().Shown());
    runPanel_ = new RunPanel(
        this, *lesson_, pacing_,
        QLocale(lettering_ == PictureLanguage::English ? QLocale::English : QLocale::German));
    datePanel_ = new DatePanel(this, *lesson_);
    chartPanel_ = new ChartPanel(this, lesson_->Chart().Shown());
    orbitViewPanel_ = new OrbitViewPanel(this, *lesson_);
    precessionPanel_ = new PrecessionPanel(this, *lesson_);
    skyLegend_ = new MeasurementLegend(this, places::SkyLegend, Qt::white,
                                       MeasurementLegend::Lines::One, "skyLegend");
    // Beside the chart's caption one line does not fit.
    const QColor panelText = ThemeActive() ? ThemeColours::ControlText : QColor(Qt::white);
    chartLegend_ = new MeasurementLegend(chartPanel_, places::ChartLegend, panelText,
                                         MeasurementLegend::Lines::Two, "chartLegend");
    titlePanel_->raise();
}

// In reading order: "Simulation" on the title page that covers everything, then panel
// by panel as they stand on the screen (run, date, orbit view, precession), each from
// top to bottom and left to right. A radio group is one stop, on its checked button.
// The focus starts on "Simulation", the one control the title page offers.
void SimulationWindow::SetTabOrder() {
    QList<QWidget*> chain = {&titlePanel_->SimulationButton()};
    chain << runPanel_->TabChain();
    chain << datePanel_->TabChain();
    chain << orbitViewPanel_->TabChain();
    chain << precessionPanel_->TabChain();
    QWidget* previous = nullptr;
    for (QWidget* control : chain) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    titlePanel_->SimulationButton().setFocus();
}
