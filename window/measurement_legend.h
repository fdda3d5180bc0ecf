#pragma once

// A small legend beside a view while the measurements are shown: the cross as the view
// draws it, in its colour, and what it stands for. One widget that paints both, sized
// to its text.

#include "lesson/image.h"
#include "simulation/drawing_scale.h"

#include <QColor>
#include <QString>
#include <QWidget>

class MeasurementLegend final : public QWidget {
    Q_OBJECT

  public:
    enum class Lines { One, Two };

    // `textColour` suits the background the legend stands on. `Two` breaks the text
    // after its first word, where one line does not fit.
    MeasurementLegend(QWidget* parent, QPoint place, const QColor& textColour, Lines lines,
                      const char* objectName);

    // The text beside the cross, in the installed translation.
    void SetCaption(const QString& caption);
    // Shows the legend with its cross in `crossColour`, or hides it.
    void Show(bool shown, Colour crossColour);
    // Takes the size of its text in its font, which the lesson's scale may have changed.
    void FitToText();
    // The cross as the views draw it at the lesson's scale.
    void SetScale(double scale);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect TextArea() const;
    int CrossWidth() const;

    QString text_;
    QColor textColour_;
    Lines lines_;
    Colour crossColour_ = 0;
    DrawingScale scale_{1.0};
};
