#include "window/measurement_legend.h"

#include "lesson/drawing.h"
#include "lesson/measurement_marks.h"
#include "platform/fonts.h"
#include "platform/panel.h"
#include "platform/style_manager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPixmap>

namespace {

constexpr int CrossSize = 2 * MeasurementMarkArm + MeasurementMarkLineWidth;

// The cross on a transparent ground, pixel for pixel as the views draw it.
QPixmap CrossPicture(Colour colour) {
    Image cross(CrossSize, CrossSize);
    DrawMeasurementMark(cross, MeasurementMarkArm, MeasurementMarkArm, colour);
    QImage picture(CrossSize, CrossSize, QImage::Format_ARGB32);
    for (int y = 0; y < CrossSize; ++y)
        for (int x = 0; x < CrossSize; ++x)
            picture.setPixel(x, y, cross.Pixel(x, y) == colour ? colour : 0u);
    return QPixmap::fromImage(picture);
}

QColor TextColourOn(const QWidget* parent, const QColor& textColour) {
    const auto* panel = dynamic_cast<const Panel*>(parent);
    return panel != nullptr && panel->Themed() && ThemeActive() ? ThemeColours::ControlText
                                                                : textColour;
}

} // namespace

MeasurementLegend::MeasurementLegend(QWidget* parent, QPoint place, const QColor& textColour,
                                     Lines lines, const char* objectName)
    : QWidget(parent), cross_(new QLabel(this)) {
    setObjectName(QString::fromLatin1(objectName));
    const QString caption =
        QCoreApplication::translate("SimulationWindow", "Messung (Gillessen et al. 2017)");
    QString shown = caption;
    if (lines == Lines::Two)
        shown.replace(shown.indexOf(u' '), 1, u'\n');
    auto* text = new QLabel(shown, this);
    text->setFont(DesignFont(false));
    QPalette colours = text->palette();
    colours.setColor(QPalette::WindowText, TextColourOn(parent, textColour));
    text->setPalette(colours);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(cross_);
    row->addWidget(text);
    setAccessibleName(caption);
    move(place);
    FitToText();
    setVisible(false);
}

void MeasurementLegend::Show(bool shown, Colour crossColour) {
    if (crossColour != crossColour_) {
        crossColour_ = crossColour;
        cross_->setPixmap(CrossPicture(crossColour));
    }
    if (shown && isHidden())
        FitToText();
    setVisible(shown);
}

// The application's style sheet may change the text's font when it polishes it, so the
// legend takes its size once polished.
void MeasurementLegend::FitToText() {
    ensurePolished();
    adjustSize();
    layout()->activate(); // places the cross and the text now, hidden as the legend may be
}
