#pragma once

// The keys of the classroom: the controls' keys from the table of controls, among them
// those a presenter remote sends (Page Down, F5, Escape), and full screen for the
// projector. A key presses the first of its controls that the lesson lets it press now
// (Lesson::KeyAccepted: not on the title page, a run key only while no revolution is
// active, so that a double press on a remote starts no nested run, which a click on the
// buttons still does), as a click does, through the control's click handler and the
// handler guard. Each control's tooltip names its keys. Ctrl+S saves the picture of the
// sky and the chart, Ctrl+Shift+C copies it; Ctrl++, Ctrl+− and Ctrl+0 step the lesson's
// size. Shift+F1 and "?" show the table of all these keys over the window, the title
// page included, and of the keys the controls take themselves (Tab, the speed bar's).

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <functional>

class ControlWidgets;
class KeysHelp;
class Lesson;
class LessonScaling;
class MainWindow;

class WindowKeys {
    Q_DECLARE_TR_FUNCTIONS(WindowKeys)

  public:
    // What a key does that is no click on a button.
    struct Commands {
        // The command of the row's control, which is no button.
        std::function<void(std::size_t row)> operate;
        std::function<void()> copyPicture;
    };

    // Binds the keys to `window`; the tooltips and the keys help wait for ShowTexts.
    WindowKeys(MainWindow& window, ControlWidgets& controls, const Lesson& lesson,
               LessonScaling& scaling, Commands commands);
    WindowKeys(const WindowKeys&) = delete;
    WindowKeys& operator=(const WindowKeys&) = delete;

    // Every tooltip and the keys help anew in the installed translation.
    void ShowTexts();

  private:
    void BindControlKeys();
    void BindWindowKeys();
    // The key pressed: the first control of the key's rows that the lesson lets it
    // press now.
    void PressKey(const QString& key);
    // The table of the keys, shown on its own keys: the controls' keys, and the other
    // keys' lines after them.
    void CreateKeysHelp();

    MainWindow& window_;
    ControlWidgets& controls_;
    const Lesson& lesson_;
    LessonScaling& scaling_;
    Commands commands_;
    // A child of the window, made anew with each language.
    KeysHelp* keysHelp_ = nullptr;
};
