#pragma once

// A push button. A click, by the user or by click(), runs the click handler through the
// handler guard. Return and the keypad's Enter press the focused button as Space does.

#include <QPushButton>
#include <functional>

class Button final : public QPushButton {
  public:
    Button(QWidget* parent, const QString& caption);

    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    std::function<void()> onClick_;
};
