#include "window/measurement_legend.h"

#include "lesson/drawing.h"
#include "lesson/measurement_marks.h"
#include "platform/fonts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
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

} // namespace

MeasurementLegend::MeasurementLegend(QWidget* parent, QPoint place, const QColor& textColour,
                                     const char* objectName)
    : QWidget(parent), cross_(new QLabel(this)) {
    setObjectName(QString::fromLatin1(objectName));
    auto* text = new QLabel(
        QCoreApplication::translate("SimulationWindow", "Messung (Gillessen et al. 2017)"), this);
    text->setFont(DesignFont(false));
    QPalette colours = text->palette();
    colours.setColor(QPalette::WindowText, textColour);
    text->setPalette(colours);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(cross_);
    row->addWidget(text);
    setAccessibleName(text->text());
    move(place);
    adjustSize();
    setVisible(false);
}

void MeasurementLegend::Show(bool shown, Colour crossColour) {
    if (crossColour != crossColour_) {
        crossColour_ = crossColour;
        cross_->setPixmap(CrossPicture(crossColour));
    }
    setVisible(shown);
}
