#pragma once

// The title page covers the whole window, and while it is shown only its "Simulation"
// button is there for the keyboard: the controls beneath it take neither the focus nor
// keys. Tab and Shift+Tab keep the focus on "Simulation", Space and Enter press it,
// every other key that would reach a control is dropped (the arrow keys would move the
// focus beneath). Whenever the title page shows, the focus goes to "Simulation". What
// shows above the title page (the keys help) takes the focus and its keys as it would
// anywhere. The window's own keys are bound elsewhere and decide for themselves whether
// they act on the title page.

#include <QObject>

class QKeyEvent;
class QWidget;

class TitlePageKeyFilter final : public QObject {
  public:
    // Watches the key and focus events of `window`'s controls, for as long as `window`
    // lives; `above` shows over the title page when it shows.
    TitlePageKeyFilter(QWidget& window, QWidget& titlePage, QWidget& entry, QWidget& above);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool Shown() const;
    // A control of the window other than the title page's entry and what shows above.
    bool IsBeneath(const QWidget& control) const;
    bool IsAbove(const QWidget& control) const;
    bool FilterKey(const QWidget& receiver, const QKeyEvent& key);

    QWidget& window_;
    QWidget& titlePage_;
    QWidget& entry_;
    QWidget& above_;
};
