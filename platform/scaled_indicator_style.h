#pragma once

// The theme's style with the indicators of check boxes and radio buttons and the gap to
// their captions grown by a scale, and scroll bars drawn as for a screen of that many
// times the dpi (the theme's style sizes a bar's buttons, arrows and slider by the dpi):
// for controls whose type grows with the lesson, beside which the designed 14-pixel
// indicators would look lost. At scale 1 it is the theme's style, metric for metric. A
// control takes it with QWidget::setStyle.

#include <QProxyStyle>

class QStyleOptionSlider;

class ScaledIndicatorStyle final : public QProxyStyle {
  public:
    explicit ScaledIndicatorStyle(QObject* owner);

    void SetScale(double scale) { scale_ = scale; }
    double Scale() const { return scale_; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     const QPoint& position,
                                     const QWidget* widget = nullptr) const override;

  private:
    // `option` itself, or for a scroll bar at a scale other than 1 a copy whose font
    // metrics are those of a screen of s times the bar's dpi, kept in `scaled`. Taken
    // from the bar, not the option, so that the theme's style, which asks again with
    // the copy, gets the same copy.
    const QStyleOptionComplex* ForScreen(const QStyleOptionComplex* option, const QWidget* widget,
                                         QStyleOptionSlider& scaled) const;

    double scale_ = 1.0;
};
