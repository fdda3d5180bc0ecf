#include "platform/style_manager.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace {

bool themeActive = false;

const QString ThemeStyleName = QStringLiteral("Fusion");

QPalette ThemePalette() {
    using namespace ThemeColours;
    QPalette colours(ButtonFace, Face);
    colours.setColor(QPalette::Window, Face);
    colours.setColor(QPalette::WindowText, ControlText);
    colours.setColor(QPalette::Base, EditBackground);
    colours.setColor(QPalette::AlternateBase, Face);
    colours.setColor(QPalette::Text, ControlText);
    colours.setColor(QPalette::Button, ButtonFace);
    colours.setColor(QPalette::ButtonText, ControlText);
    colours.setColor(QPalette::Highlight, PressedButton);
    colours.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, DisabledText);
    colours.setColor(QPalette::Disabled, QPalette::Button, DisabledButton);
    return colours;
}

// A push button's flat face: a box with corners of this radius, its caption this far
// inside the frame across and down.
constexpr int CornerRadius = 2;
constexpr int CaptionMarginX = 4;
constexpr int CaptionMarginY = 1;

// The frame is 2 pixels in the focus colour on the button with the focus, else 1 in
// the frame colour.
int FrameWidth(QStyle::State state) {
    return state & QStyle::State_HasFocus ? 2 : 1;
}

QColor FrameColour(QStyle::State state) {
    return state & QStyle::State_HasFocus ? ThemeColours::PressedButton : ThemeColours::ButtonFrame;
}

// The palette's button colour (the disabled one on a disabled button), the pressed
// colour while held down, the hot colour under the mouse.
QColor FaceColour(const QStyleOption& option) {
    if (!(option.state & QStyle::State_Enabled))
        return option.palette.color(QPalette::Button);
    if (option.state & QStyle::State_Sunken)
        return ThemeColours::PressedButton;
    if (option.state & QStyle::State_MouseOver)
        return ThemeColours::HotButton;
    return option.palette.color(QPalette::Button);
}

QRect CaptionRect(const QRect& button, QStyle::State state) {
    const int x = FrameWidth(state) + CaptionMarginX;
    const int y = FrameWidth(state) + CaptionMarginY;
    return button.adjusted(x, y, -x, -y);
}

// The face and its frame, smoothed, drawn as Qt draws a box with a rounded border of
// one colour, so that the smoothed corners have the pixels the buttons were designed
// with. The frame's line of width w runs w/2 inside the box's edge, each corner a
// quarter circle in a square of side 2r - w at the corners of the line. The face fills
// the line's outline; the frame goes over it side by side (bottom, right, left, top),
// each side a band of width w between the corners and, in a pen of width w, the halves
// of the two corner arcs next to it.
void DrawFace(QPainter& painter, const QRect& button, const QColor& face, const QColor& frame,
              int frameWidth) {
    const QRectF box(button);
    const qreal w = frameWidth;
    const qreal r = CornerRadius;
    const qreal side = 2 * r - w;
    const qreal left = box.left() + w / 2;
    const qreal top = box.top() + w / 2;
    const qreal right = box.right() - w / 2;
    const qreal bottom = box.bottom() - w / 2;
    const QRectF topLeft(left, top, side, side);
    const QRectF topRight(right - side, top, side, side);
    const QRectF bottomLeft(left, bottom - side, side, side);
    const QRectF bottomRight(right - side, bottom - side, side, side);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath outline;
    outline.moveTo(box.left() + r, top);
    outline.lineTo(box.right() - r, top);
    outline.arcTo(topRight, 90, -90);
    outline.lineTo(right, box.bottom() - r);
    outline.arcTo(bottomRight, 0, -90);
    outline.lineTo(box.left() + r, bottom);
    outline.arcTo(bottomLeft, 270, -90);
    outline.lineTo(left, box.top() + r);
    outline.arcTo(topLeft, 180, -90);
    outline.closeSubpath();
    painter.fillPath(outline, face);

    // An arc in degrees, counter-clockwise from three o'clock.
    struct Arc {
        QRectF corner;
        int start;
        int span;
    };
    struct Side {
        QRectF band;
        Arc first;
        Arc second;
    };
    const qreal across = box.width() - 2 * r;
    const qreal down = box.height() - 2 * r;
    const Side sides[] = {
        {{box.left() + r, box.bottom() - w, across, w},
         {bottomLeft, -90, -45},
         {bottomRight, -90, 45}},
        {{box.right() - w, box.top() + r, w, down}, {topRight, 45, -45}, {bottomRight, 315, 45}},
        {{box.left(), box.top() + r, w, down}, {topLeft, 135, 45}, {bottomLeft, 180, 45}},
        {{box.left() + r, box.top(), across, w}, {topLeft, 135, -45}, {topRight, 45, 45}},
    };
    constexpr int Sixteenths = 16;
    const QPen arcPen(frame, w, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    for (const Side& edge : sides) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(frame);
        painter.drawRect(edge.band);
        painter.setPen(arcPen);
        painter.setBrush(Qt::NoBrush);
        for (const Arc& arc : {edge.first, edge.second})
            painter.drawArc(arc.corner, arc.start * Sixteenths, arc.span * Sixteenths);
    }
    painter.restore();
}

// Fusion with the theme's flat push buttons: Fusion's own push button has a gradient and
// a shadow. The face and the frame follow the button's state (see DrawFace); the caption
// is Fusion's, in the palette's button text colour, never shifted when pressed.
class ThemeStyle final : public QProxyStyle {
  public:
    ThemeStyle() : QProxyStyle(QStyleFactory::create(ThemeStyleName)) {}

    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        // The face changes under the mouse, so the button repaints when the mouse
        // comes and goes.
        if (qobject_cast<QPushButton*>(widget) != nullptr)
            widget->setAttribute(Qt::WA_Hover);
    }
    using QProxyStyle::polish;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButton || button == nullptr) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        DrawFace(*painter, button->rect, FaceColour(*button), FrameColour(button->state),
                 FrameWidth(button->state));
        QStyleOptionButton caption = *button;
        caption.rect = CaptionRect(button->rect, button->state);
        QProxyStyle::drawControl(CE_PushButtonLabel, &caption, painter, widget);
        // Fusion marks the focus around the caption where it came by the keyboard.
        if (button->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*button);
            focus.rect = caption.rect;
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }

    // The whole button takes clicks (a push button asks for its bevel's box); its
    // caption and the focus mark lie inside the frame and the caption's margins.
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        switch (element) {
        case SE_PushButtonBevel:
            return option->rect;
        case SE_PushButtonContents:
        case SE_PushButtonFocusRect:
            return CaptionRect(option->rect, option->state);
        default:
            return QProxyStyle::subElementRect(element, option, widget);
        }
    }

    // A push button's size hint: its caption with the margins and the frame around it.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        if (type != CT_PushButton)
            return QProxyStyle::sizeFromContents(type, option, contents, widget);
        const int frame = FrameWidth(option->state);
        return contents + 2 * QSize(frame + CaptionMarginX, frame + CaptionMarginY);
    }
};

} // namespace

void ApplyTheme() {
    themeActive = true;
    QApplication::setStyle(NewThemeStyle());
    QApplication::setPalette(ThemePalette());
    // Qt posts the new palette to the windows already made; they take it now, so that
    // they show the theme's colours without waiting for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
}

bool ThemeActive() {
    return themeActive;
}

QStyle* NewThemeStyle() {
    return new ThemeStyle;
}
