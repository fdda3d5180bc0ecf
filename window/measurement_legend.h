#pragma once

// A small legend beside a view while the measurements are shown: the cross as the view
// draws it, in its colour, and what it stands for.

#include "lesson/image.h"

#include <QWidget>

class QLabel;

class MeasurementLegend final : public QWidget {
    Q_OBJECT

  public:
    enum class Lines { One, Two };

    // `textColour` suits the background the legend stands on; on a themed panel the
    // text takes the theme's text colour, as the panel's captions do. `Two` breaks the
    // text after its first word, where one line does not fit.
    MeasurementLegend(QWidget* parent, QPoint place, const QColor& textColour, Lines lines,
                      const char* objectName);

    // Shows the legend with its cross in `crossColour`, or hides it.
    void Show(bool shown, Colour crossColour);

  private:
    void FitToText();

    QLabel* cross_;
    Colour crossColour_ = 0;
};
