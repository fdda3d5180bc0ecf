#include "picture_drawing/velocity_chart_picture.h"

#include "picture_drawing/pixel_drawing.h"
#include "picture_drawing/pixel_lettering.h"
#include "simulation/chart_scale.h"

#include <QString>
#include <stdexcept>
#include <utility>

namespace {

constexpr int ChartWidth = chart::Width;
constexpr int ChartHeight = chart::Height;
constexpr int OriginX = chart::OriginColumn;
constexpr int OriginY = chart::OriginRow;
constexpr int PixelsPer1000KmPerS = chart::PixelsPer1000KmPerSecond;
constexpr int PixelsPer5Years = 5 * chart::PixelsPerYear;

constexpr int VerticalAxisBottom = 304;
constexpr int LinesRight = 498;   // right end of the time axis and the grid
constexpr int TimeAxisLeft = 26;  // the part left of the vertical axis is the tick of "0"
constexpr int TickHalfLength = 2; // time ticks cross the axis over five rows
constexpr int LabelGap = 3;       // a velocity label's ink ends this far left of its line
constexpr int DigitHeight = 8;
constexpr int UnitTop = 20; // "km/s" below the top label
constexpr int UnitBottom = 29;
constexpr int TimeLabelTop = 204;
const QRect AxisTitleBox(QPoint(437, 185), QPoint(470, 193));

const QString MonoFamily = QStringLiteral("DejaVu Sans Mono");
constexpr int MonoPixelSize = 11; // digits 8 pixels tall

int VelocityRow(int thousandsKmPerS) {
    return OriginY - PixelsPer1000KmPerS * thousandsKmPerS;
}

constexpr int GridThousands[] = {4, 3, 2, 1, -1, -2};
constexpr int LabelledThousands[] = {4, 3, 2, 1, 0, -1, -2};
constexpr int TimeTickCount = 6;

void DrawGrid(ScaledPicture& picture) {
    for (int thousands : GridThousands)
        DrawHorizontalLine(picture, OriginX + 1, LinesRight, VelocityRow(thousands), GridSilver);
}

void DrawAxes(ScaledPicture& picture) {
    DrawVerticalLine(picture, OriginX, 0, VerticalAxisBottom, DrawingBlack);
    DrawHorizontalLine(picture, TimeAxisLeft, LinesRight, OriginY, DrawingBlack);
    for (int tick = 1; tick <= TimeTickCount; ++tick)
        DrawVerticalLine(picture, OriginX + PixelsPer5Years * tick, OriginY - TickHalfLength,
                         OriginY + TickHalfLength, DrawingBlack);
}

QString VelocityText(int thousands) {
    return thousands == 0 ? QStringLiteral("0") : QString::number(1000 * thousands);
}

// Each velocity label ends a few columns before the line it names: before the vertical
// axis for the grid lines, before the time axis's tick for "0". The digits are centred
// on the line.
void DrawVelocityLabels(ScaledPicture& picture, const QFont& font) {
    const DrawingScale& scale = picture.scale;
    const QRect leftOfAxis(0, 0, OriginX, ChartHeight);
    for (int thousands : LabelledThousands) {
        const int lineStart = thousands == 0 ? TimeAxisLeft : OriginX;
        const QImage ink = RenderInk(VelocityText(thousands), font);
        StampInk(picture, ink,
                 {LeftForRightEdge(ink, scale.Last(lineStart - LabelGap)),
                  scale.Start(VelocityRow(thousands) - DigitHeight / 2)},
                 leftOfAxis);
    }
    const QImage unit = RenderInk(QStringLiteral("km/s"), font);
    StampInk(picture, unit,
             {LeftForRightEdge(unit, scale.Last(OriginX - LabelGap)), scale.Start(UnitTop)},
             QRect(QPoint(0, UnitTop), QPoint(OriginX - 1, UnitBottom)));
}

QString TimeAxisTitle(PictureLanguage language) {
    switch (language) {
    case PictureLanguage::German:
        return QStringLiteral("Jahre");
    case PictureLanguage::English:
        return QStringLiteral("years");
    }
    throw std::invalid_argument("unknown picture language");
}

// The title stands on the bottom of its box, centred in it, so that a word with a
// descender keeps clear of the time axis like one without.
void DrawTimeAxisTitle(ScaledPicture& picture, const QFont& font, PictureLanguage language) {
    const DrawingScale& scale = picture.scale;
    const QImage ink = RenderInk(TimeAxisTitle(language), font);
    const int centre = (AxisTitleBox.left() + AxisTitleBox.right()) / 2;
    StampInk(picture, ink,
             {LeftForCentre(ink, scale.Centre(centre)),
              TopForBottomEdge(ink, scale.Last(AxisTitleBox.bottom()))},
             AxisTitleBox);
}

void DrawTimeLabels(ScaledPicture& picture, const QFont& font) {
    const DrawingScale& scale = picture.scale;
    const QRect belowAxis(QPoint(0, TimeLabelTop),
                          QPoint(ChartWidth - 1, TimeLabelTop + DigitHeight - 1));
    for (int tick = 1; tick <= TimeTickCount; ++tick) {
        const QImage ink = RenderInk(QString::number(5 * tick), font);
        StampInk(picture, ink,
                 {LeftForCentre(ink, scale.Centre(OriginX + PixelsPer5Years * tick)),
                  scale.Start(TimeLabelTop)},
                 belowAxis);
    }
}

} // namespace

QImage DrawVelocityChart(PictureLanguage language, double scale) {
    ScaledPicture picture = BlankPicture(ChartWidth, ChartHeight, DrawingScale(scale));
    DrawGrid(picture);
    DrawAxes(picture);
    const QFont font = PixelFont(MonoFamily, picture.scale.Length(MonoPixelSize));
    DrawVelocityLabels(picture, font);
    DrawTimeLabels(picture, font);
    DrawTimeAxisTitle(picture, font, language);
    return std::move(picture.image);
}
