// The check boxes', radio buttons' and speed bar's indicators grow with the type at the
// lesson's scale, measured on the drawn pixels; at 1 they are drawn exactly as before
// the controls took the scaled layout, also after a larger scale.

#include "platform/arrow_key_radio_button.h"
#include "platform/arrow_key_scroll_bar.h"
#include "platform/fonts.h"
#include "platform/wrapping_check_box.h"
#include "program_theme.h"
#include "window/layout_places.h"
#include "window/scaled_layout.h"

#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <string>

namespace {

// The width and height of what is drawn from the left edge up to the first column that
// shows only the face colour: the indicator, before the gap to the caption.
QSize DrawnIndicator(const QImage& control) {
    const QRgb face = control.pixel(control.width() - 1, 0);
    QRect drawn;
    for (int x = 0; x < control.width(); ++x) {
        bool inked = false;
        for (int y = 0; y < control.height(); ++y)
            if (control.pixel(x, y) != face) {
                drawn |= QRect(x, y, 1, 1);
                inked = true;
            }
        if (!inked && !drawn.isEmpty())
            break;
    }
    return drawn.size();
}

// Where the style places a button's indicator.
QSize IndicatorPlace(const QAbstractButton& button, QStyle::SubElement indicator) {
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(indicator, &option, &button).size();
}

// The speed bar's arrow button that lowers it.
QRect LowerArrowButton(const ArrowKeyScrollBar& bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine,
                                       &bar);
}

QSize Scaled(QSize designed, double scale) {
    return {static_cast<int>(std::lround(scale * designed.width())),
            static_cast<int>(std::lround(scale * designed.height()))};
}

class IndicatorSizes : public testing::Test {
  protected:
    void SetUp() override {
        UseProgramTheme();
        panel_ = std::make_unique<QWidget>();
        panel_->setFont(DesignFont(false)); // the controls' type, as in the window
        panel_->resize(places::LessonExtent * 3);
        radio_ = new ArrowKeyRadioButton(QStringLiteral("RV-Kurve"), panel_.get());
        radio_->setGeometry(places::ChartShownButton);
        radio_->setChecked(true);
        checkBox_ = new WrappingCheckBox(QStringLiteral("Messdaten"), panel_.get());
        checkBox_->setGeometry(places::MeasurementsBox);
        checkBox_->setChecked(true);
        speedBar_ = new ArrowKeyScrollBar(panel_.get());
        speedBar_->setGeometry(places::SpeedBar);
        speedBar_->setValue(50);
    }

    struct Look {
        QImage radio, checkBox, speedBar;
        bool operator==(const Look&) const = default;
    };
    Look Drawn() const {
        return {radio_->grab().toImage(), checkBox_->grab().toImage(), speedBar_->grab().toImage()};
    }

    std::unique_ptr<QWidget> panel_;
    ArrowKeyRadioButton* radio_ = nullptr;
    WrappingCheckBox* checkBox_ = nullptr;
    ArrowKeyScrollBar* speedBar_ = nullptr;
};

TEST_F(IndicatorSizes, GrowWithTheScaleAndAreUnchangedAt1) {
    const Look before = Drawn();
    const QSize radio1x = DrawnIndicator(before.radio);
    const QSize checkBox1x = DrawnIndicator(before.checkBox);
    const QRect arrow1x = LowerArrowButton(*speedBar_);
    std::cout << "indicators at 1: radio button " << radio1x.width() << "x" << radio1x.height()
              << ", check box " << checkBox1x.width() << "x" << checkBox1x.height()
              << ", speed bar arrow button " << arrow1x.width() << "x" << arrow1x.height() << "\n";
    const QSize radioPlace1x = IndicatorPlace(*radio_, QStyle::SE_RadioButtonIndicator);
    const QSize checkBoxPlace1x = IndicatorPlace(*checkBox_, QStyle::SE_CheckBoxIndicator);
    ScaledLayout layout(*panel_);
    layout.Apply(1.0, QPoint(0, 0));
    EXPECT_TRUE(Drawn() == before) << "at 1 the controls look as without the scaled layout";

    for (const double scale : {1.25, 1.48, 2.0, 2.96}) {
        layout.Apply(scale, QPoint(0, 0));
        const Look look = Drawn();
        const QSize radio = DrawnIndicator(look.radio);
        const QSize checkBox = DrawnIndicator(look.checkBox);
        const QRect arrow = LowerArrowButton(*speedBar_);
        std::cout << "indicators at " << scale << ": radio button " << radio.width() << "x"
                  << radio.height() << ", check box " << checkBox.width() << "x"
                  << checkBox.height() << ", speed bar arrow button " << arrow.width() << "x"
                  << arrow.height() << "\n";
        // The places are the designed ones times the scale; the drawing, smoothed at
        // its edges, follows them within a pixel or two.
        EXPECT_EQ(IndicatorPlace(*radio_, QStyle::SE_RadioButtonIndicator),
                  Scaled(radioPlace1x, scale));
        EXPECT_EQ(IndicatorPlace(*checkBox_, QStyle::SE_CheckBoxIndicator),
                  Scaled(checkBoxPlace1x, scale));
        for (const auto& [name, size, size1x] : {std::tuple{"radio button", radio, radio1x},
                                                 std::tuple{"check box", checkBox, checkBox1x}}) {
            EXPECT_LE(std::abs(size.width() - scale * size1x.width()), 2.0) << name << " " << scale;
            EXPECT_LE(std::abs(size.height() - scale * size1x.height()), 2.0)
                << name << " " << scale;
        }
        EXPECT_LE(std::abs(arrow.width() - scale * arrow1x.width()), 1.0) << scale;
        EXPECT_EQ(arrow.height(), speedBar_->height()) << scale;
    }

    layout.Apply(1.0, QPoint(0, 0));
    EXPECT_TRUE(Drawn() == before) << "back at 1 the controls look as they did";
}

} // namespace
