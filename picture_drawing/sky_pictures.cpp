#include "picture_drawing/sky_pictures.h"

#include "picture_drawing/orbit_curve.h"
#include "picture_drawing/pixel_drawing.h"
#include "picture_drawing/pixel_lettering.h"
#include "simulation/orbit_constants.h"

#include <QString>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace {

constexpr int SkyWidth = 500;
constexpr int SkyHeight = 700;
constexpr int FocusX = orbit::FocusColumn;
constexpr int FocusY = orbit::FocusRow;

const QString SansFamily = QStringLiteral("Liberation Sans");
// Small type whose tall letters stand 11 pixels above the baseline.
constexpr int LabelPixelSize = 15;
// Type whose digits and capitals are 12 pixels tall.
constexpr int ScalePixelSize = 17;

// One tick every 0.01 arcsecond at 3000 pixels per arcsecond.
constexpr int TickSpacing = 30;

// The axes, ticks and their labels (inclusive pixel ranges).
constexpr int VerticalAxisX = 50;
constexpr int VerticalAxisTop = 1;
constexpr int HorizontalAxisY = 660;
constexpr int HorizontalAxisLeft = 40;
constexpr int HorizontalAxisRight = SkyWidth - 1;
constexpr int AxisBottom = 669; // the vertical axis and the ticks below the horizontal one
constexpr int FirstColumnTick = -5;
constexpr int LastColumnTick = 9;
constexpr int FirstRowTick = -2;
constexpr int LastRowTick = 19;
constexpr int RowLabelRight = 36; // four pixels before the row ticks begin
constexpr int ColumnLabelTop = 672;
constexpr int ColumnLabelBottom = 686;
const QRect FocusLabelBox(QPoint(188, 577), QPoint(251, 587));
// How far, in 1 × pixels, a label may reach beyond its box at another scale.
constexpr int LabelSlack = 12;
const QRect AxisTitleBox(QPoint(364, 632), QPoint(484, 647));

// The pixels within two pixels of the focus's pixel, counted along the row and the
// column: at a scale, the pixels whose centres lie within 2½ pixels of the 1 × pixel's
// centre, measured that way, so that the diamond keeps its straight edges.
void DrawFocusMarker(ScaledPicture& picture) {
    constexpr int Reach = 2;
    const DrawingScale& scale = picture.scale;
    const double s = scale.Factor();
    for (int y = scale.Start(FocusY - Reach); y < scale.End(FocusY + Reach); ++y)
        for (int x = scale.Start(FocusX - Reach); x < scale.End(FocusX + Reach); ++x) {
            const double across = std::abs((x + 0.5) / s - (FocusX + 0.5));
            const double down = std::abs((y + 0.5) / s - (FocusY + 0.5));
            if (across + down <= Reach + 0.5)
                PutPixel(picture.image, x, y, DrawingBlack);
        }
}

QString FocusLabelText(PictureLanguage language) {
    switch (language) {
    case PictureLanguage::German:
        return QStringLiteral("Schwarzes Loch");
    case PictureLanguage::English:
        return QStringLiteral("black hole");
    }
    throw std::invalid_argument("unknown picture language");
}

QFont FocusLabelFont(PictureLanguage language, const DrawingScale& scale) {
    QFont font = PixelFont(SansFamily, scale.Length(LabelPixelSize));
    switch (language) {
    case PictureLanguage::German:
        // "Schwarzes Loch" keeps the letters' height and fits the box drawn narrower,
        // the letters slightly apart so that they stay distinct.
        font.setStretch(55);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.7 * scale.Factor());
        break;
    case PictureLanguage::English:
        // widens the text by one pixel to the box's width
        font.setWordSpacing(scale.Factor());
        break;
    }
    return font;
}

// At 1 × the label fills its box exactly. Type at another size does not keep its width
// quite in step (hinting), so there the label stands centred on the box, free to reach
// a little beyond it into the empty sky on either side.
void DrawFocusLabel(ScaledPicture& picture, PictureLanguage language) {
    const DrawingScale& scale = picture.scale;
    const QImage ink = RenderInk(FocusLabelText(language), FocusLabelFont(language, scale));
    if (scale.Factor() == 1.0) {
        StampInk(picture, ink,
                 {scale.Start(FocusLabelBox.left()), scale.Start(FocusLabelBox.top())},
                 FocusLabelBox);
        return;
    }
    const int centre = (scale.Start(FocusLabelBox.left()) + scale.End(FocusLabelBox.right())) / 2;
    StampInk(picture, ink, {LeftForCentre(ink, centre), scale.Start(FocusLabelBox.top())},
             FocusLabelBox.adjusted(-LabelSlack, 0, LabelSlack, 0));
}

int TickColumn(int tick) {
    return FocusX + TickSpacing * tick;
}
int TickRow(int tick) {
    return FocusY - TickSpacing * tick;
}

void DrawAxes(ScaledPicture& picture) {
    DrawVerticalLine(picture, VerticalAxisX, VerticalAxisTop, AxisBottom, DrawingBlack);
    DrawHorizontalLine(picture, HorizontalAxisLeft, HorizontalAxisRight, HorizontalAxisY,
                       DrawingBlack);
}

