#pragma once

// A push button. A click by the user runs the click handler through the handler guard;
// Click() runs it directly, as a call in the program's code, so an error it raises
// goes on to the caller (whose own guard reports it).

#include "platform/control.h"

#include <QPushButton>
#include <functional>

class Button final : public Control<QPushButton> {
  public:
    Button(QWidget* parent, const QString& caption);

    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    void Click();

  private:
    std::function<void()> onClick_;
};
