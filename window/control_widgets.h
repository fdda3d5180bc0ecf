#pragma once

// The Qt face's controls, made from the lesson's table of controls (lesson/controls.h)
// with Qt's own widgets: a bevelled panel, a push button, a radio button of a group, a
// check box, the speed bar, a label, a date field. Each is placed from the table, named
// after its row, and captioned with the row's texts in the installed translation. The
// lesson's state is written into them without echo: the commands come only from what
// the user does (a click, a key, the speed bar moved), never from a state shown.

#include "lesson/controls.h"

#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <utility>

class QButtonGroup;
class QWidget;

class ControlWidgets {
  public:
    // Called with the index of the row whose control the user worked and the value it
    // sends.
    using CommandSink = std::function<void(std::size_t row, std::int32_t value)>;
    // Makes the widget of a row the table cannot make itself (a picture, a legend).
    using SpecialWidget = std::function<QWidget*(const ControlRow& row, QWidget* parent)>;

    explicit ControlWidgets(CommandSink send);

    // Makes the controls of the desktop's rows for which `wanted` holds, in the table's
    // order, each in its panel or in `window`; a panel must be made before its controls.
    void Make(QWidget& window, const std::function<bool(const ControlRow&)>& wanted,
              const SpecialWidget& special);

    // The widget of the row named `name`; null where none was made.
    QWidget* Widget(std::string_view name) const;
    QWidget* Widget(std::size_t row) const { return widgets_[row]; }
    template <typename Control> Control& As(std::string_view name) const {
        return *static_cast<Control*>(Widget(name));
    }
    // By index, for what runs at every day step (the index from controls::IndexOf).
    template <typename Control> Control& As(std::size_t row) const {
        return *static_cast<Control*>(widgets_[row]);
    }

    // Shows what the lesson says the row's control shows. A hidden control that had the
    // focus hands it to the control shown in its place ("Pause" and "Weiter").
    void Show(std::size_t row, const ControlState& state);
    // A date field's text.
    void ShowText(std::size_t row, const QString& text);

    // Writes every caption, screen reader's text and tooltip anew in the installed
    // translation; `keysTip` names a row's keys (empty where it has none).
    void ShowTexts(const std::function<QString(const ControlRow&)>& keysTip);

    // The controls that take the focus, in the table's (reading) order.
    QList<QWidget*> TabChain() const;

    // The German text in the installed translation.
    static QString Translated(std::string_view german);

  private:
    QWidget* MakeControl(const ControlRow& row, QWidget* parent);
    void Connect(const ControlRow& row, QWidget* control);
    QButtonGroup* GroupOf(const ControlRow& row, QWidget* parent);
    void ShowTexts(const ControlRow& row, QWidget* control, const QString& keysTip);
    void HandFocusOn(std::size_t row);
    void ShowStart(std::size_t row);
    void RaiseWhatTakesInput();

    CommandSink send_;
    std::array<QWidget*, controls::RowCount> widgets_{};
    // The choices of one command in one parent: one exclusive group each, so that a
    // group's choice clears only its own (Qt's automatic groups take in every radio
    // button beneath the parent).
    std::map<std::pair<LessonCommand, std::string_view>, QButtonGroup*> groups_;
};
