#pragma once

// A radio button as the keyboard and the mouse reach it in this program; the choice
// itself is Qt's: the buttons of one parent go into one QButtonGroup, whose
// idToggled/idClicked give the command.
//
// For the keyboard a group is one tab stop, its checked button (the first in reading
// order while none is checked; Qt's tab stop is the button that last had the focus). The
// arrow keys choose the previous (Up, Left) or the next (Down, Right) button of the
// group in reading order, round the ends, as a click on it would (Qt's go by geometry
// and stop at the ends). The whole control takes clicks, caption included (Qt's only
// the indicator and the caption's text).

#include <QRadioButton>

class ArrowKeyRadioButton final : public QRadioButton {
  public:
    ArrowKeyRadioButton(const QString& caption, QWidget* parent);

    // Whether the keyboard reaches the group at all: a group that something covers for
    // the keyboard (the title page) is no tab stop while it does; a click still chooses.
    void SetKeyboardReachable(bool reachable);
    bool KeyboardReachable() const { return keyboardReachable_; }

  protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void ChooseNeighbour(int direction);

    bool keyboardReachable_ = true;
};
