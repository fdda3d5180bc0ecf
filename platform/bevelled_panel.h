#pragma once

// A panel: a face with a raised one-pixel bevel, its light and shadow lines the face's
// colour lighter and darker by 160 % (Qt's frames under the program's Fusion style draw
// a flat outline). While the theme is active the face is the theme's face colour and
// the children's text the theme's control text; otherwise both come from the parent.

#include <QWidget>

class BevelledPanel : public QWidget {
  public:
    explicit BevelledPanel(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void ApplyThemeColours();
};
