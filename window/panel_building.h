#pragma once

// What the panels build their controls with: a control placed from the layout table
// under the name the tests and screen readers know it by, the push buttons and the
// labels as the program has them, and a panel's face in the window.

#include "platform/bevelled_panel.h"
#include "platform/enter_presses_button.h"

#include <QLabel>
#include <QPushButton>
#include <QRect>

template <typename Control>
Control* Placed(Control* control, const QRect& place, const char* name) {
    control->setGeometry(place);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A push button that Enter presses too, and that is never a dialog's default button.
inline QPushButton* NewButton(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(caption);
    button->setAutoDefault(false);
    PressOnEnter(*button);
    return button;
}

// A label is as large as its one line of text in its font.
inline void FitToText(QLabel& label) {
    const QFontMetrics metrics = label.fontMetrics();
    label.resize(metrics.horizontalAdvance(label.text()), metrics.height());
}

// Labels size themselves to their text; only their position is set.
inline QLabel* PlacedLabel(QWidget* parent, const QString& caption, QPoint place,
                           const char* name) {
    auto* label = new QLabel(caption, parent);
    label->setMargin(0);
    label->setIndent(0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FitToText(*label);
    label->move(place);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A panel's face in the window: its place and its name.
inline void SetUpPanel(BevelledPanel& panel, const QRect& place, const char* name) {
    panel.setGeometry(place);
    panel.setObjectName(QString::fromLatin1(name));
}

// Names for screen readers where a control has no caption of its own, and descriptions
// where the caption alone does not say enough.
inline void SetAccessibleTexts(QWidget* control, const QString& name,
                               const QString& description = {}) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}
