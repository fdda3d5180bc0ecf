/*
 * Paints a cross and its caption in one widget sized from both. The size depends on caption, scale
 * and font, so FitToText must run again when one of them changes: SetCaption and SetScale see to
 * it themselves, and Show does on the way from hidden to shown. FitToText, TextArea and the cross
 * picture rely on the same cross width. The picture is built anew at each paint from the current
 * colour and scale.
 */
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

// How far the cross's dark outline reaches beyond it: one line of the views at `scale`.
int OutlineWidth(const DrawingScale& scale) {
    return scale.LineWidth();
}

// Black: the magenta cross (green inverted) alone stands out from the panels' grey by
// only 2.1 : 1 (1.6 : 1); its outline does by 14 : 1.
constexpr QRgb OutlineColour = 0xFF000000u;

// The cross on a transparent ground, pixel for pixel as the views draw it at `scale`,
// inside a dark outline.
QImage CrossPicture(Colour colour, const DrawingScale& scale) {
    const int size = scale.End(CrossSize - 1);
    Image cross(size, size);
    DrawMeasurementMark(cross, MeasurementMarkArm, MeasurementMarkArm, colour, scale);
    const auto onCross = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size && cross.Pixel(x, y) == colour;
    };
    const int outline = OutlineWidth(scale);
    // Looks for a cross pixel in the square of side 2 * outline + 1 around (x, y), 3 by 3 pixels
    // for an outline of 1, so the outline keeps square corners. It also asks beyond the image,
    // which onCross answers with false.
    const auto nearCross = [&](int x, int y) {
        for (int dy = -outline; dy <= outline; ++dy)
            for (int dx = -outline; dx <= outline; ++dx)
                if (onCross(x + dx, y + dy))
                    return true;
        return false;
    };
    // Must stay equal to CrossWidth(), or the text would overlap the cross or stand too far from
    // it.
    const int framed = size + 2 * outline;
    QImage picture(framed, framed, QImage::Format_ARGB32);
    for (int y = 0; y < framed; ++y)
        for (int x = 0; x < framed; ++x) {
            const int crossX = x - outline;
            const int crossY = y - outline;
            const QRgb pixel = onCross(crossX, crossY)     ? colour
                               : nearCross(crossX, crossY) ? OutlineColour
                                                           : 0u;
            picture.setPixel(x, y, pixel);
        }
    return picture;
}

} // namespace

MeasurementLegend::MeasurementLegend(QWidget* parent, QPoint place, const QColor& textColour,
                                     Lines lines, const char* objectName)
    : QWidget(parent), textColour_(textColour), lines_(lines) {
    setObjectName(QString::fromLatin1(objectName));
    setFont(DesignFont(false));
    move(place);
    SetCaption(QCoreApplication::translate("SimulationWindow", "Messung (Gillessen et al. 2017)"));
    setVisible(false);
}

// Only the first space becomes a line break, and a caption without one stays on one line; the
// accessible name keeps the unbroken caption.
void MeasurementLegend::SetCaption(const QString& caption) {
    text_ = caption;
    if (lines_ == Lines::Two && text_.contains(u' '))
        text_.replace(text_.indexOf(u' '), 1, u'\n');
    setAccessibleName(caption);
    FitToText();
    update();
}

void MeasurementLegend::FitToText() {
    const QSize text = QFontMetrics(font()).size(0, text_);
    resize(CrossWidth() + Gap + text.width() + 1, std::max(CrossWidth(), text.height()));
}

void MeasurementLegend::SetScale(double scale) {
    scale_ = DrawingScale(scale);
    FitToText();
    update();
}

int MeasurementLegend::CrossWidth() const {
    return scale_.End(CrossSize - 1) + 2 * OutlineWidth(scale_);
}

void MeasurementLegend::Show(bool shown, Colour crossColour) {
    if (crossColour != crossColour_) {
        crossColour_ = crossColour;
        update();
    }
    // The font may have changed while the legend was hidden, so it is measured afresh.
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
