/*
 * Paints the check box in pieces: the style draws the indicator, and the caption gets the width
 * that is left, word-wrapped and vertically centred. The click area is the same full rectangle, so
 * a caption of several lines is clickable throughout.
 */
#include "platform/wrapping_check_box.h"

#include "platform/fonts.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>

namespace {

constexpr int CaptionGap = 4; // beside type of the designed size

// The gap grows with the caption's type, as the indicator does with the lesson's scale.
int CaptionGapFor(const QFont& font) {
    // The designed size is looked up once and kept. A font sized in points reports a pixel size of
    // -1 and gets the plain gap; type half as large again as designed gets 4 · 1.5 = 6 pixels.
    static const int designedPixelSize = DesignFont(false).pixelSize();
    if (font.pixelSize() <= 0 || designedPixelSize <= 0)
        return CaptionGap;
    return static_cast<int>(
        std::lround(CaptionGap * font.pixelSize() / static_cast<double>(designedPixelSize)));
}

} // namespace

WrappingCheckBox::WrappingCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent) {
    setAccessibleName(caption);
}

// The whole control takes clicks, caption included.
bool WrappingCheckBox::hitButton(const QPoint& position) const {
    return rect().contains(position);
}

void WrappingCheckBox::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);
    // right() is the indicator's last column, hence the + 1: with the indicator in columns 0 to 12
    // and a gap of 4, the caption starts at column 17.
    const QRect caption =
        rect().adjusted(indicator.rect.right() + 1 + CaptionGapFor(font()), 0, 0, 0);
    painter.drawItemText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, palette(),
                         isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = caption;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
