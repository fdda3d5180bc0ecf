#pragma once

// A panel: a face with a raised one-pixel bevel and no caption. While a theme is active
// a themed panel shows the theme's face colour instead of its own colour; a panel that
// keeps its colour (SetThemed(false)) shows it always.

#include <QColor>
#include <QWidget>

class Panel : public QWidget {
  public:
    explicit Panel(QWidget* parent);

    void SetColour(const QColor& colour);
    QColor Colour() const { return colour_; }
    void SetThemed(bool themed);
    bool Themed() const { return themed_; }

    // The colour the face is painted in now.
    QColor FaceColour() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The text colour the children inherit: the theme's control text on a themed face,
    // white (the window's font colour) on the panel's own colour.
    void ApplyTextColour();

    QColor colour_ = QColor(0xD6, 0xD6, 0xD6);
    bool themed_ = true;
};
