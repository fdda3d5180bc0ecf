#include "platform/radio_button.h"

#include "platform/handler_guard.h"

RadioButton::RadioButton(QWidget* parent, const QString& caption)
    : Control<QRadioButton>(caption, parent) {
    setAccessibleName(caption);
    connect(this, &QRadioButton::toggled, this, &RadioButton::UserToggled);
}

void RadioButton::UserToggled(bool checked) {
    if (!checked || settingChecked_)
        return;
    const auto handler = onClick_;
    if (handler)
        RunGuarded(handler);
}

void RadioButton::SetChecked(bool checked) {
    if (checked == isChecked())
        return;
    settingChecked_ = true;
    if (checked) {
        setChecked(true);
    } else {
        // An exclusive button refuses to be unchecked directly.
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(true);
    }
    settingChecked_ = false;
    const auto handler = onClick_;
    if (checked && handler)
        handler();
}
