#pragma once

// A horizontal scroll bar from 0 to 100; an arrow click and a click into the track
// both move it by one, and so do the arrow keys: Right and Up raise it, Left and Down
// lower it. It has no context menu. With the keyboard focus it is framed in the
// highlight colour, as the style itself marks no focus on a scroll bar.

#include <QScrollBar>

class ScrollBar final : public QScrollBar {
  public:
    explicit ScrollBar(QWidget* parent);

    int Position() const { return value(); }
    void SetPosition(int position) { setValue(position); }

  protected:
    // Qt repaints a widget when it gains or loses the focus.
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
