#pragma once

// A radio button. Radio buttons exclude each other within their parent control only.
// The click handler runs whenever the button becomes checked: by the user (through the
// handler guard), or by SetChecked(true) on an unchecked button (directly, like a call
// in the program's code). Checking an already checked button runs nothing.

#include "platform/control.h"

#include <QRadioButton>
#include <functional>

class RadioButton final : public Control<QRadioButton> {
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

  private:
    void UserToggled(bool checked);

    std::function<void()> onClick_;
    bool settingChecked_ = false;
};
