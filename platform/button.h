#pragma once

// A push button. A click by the user runs the click handler through the handler guard;
// Click() runs it directly, as a call in the program's code, so an error it raises
// goes on to the caller (whose own guard reports it). Return and the keypad's Enter
// press the focused button as Space does.

#include "platform/control.h"

#include <QPushButton>
#include <functional>

class Button final : public Control<QPushButton> {
  public:
    Button(QWidget* parent, const QString& caption);

    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    void Click();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    std::function<void()> onClick_;
};
