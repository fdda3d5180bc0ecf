#pragma once

// What the panels build their controls with: the panels' colours, and a control placed
// from the layout table under the name the tests and screen readers know it by.

#include "platform/label.h"
#include "platform/panel.h"

#include <QColor>
#include <QRect>

namespace panel_colours {
inline constexpr QRgb Controls = qRgb(0x41, 0x41, 0x41);
inline constexpr QRgb Title = qRgb(0x4B, 0x4B, 0x4B); // also the window's own
} // namespace panel_colours

template <typename Control>
Control* Placed(Control* control, const QRect& place, const char* name) {
    control->setGeometry(place);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// Labels size themselves to their text; only their position is set.
inline Label* PlacedLabel(QWidget* parent, const QString& caption, QPoint place, const char* name) {
    auto* label = new Label(parent, caption);
    label->move(place);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A panel's face in the window: its colour, its place and its name.
inline void SetUpPanel(Panel& panel, const QColor& colour, const QRect& place, const char* name) {
    panel.SetColour(colour);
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
