#pragma once

// A check box whose caption wraps onto further lines within the control's width (Qt's
// check box keeps its caption on one line), and whose whole control takes clicks,
// caption included.

#include <QCheckBox>

class WrappingCheckBox final : public QCheckBox {
  public:
    WrappingCheckBox(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};
