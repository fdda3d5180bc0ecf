#pragma once

// A horizontal scroll bar from 0 to 100 whose arrow keys go the way they point: Right
// and Up raise it, Left and Down lower it (Qt's horizontal bar lowers it on Up). With
// the keyboard focus it is framed in the highlight colour, as the style itself marks no
// focus on a scroll bar. An arrow click and a click into the track both move it by one,
// as the keys do; it has no context menu.

#include <QScrollBar>

class ArrowKeyScrollBar final : public QScrollBar {
  public:
    explicit ArrowKeyScrollBar(QWidget* parent);

  protected:
    // Qt repaints a widget when it gains or loses the focus.
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
