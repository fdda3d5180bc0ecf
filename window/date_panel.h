#pragma once

// The date panel: the simulated date in the day, month and year fields, advancing one
// day per day step, the stop at today's date, which can halt a run once on the day that
// equals today's date, and "Messdaten"; its controls give the lesson its commands.

#include "platform/bevelled_panel.h"

#include <QCoreApplication>
#include <QList>
#include <utility>

class Lesson;
class QCheckBox;
class QPushButton;
class ReadOnlyField;
struct Captions;
struct Choices;
struct DateTexts;

class DatePanel final : public BevelledPanel {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow) // one translation context for the window

  public:
    DatePanel(QWidget* window, Lesson& lesson);

    // Writes the day, month and year into the fields.
    void ShowDate(const DateTexts& date);

    // The stop at today's date and its "Weiter", and "Messdaten", as the lesson has them.
    void ShowDateStop(const Captions& captions, const Choices& choices);

    QCheckBox& MeasurementsBox() const { return *measurementsBox_; }

    // The panel's controls in reading order, for the window's tab chain. The date fields
    // are read, not typed into: no tab stops (screen readers still read them).
    QList<QWidget*> TabChain() const { return tabChain_; }

  private:
    void CreateControls();
    void ConnectCommands(Lesson& lesson);

    ReadOnlyField* dayField_;
    ReadOnlyField* monthField_;
    ReadOnlyField* yearField_;
    QCheckBox* stopAtTodayBox_;
    QPushButton* resumeButton_;
    QCheckBox* measurementsBox_;
    QList<QWidget*> tabChain_;
};
