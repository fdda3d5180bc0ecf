#pragma once

// A read-only, flat edit field: the user cannot type into it, the program sets its text.

#include "platform/control.h"

#include <QLineEdit>

class Edit final : public Control<QLineEdit> {
  public:
    explicit Edit(QWidget* parent);

    QString Text() const { return text(); }
    void SetText(const QString& value) { setText(value); }
};
