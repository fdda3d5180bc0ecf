#pragma once

// A label: one line of text on its parent's surface, sized to its text. Its text is
// drawn in its own font colour, except on a themed panel while a theme is active, where
// the theme's control text colour keeps it readable on the light face.

#include <QColor>
#include <QLabel>

class Label final : public QLabel {
  public:
    Label(QWidget* parent, const QString& caption);

    void SetFontColour(const QColor& colour);
    QColor FontColour() const { return fontColour_; }
    // The colour the text is drawn in now.
    QColor TextColour() const;

    QString Text() const { return text(); }
    void SetText(const QString& caption);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void ApplyLook();
    void FitToText();

    QColor fontColour_ = Qt::white;
};
