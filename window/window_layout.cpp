// The window's layout: the backdrop, the controls of the table of controls in its order
// (the title page first, made before the rest and kept on top of them), the pictures in
// the window's language and the tab order.

#include "lesson/built_in_lesson_pictures.h"
#include "platform/fonts.h"
#include "platform/style_manager.h"
#include "window/built_in_pictures.h"
#include "window/layout_places.h"
#include "window/lesson_image_view.h"
#include "window/measurement_legend.h"
#include "window/picture_lettering.h"
#include "window/simulation_window.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

constexpr QRgb BackdropColour = qRgb(0x5C, 0x5C, 0x5C);

bool OnTheTitlePage(const ControlRow& row) {
    return row.name == "titlePanel" || row.parent == "titlePanel";
}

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
}

void SimulationWindow::CreateTitlePage() {
    controls_.Make(*this, OnTheTitlePage, [this](const ControlRow& row, QWidget* parent) {
        return CreateSpecialWidget(row, parent);
    });
    TitlePicture().setPixmap(
        QPixmap::fromImage(LoadBuiltInPicture(BuiltInPicture::Title, LetteringOf(language_))));
    // The credit is set lighter than the captions.
    auto& credit = controls_.As<QLabel>("creditLabel");
    credit.setFont(DesignFont(false));
    credit.resize(credit.fontMetrics().horizontalAdvance(credit.text()),
                  credit.fontMetrics().height());
}

// Everything beneath the title page, which goes back on top and covers the rest.
void SimulationWindow::CreatePanels() {
    controls_.Make(
        *this, [](const ControlRow& row) { return !OnTheTitlePage(row); },
        [this](const ControlRow& row, QWidget* parent) {
            return CreateSpecialWidget(row, parent);
        });
    TitlePanel().raise();
}

QWidget* SimulationWindow::CreateSpecialWidget(const ControlRow& row, QWidget* parent) {
    if (row.name == "skyView")
        return new LessonImageView(parent, lesson_->Sky().Shown());
    if (row.name == "chartView")
        return new LessonImageView(parent, lesson_->Chart().Shown());
    if (row.name == "titlePicture") {
        auto* picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return picture;
    }
    const QPoint spot(row.place.x, row.place.y);
    if (row.name == "skyLegend")
        return new MeasurementLegend(parent, spot, Qt::white, MeasurementLegend::Lines::One,
                                     "skyLegend");
    if (row.name == "chartLegend") {
        // Beside the chart's caption one line does not fit.
        const QColor panelText = ThemeActive() ? ThemeColours::ControlText : QColor(Qt::white);
        return new MeasurementLegend(parent, spot, panelText, MeasurementLegend::Lines::Two,
                                     "chartLegend");
    }
    return nullptr;
}

// In the table's order, which is the reading order: "Simulation" on the title page that
// covers everything, then panel by panel as they stand on the screen, each from top to
// bottom and left to right, then the language. A radio group is one stop, on its
// checked button. The focus starts on "Simulation", the one control the title page
// offers (the panels beneath it are disabled while it shows).
void SimulationWindow::SetTabOrder() {
    QList<QWidget*> chain = controls_.TabChain();
    QWidget& simulation = *controls_.Widget("simulationButton");
    chain.removeOne(&simulation);
    chain.prepend(&simulation);
    QWidget* previous = nullptr;
    for (QWidget* control : chain) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    simulation.setFocus();
}

QLabel& SimulationWindow::TitlePicture() const {
    return controls_.As<QLabel>("titlePicture");
}

QWidget& SimulationWindow::TitlePanel() const {
    return *controls_.Widget("titlePanel");
}
