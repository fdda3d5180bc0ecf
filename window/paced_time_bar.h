#pragma once

// The time bar follows the shown day. During a run the day changes at every day step,
// thousands of times a second, and a scroll bar repainted each time would slow the run
// tenfold; the bar is therefore moved at once when it has been still for a while (a
// jump, a step) and otherwise at most every 20 ms, its last value always shown.

#include <QObject>
#include <QTimer>
#include <optional>

class QScrollBar;

class PacedTimeBar : public QObject {
  public:
    explicit PacedTimeBar(QScrollBar& bar);

    void Show(int value);

  private:
    void ShowPending();

    QScrollBar& bar_;
    QTimer pace_;
    std::optional<int> pending_;
};
