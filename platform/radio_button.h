#pragma once

// A radio button. Radio buttons exclude each other within their parent control only;
// the radio buttons of one parent form a group.
//
// The click handler runs whenever the button becomes checked: by the user (through the
// handler guard), or by SetChecked(true) on an unchecked button (directly, like a call
// in the program's code). Checking an already checked button runs nothing.
//
// For the keyboard a group is one tab stop, its checked button (the first in reading
// order while none is checked). The arrow keys choose the previous (Up, Left) or the
// next (Down, Right) button of the group in reading order, round the ends, as a click
// on it would.

#include <QRadioButton>
#include <functional>

class RadioButton final : public QRadioButton {
  public:
    RadioButton(QWidget* parent, const QString& caption);

    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

    bool Checked() const { return isChecked(); }
    // Checking unchecks the other radio buttons of the same parent. Unchecking leaves
    // the group with none checked.
    void SetChecked(bool checked);

  protected:
    // The whole control takes clicks, caption included.
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void UserToggled(bool checked);
    void ChooseNeighbour(int direction);

    std::function<void()> onClick_;
    bool settingChecked_ = false;
};
