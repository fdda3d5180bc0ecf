#pragma once

// The state every control shares, on top of the Qt widget it is made of. `Visible` and
// `Enabled` are the control's own settings: a control inside a hidden panel is still
// Visible, as it shows again with its panel.

#include <QString>
#include <Qt>

template <typename QtWidget> class Control : public QtWidget {
  public:
    using QtWidget::QtWidget;

    bool Visible() const { return !this->isHidden(); }
    void SetVisible(bool visible) { this->setVisible(visible); }

    bool Enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool enabled) { this->setEnabled(enabled); }
};
