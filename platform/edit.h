#pragma once

// A read-only, flat edit field: the user cannot type into it, the program sets its text.

#include "platform/control.h"

#include <QLineEdit>

class Edit final : public Control<QLineEdit> {
  public:
    explicit Edit(QWidget* parent);

    QString Text() const { return text(); }
    // Setting the text it already shows repaints nothing: the date fields are written
    // every simulated day, and month and year seldom change.
    void SetText(const QString& value) {
        if (value != text())
            setText(value);
    }
};
