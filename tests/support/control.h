#pragma once

// A control of the window for the tests, found by the object name the panels give it,
// so that a test reaches a control without the window exposing it. A name the window
// lacks, or a control of another kind, fails the test that asked.

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <typeinfo>

template <class W = QWidget> W* Control(const QWidget& window, const char* objectName) {
    auto* found = window.findChild<QWidget*>(QString::fromLatin1(objectName));
    auto* control = dynamic_cast<W*>(found);
    if (found == nullptr)
        ADD_FAILURE() << "the window has no control named " << objectName;
    else if (control == nullptr)
        ADD_FAILURE() << objectName << " is no " << typeid(W).name();
    return control;
}
