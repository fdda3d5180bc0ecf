/*
 * Text changes made through SetText and look changes made through ApplyLook both end in FitToText,
 * so the size follows the text; the drawn colour is worked out afresh on each ApplyLook, and
 * fontColour_ keeps its value while a theme overrides it.
 */
#include "platform/label.h"

#include "platform/panel.h"
#include "platform/style_manager.h"

#include <QEvent>

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent) {
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ApplyLook();
}

void Label::SetFontColour(const QColor& colour) {
    fontColour_ = colour;
    ApplyLook();
}

void Label::SetText(const QString& caption) {
    setText(caption);
    FitToText();
}

void Label::FitToText() {
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

QColor Label::TextColour() const {
    // ::Panel, not the frame shape QFrame::Panel in scope here.
    const auto* panel = dynamic_cast<const ::Panel*>(parentWidget());
    if (panel != nullptr && panel->Themed() && ThemeActive())
        return ThemeColours::ControlText;
    return fontColour_;
}

void Label::ApplyLook() {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, TextColour());
    setPalette(colours);
    FitToText();
}

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // Setting the palette raises a palette change, which is not handled here, so ApplyLook does
    // not call itself again.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        ApplyLook();
}
