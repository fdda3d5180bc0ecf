#include "window/measurement_legend.h"

#include "lesson/drawing.h"
#include "lesson/measurement_marks.h"
#include "platform/fonts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

constexpr int CrossSize = 2 * MeasurementMarkArm + MeasurementMarkLineWidth;
constexpr int Gap = 4;

// The cross on a transparent ground, pixel for pixel as the views draw it at `scale`.
QImage CrossPicture(Colour colour, const DrawingScale& scale) {
    const int size = scale.End(CrossSize - 1);
    Image cross(size, size);
    DrawMeasurementMark(cross, MeasurementMarkArm, MeasurementMarkArm, colour, scale);
    QImage picture(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            picture.setPixel(x, y, cross.Pixel(x, y) == colour ? colour : 0u);
    return picture;
}

} // namespace

MeasurementLegend::MeasurementLegend(QWidget* parent, QPoint place, const QColor& textColour,
                                     Lines lines, const char* objectName)
    : QWidget(parent), textColour_(textColour) {
    setObjectName(QString::fromLatin1(objectName));
    const QString caption =
        QCoreApplication::translate("SimulationWindow", "Messung (Gillessen et al. 2017)");
    text_ = caption;
    if (lines == Lines::Two)
        text_.replace(text_.indexOf(u' '), 1, u'\n');
    setAccessibleName(caption);
    setFont(DesignFont(false));
    move(place);
    FitToText();
    setVisible(false);
}

// The application's style sheet may change the font when it polishes the legend, so
// the legend takes its size from the font it will paint with.
void MeasurementLegend::FitToText() {
    ensurePolished();
    const QSize text = QFontMetrics(font()).size(0, text_);
    resize(CrossWidth() + Gap + text.width() + 1, std::max(CrossWidth(), text.height()));
}

void MeasurementLegend::SetScale(double scale) {
    scale_ = DrawingScale(scale);
    FitToText();
    update();
}

int MeasurementLegend::CrossWidth() const {
    return scale_.End(CrossSize - 1);
}

void MeasurementLegend::Show(bool shown, Colour crossColour) {
    if (crossColour != crossColour_) {
        crossColour_ = crossColour;
        update();
    }
    if (shown && isHidden())
        FitToText();
    setVisible(shown);
}

QRect MeasurementLegend::TextArea() const {
    return rect().adjusted(CrossWidth() + Gap, 0, 0, 0);
}

void MeasurementLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int crossTop = (QFontMetrics(font()).height() - CrossWidth()) / 2;
    painter.drawImage(QPoint(0, std::max(0, crossTop)), CrossPicture(crossColour_, scale_));
    painter.setPen(textColour_);
    painter.setFont(font());
    painter.drawText(TextArea(), Qt::AlignLeft | Qt::AlignTop, text_);
}
