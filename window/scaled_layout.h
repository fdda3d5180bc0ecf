#pragma once

// The window's controls at a scale: every control's designed place, and its font where
// it has one of its own, recorded once at the designed size, set again at any scale from
// that record, so that steps up and down never accumulate rounding; the other controls
// take the root's font at the scale from their parents. A control's edges are its
// designed edges times the scale, rounded, so neighbours that touch at the designed size
// still touch. Check boxes, radio buttons and scroll bars take their indicators and
// arrows at the scale from a style of the layout's own (platform/style_manager.h).

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

class ScaledIndicatorStyle;

class ScaledLayout {
  public:
    // Records every control beneath `root` as it stands now, at the designed size, except
    // those a layout places (they follow their layout).
    explicit ScaledLayout(QWidget& root);

    // Places and sizes every recorded control at `scale`, the top level ones moved by
    // `origin` (in the root's coordinates), and gives the root and each control with a
    // font of its own the recorded font at `scale` times its size.
    void Apply(double scale, QPoint origin);

  private:
    struct Designed {
        QPointer<QWidget> control;
        QRect place;
        bool topLevel;
        QFont font;
        // Set on the control itself rather than taken from its parent.
        bool ownFont;
    };
    void Record(QWidget& parent, bool topLevel);

    QWidget& root_;
    QFont rootFont_;
    std::vector<Designed> controls_;
    // Owned by the root, so that it lasts as long as the controls that use it.
    ScaledIndicatorStyle* indicatorStyle_;
    std::vector<QPointer<QWidget>> indicatorControls_;
};

// `place` at `scale`: its left, top, right and bottom edges times `scale`, rounded.
QRect ScaledPlace(const QRect& place, double scale);

// `font` at `scale` times its size, in pixels where it was given in pixels.
QFont ScaledFont(const QFont& font, double scale);
