#pragma once

// A check box whose caption wraps onto further lines within the control's width.

#include <QCheckBox>

class CheckBox final : public QCheckBox {
  public:
    CheckBox(QWidget* parent, const QString& caption);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};
