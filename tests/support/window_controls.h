/*
 * Looks up the window's controls once, while the object is being built, and keeps them as plain
 * pointers. Each pointer is filled by a search of the window's child tree for a name and a type
 * together. The window must therefore already have its controls when this object is made, and must
 * outlive it, since the controls belong to the window. A control that is missing leaves a null
 * pointer and a failed test, not an exception.
 */
#pragma once

// The window's controls for the tests, found by the object names the panels give them,
// so that a test reaches a control without the window exposing it. A name that is not
// found fails the test that asked.

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/radio_button.h"
#include "platform/scroll_bar.h"
#include "window/lesson_image_view.h"

#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

class WindowControls {
  public:
    explicit WindowControls(const QWidget& window) : window_(window) {}

  private:
    // The search goes down through all levels, so a button inside a panel is found from the window
    // itself. A child of the right name but another type does not count and is reported as
    // missing.
    template <typename Control> Control* Named(const char* name) {
        auto* control = window_.findChild<Control*>(QString::fromLatin1(name));
        // The failure is not fatal: the test runs on with a null pointer, so the message names the
        // control before anything uses it.
        if (control == nullptr)
            ADD_FAILURE() << "the window has no control named " << name;
        return control;
    }

    // Has to stay above the pointers: members are initialised in the order of their declaration,
    // and Named reads this reference for each of them.
    const QWidget& window_;

  public:
    QFrame* backdrop = Named<QFrame>("backdrop");
    Panel* skyPanel = Named<Panel>("skyPanel");
    LessonImageView* skyView = Named<LessonImageView>("skyView");
    Panel* runPanel = Named<Panel>("runPanel");
    Label* speedLabel = Named<Label>("speedLabel");
    Button* resumeButton = Named<Button>("resumeButton");
    Button* endButton = Named<Button>("endButton");
    Button* infoButton = Named<Button>("infoButton");
    Button* pauseButton = Named<Button>("pauseButton");
    Button* newButton = Named<Button>("newButton");
    Button* manyRevolutionsButton = Named<Button>("manyRevolutionsButton");
    Button* oneRevolutionButton = Named<Button>("oneRevolutionButton");
    ScrollBar* speedBar = Named<ScrollBar>("speedBar");
    Button* invertButton = Named<Button>("invertButton");
    RadioButton* chartShownButton = Named<RadioButton>("chartShownButton");
    RadioButton* chartHiddenButton = Named<RadioButton>("chartHiddenButton");
    Panel* datePanel = Named<Panel>("datePanel");
    Label* dayLabel = Named<Label>("dayLabel");
    Label* monthLabel = Named<Label>("monthLabel");
    Label* yearLabel = Named<Label>("yearLabel");
    Label* dateLabel = Named<Label>("dateLabel");
    Edit* dayField = Named<Edit>("dayField");
    Edit* monthField = Named<Edit>("monthField");
    Edit* yearField = Named<Edit>("yearField");
    CheckBox* stopAtTodayBox = Named<CheckBox>("stopAtTodayBox");
    Button* dateStopResumeButton = Named<Button>("dateStopResumeButton");
    CheckBox* measurementsBox = Named<CheckBox>("measurementsBox");
    Panel* chartPanel = Named<Panel>("chartPanel");
    LessonImageView* chartView = Named<LessonImageView>("chartView");
    Label* chartLabel = Named<Label>("chartLabel");
    Panel* orbitViewPanel = Named<Panel>("orbitViewPanel");
    Label* orbitViewLabel = Named<Label>("orbitViewLabel");
    RadioButton* orbitHiddenButton = Named<RadioButton>("orbitHiddenButton");
    RadioButton* orbitShownButton = Named<RadioButton>("orbitShownButton");
    RadioButton* orbitWithCoordinatesButton = Named<RadioButton>("orbitWithCoordinatesButton");
    Panel* precessionPanel = Named<Panel>("precessionPanel");
    Label* precessionLabel = Named<Label>("precessionLabel");
    RadioButton* precessionOnButton = Named<RadioButton>("precessionOnButton");
    RadioButton* precessionOffButton = Named<RadioButton>("precessionOffButton");
    Panel* titlePanel = Named<Panel>("titlePanel");
    QLabel* titlePicture = Named<QLabel>("titlePicture");
    Label* creditLabel = Named<Label>("creditLabel");
    Button* simulationButton = Named<Button>("simulationButton");
    // Asked for as a plain QWidget, so a widget of any class with this name is accepted.
    QWidget* keysHelp = Named<QWidget>("keysHelp");
    QLabel* keysTable = Named<QLabel>("keysTable");
};