// The zero ticks are three pixels wide, the others one, centred on their column or row.
int TickWidth(int tick) {
    return tick == 0 ? 3 : 1;
}

// Ticks below the horizontal axis.
void DrawColumnTicks(ScaledPicture& picture) {
    for (int tick = FirstColumnTick; tick <= LastColumnTick; ++tick)
        DrawVerticalLine(picture, TickColumn(tick) - TickWidth(tick) / 2, HorizontalAxisY + 1,
                         AxisBottom, DrawingBlack, TickWidth(tick));
}

// Ticks left of the vertical axis.
void DrawRowTicks(ScaledPicture& picture) {
    for (int tick = FirstRowTick; tick <= LastRowTick; ++tick)
        DrawHorizontalLine(picture, HorizontalAxisLeft, VerticalAxisX - 1,
                           TickRow(tick) - TickWidth(tick) / 2, DrawingBlack, TickWidth(tick));
}

// The words and the number style of the coordinate system's lettering.
struct CoordinateLettering {
    QString axisTitle;
    QChar decimalSeparator;
};

CoordinateLettering LetteringFor(PictureLanguage language) {
    switch (language) {
    case PictureLanguage::German:
        return {QStringLiteral("Bogensekunden"), u','};
    case PictureLanguage::English:
        return {QStringLiteral("arcseconds"), u'.'};
    }
    throw std::invalid_argument("unknown picture language");
}

// A tick's position in arcseconds with two decimals, "0" for the zero tick.
QString ScaleText(int tick, QChar decimalSeparator) {
    if (tick == 0)
        return QStringLiteral("0");
    const QString hundredths = QString::number(std::abs(tick)).rightJustified(2, u'0');
    return (tick < 0 ? QStringLiteral("-0") : QStringLiteral("0")) + decimalSeparator + hundredths;
}

constexpr int LabelledRowTicks[] = {0, 5, 10, 15};
constexpr int LabelledColumnTicks[] = {-5, 0, 5};

// The digits are 12 pixels tall and set the top of each label's ink; a label centred
// on its row therefore starts six rows above it.
void DrawScaleLabels(ScaledPicture& picture, QChar decimalSeparator) {
    const DrawingScale& scale = picture.scale;
    const QFont font = PixelFont(SansFamily, scale.Length(ScalePixelSize));
    const QRect leftOfTicks(0, 0, HorizontalAxisLeft, SkyHeight);
    for (int tick : LabelledRowTicks) {
        const QImage ink = RenderInk(ScaleText(tick, decimalSeparator), font);
        StampInk(picture, ink,
                 {LeftForRightEdge(ink, scale.Last(RowLabelRight)), scale.Start(TickRow(tick) - 6)},
                 leftOfTicks);
    }
    const QRect belowTicks(QPoint(0, ColumnLabelTop), QPoint(SkyWidth - 1, ColumnLabelBottom));
    for (int tick : LabelledColumnTicks) {
        const QImage ink = RenderInk(ScaleText(tick, decimalSeparator), font);
        StampInk(picture, ink,
                 {LeftForCentre(ink, scale.Centre(TickColumn(tick))), scale.Start(ColumnLabelTop)},
                 belowTicks);
    }
}

// The title's ink hangs from the top right corner of its box, so that it ends over
// the right end of the axis whatever the word's length.
void DrawAxisTitle(ScaledPicture& picture, const QString& title) {
    const DrawingScale& scale = picture.scale;
    QFont font = PixelFont(SansFamily, scale.Length(ScalePixelSize));
    // Half a pixel more between the letters stretches "Bogensekunden" to the designed width.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5 * scale.Factor());
    const QImage ink = RenderInk(title, font);
    // At another scale the word may run a little wider than its box, leftwards into the
    // empty sky, as the black hole's label does.
    const QRect allowed =
        scale.Factor() == 1.0 ? AxisTitleBox : AxisTitleBox.adjusted(-LabelSlack, 0, 0, 0);
    StampInk(
        picture, ink,
        {LeftForRightEdge(ink, scale.Last(AxisTitleBox.right())), scale.Start(AxisTitleBox.top())},
        allowed);
}

} // namespace

SkyPictureSet DrawSkyPictures(PictureLanguage language, double scale) {
    const CoordinateLettering lettering = LetteringFor(language);
    ScaledPicture picture = BlankPicture(SkyWidth, SkyHeight, DrawingScale(scale));
    DrawFocusMarker(picture);
    DrawFocusLabel(picture, language);
    SkyPictureSet pictures;
    pictures.plain = picture.image.copy();
    DrawOrbit(picture);
    pictures.orbit = picture.image.copy();
    DrawAxes(picture);
    DrawColumnTicks(picture);
    DrawRowTicks(picture);
    DrawScaleLabels(picture, lettering.decimalSeparator);
    DrawAxisTitle(picture, lettering.axisTitle);
    pictures.coordinates = std::move(picture.image);
    return pictures;
}
