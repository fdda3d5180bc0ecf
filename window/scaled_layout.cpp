/*
 * Takes down the place and font of the controls beneath a root widget once, in the constructor,
 * and computes each later scale from that record instead of from the current geometry. Record
 * walks the widget tree and Apply goes through the resulting list, so a control added after
 * construction is not scaled. The list holds guarded pointers, which lets controls be deleted
 * between two calls of Apply.
 */
#include "window/scaled_layout.h"

#include "platform/scaled_indicator_style.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

int Scaled(int designed, double scale) {
    return static_cast<int>(std::lround(designed * scale));
}

bool HasIndicator(const QWidget& control) {
    return qobject_cast<const QCheckBox*>(&control) != nullptr ||
           qobject_cast<const QRadioButton*>(&control) != nullptr ||
           qobject_cast<const QScrollBar*>(&control) != nullptr;
}

bool PlacedByLayout(const QWidget& control) {
    const QWidget* parent = control.parentWidget();
    return parent != nullptr && parent->layout() != nullptr &&
           parent->layout()->indexOf(&control) >= 0;
}

} // namespace

// Scales the edges and takes the size from their difference. At 1.25 a place with x 10 and width
// 10 gets left 13 (from 12.5) and right 25, so width 12, and a neighbour starting at 20 also lands
// on 25. Scaling the width by itself would give 13 and overlap that neighbour by one pixel.
QRect ScaledPlace(const QRect& place, double scale) {
    const int left = Scaled(place.x(), scale);
    const int top = Scaled(place.y(), scale);
    return {left, top, Scaled(place.x() + place.width(), scale) - left,
            Scaled(place.y() + place.height(), scale) - top};
}

// Qt reports a pixel size of -1 for a font given in points, which selects the second branch. The
// minimum of 1 is there because Qt accepts only pixel sizes above zero.
QFont ScaledFont(const QFont& font, double scale) {
    QFont scaled = font;
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, Scaled(font.pixelSize(), scale)));
    else
        scaled.setPointSizeF(font.pointSizeF() * scale);
    return scaled;
}

ScaledLayout::ScaledLayout(QWidget& root)
    : root_(root), rootFont_(root.font()), indicatorStyle_(new ScaledIndicatorStyle(&root)) {
    Record(root, true);
}

void ScaledLayout::Record(QWidget& parent, bool topLevel) {
    for (QWidget* control : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Skipping a control skips everything beneath it too, as the recursion is not reached.
        if (control->isWindow() || PlacedByLayout(*control))
            continue;
        controls_.push_back({control, control->geometry(), topLevel, control->font(),
                             control->testAttribute(Qt::WA_SetFont)});
        if (HasIndicator(*control)) {
            control->setStyle(indicatorStyle_);
            indicatorControls_.push_back(control);
        }
        // Geometry is relative to the parent, so deeper controls move along with it. Were they
        // flagged as top level, Apply would add the origin to them a second time.
        Record(*control, false);
    }
}

void ScaledLayout::Apply(double scale, QPoint origin) {
    // Compared before SetScale overwrites the old value.
    const bool indicatorsChange = scale != indicatorStyle_->Scale();
    indicatorStyle_->SetScale(scale);
    // Comes before the loop so that labels with an inherited font already have the scaled one when
    // their text is measured.
    root_.setFont(ScaledFont(rootFont_, scale));
    for (const Designed& designed : controls_) {
        if (designed.control == nullptr)
            continue;
        // A control with a font of its own gets it at the scale; the others take the
        // root's from their parents.
        if (designed.ownFont)
            designed.control->setFont(ScaledFont(designed.font, scale));
        QRect place = ScaledPlace(designed.place, scale);
        if (designed.topLevel)
            place.translate(origin);
        // A one-line label keeps room for its text, which need not grow quite in step.
        if (const auto* label = qobject_cast<const QLabel*>(designed.control.data());
            scale != 1.0 && label != nullptr && !label->wordWrap() && !label->text().isEmpty()) {
            const QFontMetrics metrics(label->font());
            // Grows to the right and downwards only, since setSize keeps the top left corner.
            place.setSize(place.size().expandedTo(
                QSize(metrics.horizontalAdvance(label->text()), metrics.height())));
        }
        designed.control->setGeometry(place);
    }
    if (!indicatorsChange)
        return;
    for (const QPointer<QWidget>& control : indicatorControls_)
        if (control != nullptr)
            control->update();
}
