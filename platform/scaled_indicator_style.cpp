/*
 * Wraps a theme style of its own and enlarges what it reports and draws by scale_. Check box and
 * radio button sizes grow in pixelMetric; scroll bars grow because ForScreen swaps their option
 * for one with the font metrics of a denser screen. Drawing, part geometry and hit testing all go
 * through ForScreen, so they agree on where a part lies. The scale is read anew at each query, and
 * setting it repaints no control.
 */
#include "platform/scaled_indicator_style.h"

#include "platform/style_manager.h"

#include <QImage>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <cmath>

// The proxy takes ownership of the theme style given to it. The owner becomes this style's parent
// and deletes it, as QWidget::setStyle takes no ownership.
ScaledIndicatorStyle::ScaledIndicatorStyle(QObject* owner) : QProxyStyle(NewThemeStyle()) {
    setParent(owner);
}

int ScaledIndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                      const QWidget* widget) const {
    const int designed = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        // Rounded to the nearest pixel: a designed 14 at scale 1.25 is 17.5 and becomes 18.
        return static_cast<int>(std::lround(designed * scale_));
    default:
        return designed;
    }
}

const QStyleOptionComplex* ScaledIndicatorStyle::ForScreen(const QStyleOptionComplex* option,
                                                           const QWidget* widget,
                                                           QStyleOptionSlider& scaled) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // The null test comes first because the next one reads the option. Sliders use the same option
    // type as scroll bars, so the widget's class has to decide too.
    if (bar == nullptr || option->type != QStyleOption::SO_Slider || scale_ == 1.0 ||
        widget == nullptr || qobject_cast<const QScrollBar*>(widget) == nullptr)
        return option;
    constexpr double InchesPerMetre = 1.0 / 0.0254;
    // The one-pixel image is never drawn on; it only lends its resolution to the font metrics. A
    // bar at 96 dpi and scale 1.5 needs 144 dpi, which is 5669 dots per metre.
    QImage screen(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre =
        static_cast<int>(std::lround(widget->logicalDpiY() * scale_ * InchesPerMetre));
    screen.setDotsPerMeterX(dotsPerMetre);
    screen.setDotsPerMeterY(dotsPerMetre);
    scaled = *bar;
    scaled.fontMetrics = QFontMetrics(widget->font(), &screen);
    return &scaled;
}

void ScaledIndicatorStyle::drawComplexControl(ComplexControl control,
                                              const QStyleOptionComplex* option, QPainter* painter,
                                              const QWidget* widget) const {
    // Declared here because ForScreen may return a pointer to it, which has to stay valid until
    // the base class is done.
    QStyleOptionSlider scaled;
    QProxyStyle::drawComplexControl(control, ForScreen(option, widget, scaled), painter, widget);
}

QRect ScaledIndicatorStyle::subControlRect(ComplexControl control,
                                           const QStyleOptionComplex* option, SubControl part,
                                           const QWidget* widget) const {
    QStyleOptionSlider scaled;
    return QProxyStyle::subControlRect(control, ForScreen(option, widget, scaled), part, widget);
}

QStyle::SubControl ScaledIndicatorStyle::hitTestComplexControl(ComplexControl control,
                                                               const QStyleOptionComplex* option,
                                                               const QPoint& position,
                                                               const QWidget* widget) const {
    QStyleOptionSlider scaled;
    // Needs the same option as drawing, or a click near the edge of an enlarged arrow button would
    // count for the part beside it.
    return QProxyStyle::hitTestComplexControl(control, ForScreen(option, widget, scaled), position,
                                              widget);
}
