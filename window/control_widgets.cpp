/*
 * Turns the rows of controls::Rows into Qt widgets and keeps them in widgets_ under the same index
 * as their row, so that an index alone links table, widget and command. Make creates, places,
 * captions and connects each wanted widget and then writes its start state. From then on user
 * input travels out through send_ as row index and value, while the lesson's state comes in
 * through Show with signals blocked, so it never returns as a command. Rows without a widget keep
 * a null entry, which the loops over the table skip.
 */
#include "window/control_widgets.h"

#include "platform/arrow_key_radio_button.h"
#include "platform/arrow_key_scroll_bar.h"
#include "platform/bevelled_panel.h"
#include "platform/enter_presses_button.h"
#include "platform/fonts.h"
#include "platform/handler_guard.h"
#include "platform/read_only_field.h"
#include "platform/wrapping_check_box.h"
#include "window/measurement_legend.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The length is passed along because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect BoxOf(const ControlRow& row) {
    return {row.place.x, row.place.y, row.place.width, row.place.height};
}

// A push button that Enter presses too, and that is never a dialog's default button.
QPushButton* NewButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    PressOnEnter(*button);
    return button;
}

// A label is as large as its one line of text in its font.
void FitToText(QLabel& label) {
    // Measures once, with the text and font the label has now; a later change of either needs
    // another call, as SetCaption makes after setText.
    const QFontMetrics metrics = label.fontMetrics();
    label.resize(metrics.horizontalAdvance(label.text()), metrics.height());
}

QLabel* NewLabel(const ControlRow& row, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Without margin or indent the text starts at the label's edge, so the size from FitToText,
    // which adds no room, is enough.
    label->setMargin(0);
    label->setIndent(0);
    // A fixed box (the speed figure) ends at its right edge, so a longer text needs no
    // relayout; a label at a spot sizes itself to its text.
    label->setAlignment(row.shape == PlaceShape::Box ? Qt::AlignRight | Qt::AlignTop
                                                     : Qt::AlignLeft | Qt::AlignTop);
    return label;
}

ReadOnlyField* NewDateField(QWidget* parent) {
    auto* field = new ReadOnlyField(parent);
    field->setFont(DesignFont());
    // Keeps the field out of the tab order, in step with TabChain, which leaves date fields out.
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

// The field takes a date; Enter in it sends the row's command.
QLineEdit* NewDateEntry(QWidget* parent) {
    auto* entry = new QLineEdit(parent);
    entry->setFont(DesignFont());
    entry->setMaxLength(32);
    return entry;
}

ArrowKeyScrollBar* NewSlider(const ControlRow& row, QWidget* parent) {
    auto* slider = new ArrowKeyScrollBar(parent);
    // Set before ShowStart writes the start value, because a scroll bar cuts a value above its
    // maximum down to it.
    slider->setMaximum(row.maximum);
    return slider;
}

// The control's caption in the installed translation.
void SetCaption(QWidget* control, ControlKind kind, const QString& caption) {
    // The casts trust the row's kind alone, so a widget that `special` supplies for a button,
    // choice, check box or date entry row must derive from the class cast to here. Label rows are
    // tested with qobject_cast instead, since their widget may be a QLabel or a MeasurementLegend.
    switch (kind) {
    case ControlKind::Button:
    case ControlKind::Choice:
    case ControlKind::CheckBox:
        static_cast<QAbstractButton*>(control)->setText(caption);
        return;
    case ControlKind::DateEntry:
        static_cast<QLineEdit*>(control)->setPlaceholderText(caption);
        return;
    case ControlKind::Label:
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(caption);
            // Left alignment marks a label at a spot, as set in NewLabel. A right-aligned label
            // keeps the box given by the table.
            if (label->alignment() & Qt::AlignLeft)
                FitToText(*label);
        } else if (auto* legend = qobject_cast<MeasurementLegend*>(control))
            legend->SetCaption(caption);
        return;
    default:
        return;
    }
}

} // namespace

ControlWidgets::ControlWidgets(CommandSink send) : send_(std::move(send)) {}

QString ControlWidgets::Translated(std::string_view german) {
    // translate() needs a null-terminated text, which the QByteArray copy provides. Where no
    // translation is found, Qt returns the German source text.
    const QByteArray source(german.data(), static_cast<qsizetype>(german.size()));
    return QCoreApplication::translate("controls", source.constData());
}

void ControlWidgets::Make(QWidget& window, const std::function<bool(const ControlRow&)>& wanted,
                          const SpecialWidget& special) {
    // Goes in table order, since a row's parent is looked up among the widgets already made.
    for (std::size_t index = 0; index < controls::RowCount; ++index) {
        const ControlRow& row = controls::Rows[index];
        if (row.faces == Faces::Page || row.kind == ControlKind::Area || !wanted(row))
            continue;
        // An empty parent name means the window itself. For a panel not made yet Widget() gives
        // null, and the control would be created without a parent.
        QWidget* parent = row.parent.empty() ? &window : Widget(row.parent);
        // `special` is asked first for every wanted row; null from it means that the table's own
        // kind decides in MakeControl.
        QWidget* control = special(row, parent);
        if (control == nullptr)
            control = MakeControl(row, parent);
        control->setObjectName(FromUtf8(row.name));
        if (row.shape == PlaceShape::Box)
            control->setGeometry(BoxOf(row));
        else
            control->move(row.place.x, row.place.y);
        // Stored before ShowStart, which finds the control through widgets_.
        widgets_[index] = control;
        ShowTexts(row, control, {});
        // Connecting before the start state is written is harmless only because Show blocks the
        // control's signals; otherwise a slider's start value would be sent as a command.
        Connect(row, control);
        ShowStart(index);
    }
    // Runs after the loop because raise() puts a widget above the siblings that exist at that
    // moment; a label made later would lie on top again.
    RaiseWhatTakesInput();
}

// Within each parent, what takes input lies above the labels and pictures, each in the
// table's order.
void ControlWidgets::RaiseWhatTakesInput() {
    for (std::size_t index = 0; index < controls::RowCount; ++index) {
        const ControlKind kind = controls::Rows[index].kind;
        if (widgets_[index] != nullptr &&
            (kind == ControlKind::Button || kind == ControlKind::Choice ||
             kind == ControlKind::CheckBox || kind == ControlKind::Slider ||
             kind == ControlKind::DateField || kind == ControlKind::DateEntry))
            widgets_[index]->raise();
    }
}

// The start state, without showing a control the window will show with the rest once
// all are made.
void ControlWidgets::ShowStart(std::size_t row) {
    const ControlState& start = controls::Rows[row].start;
    QWidget* control = widgets_[row];
    if (!start.shown)
        control->setVisible(false);
    if (!start.enabled)
        control->setEnabled(false);
    // A value of 0 is left unwritten, since buttons start unchecked. Any other value goes through
    // Show, which also writes the enabled and shown flags.
    if (start.value != 0)
        Show(row, start);
}

QWidget* ControlWidgets::MakeControl(const ControlRow& row, QWidget* parent) {
    switch (row.kind) {
    case ControlKind::Panel:
        return new BevelledPanel(parent);
    case ControlKind::Button:
        return NewButton(parent);
    case ControlKind::Choice: {
        auto* choice = new ArrowKeyRadioButton(QString(), parent);
        // The button joins its group before ShowStart may check it, so that the group already
        // keeps the choice exclusive.
        GroupOf(row, parent)->addButton(choice, row.value);
        return choice;
    }
    case ControlKind::CheckBox:
        return new WrappingCheckBox(QString(), parent);
    case ControlKind::Slider:
        return NewSlider(row, parent);
    case ControlKind::DateField:
        return NewDateField(parent);
    case ControlKind::DateEntry:
        return NewDateEntry(parent);
    case ControlKind::Label:
    case ControlKind::Picture:
    case ControlKind::Area:
        break;
    }
    // Reached by labels and by pictures that `special` did not supply; Make skips Area rows.
    return NewLabel(row, parent);
}

// The user's clicks, keys and moves give the row's command; writing the lesson's state
// into a control gives none (clicked, not toggled; the bar's signals blocked).
void ControlWidgets::Connect(const ControlRow& row, QWidget* control) {
    // The index is the row's distance from the start of the table: for the fourth row, &Rows[3] -
    // Rows gives 3. `row` must therefore refer into controls::Rows itself, never to a copy. The
    // handlers also hold `this`, so this object must stay alive and in place while its controls
    // can emit signals.
    const auto send = [this, index = static_cast<std::size_t>(&row - controls::Rows)](
                          std::int32_t value) { send_(index, value); };
    switch (row.kind) {
    case ControlKind::Button:
        ConnectGuarded(static_cast<QPushButton*>(control), &QPushButton::clicked, control,
                       [send] { send(0); });
        return;
    case ControlKind::Choice:
        ConnectGuarded(static_cast<QAbstractButton*>(control), &QAbstractButton::clicked, control,
                       [send, &row](bool checked) {
                           if (checked)
                               send(row.value);
                       });
        return;
    case ControlKind::CheckBox:
        ConnectGuarded(static_cast<QAbstractButton*>(control), &QAbstractButton::clicked, control,
                       [send](bool checked) { send(checked ? 1 : 0); });
        return;
    case ControlKind::Slider:
        ConnectGuarded(static_cast<ArrowKeyScrollBar*>(control), &QScrollBar::valueChanged, control,
                       [send](int position) { send(position); });
        return;
    case ControlKind::DateEntry:
        // Only the row index and 0 are sent; the typed text is not part of the command.
        ConnectGuarded(static_cast<QLineEdit*>(control), &QLineEdit::returnPressed, control,
                       [send] { send(0); });
        return;
    default:
        return;
    }
}

QButtonGroup* ControlWidgets::GroupOf(const ControlRow& row, QWidget* parent) {
    // The reference is to the map's own slot, which is null on first use, so assigning to it
    // stores the new group. Two choices with the same command and parent share one group; the same
    // command in another panel gets its own.
    QButtonGroup*& group = groups_[{row.command, row.parent}];
    if (group == nullptr)
        group = new QButtonGroup(parent);
    return group;
}

// Null can mean that no row has this name or that its widget was not made. As() does not check for
// it.
QWidget* ControlWidgets::Widget(std::string_view name) const {
    for (std::size_t index = 0; index < controls::RowCount; ++index)
        if (controls::Rows[index].name == name)
            return widgets_[index];
    return nullptr;
}

void ControlWidgets::Show(std::size_t row, const ControlState& state) {
    QWidget* control = widgets_[row];
    if (control == nullptr)
        return;
    const QSignalBlocker noEcho(control);
    switch (controls::Rows[row].kind) {
    // A value of 0 is skipped because an exclusive group does not let its checked button be
    // unchecked directly; checking another one clears it.
    case ControlKind::Choice:
        // The chosen one of a group; the others clear themselves.
        if (state.value != 0)
            static_cast<QAbstractButton*>(control)->setChecked(true);
        break;
    case ControlKind::CheckBox:
        static_cast<QAbstractButton*>(control)->setChecked(state.value != 0);
        break;
    case ControlKind::Slider:
        static_cast<QScrollBar*>(control)->setValue(state.value);
        break;
    default:
        break;
    }
    control->setEnabled(state.enabled);
    // isHidden() is the control's own flag, independent of whether its panel is visible. Equal
    // values mean a change is due: hidden (true) while shown is wanted (true), or the reverse.
    if (control->isHidden() == state.shown) {
        // Asked before hiding, because Qt takes the focus away from a widget as it is hidden.
        const bool hadFocus = control->hasFocus();
        control->setVisible(state.shown);
        if (hadFocus)
            HandFocusOn(row);
    }
}

// To the control that stands in the same place, once it is shown.
void ControlWidgets::HandFocusOn(std::size_t row) {
    const ControlRow& from = controls::Rows[row];
    for (std::size_t index = 0; index < controls::RowCount; ++index) {
        const ControlRow& other = controls::Rows[index];
        // Same place means same parent and same top left corner; sizes are not compared. The first
        // match in the table wins, and without one the focus stays where Qt has moved it.
        if (index != row && widgets_[index] != nullptr && other.parent == from.parent &&
            other.place.x == from.place.x && other.place.y == from.place.y) {
            widgets_[index]->setFocus();
            return;
        }
    }
}

void ControlWidgets::ShowText(std::size_t row, const QString& text) {
    // The cast is unchecked, so the row must be a date field; a row without a widget is ignored.
    if (auto* field = static_cast<ReadOnlyField*>(widgets_[row]))
        field->SetText(text);
}

void ControlWidgets::ShowTexts(const std::function<QString(const ControlRow&)>& keysTip) {
    for (std::size_t index = 0; index < controls::RowCount; ++index)
        if (widgets_[index] != nullptr)
            ShowTexts(controls::Rows[index], widgets_[index], keysTip(controls::Rows[index]));
}

void ControlWidgets::ShowTexts(const ControlRow& row, QWidget* control, const QString& keysTip) {
    // Empty table texts are skipped, not written, so whatever the control had before remains.
    if (!row.caption.empty())
        SetCaption(control, row.kind, Translated(row.caption));
    if (row.kind != ControlKind::Label && !row.AccessibleName().empty())
        control->setAccessibleName(Translated(row.AccessibleName()));
    if (!row.description.empty())
        control->setAccessibleDescription(Translated(row.description));
    // The table's tooltip and the keys go on separate lines; with only one of them there is no
    // line break. Make passes no keys, so these appear only after the public ShowTexts has run.
    QStringList tip;
    if (!row.tooltip.empty())
        tip << Translated(row.tooltip);
    if (!keysTip.isEmpty())
        tip << keysTip;
    if (!tip.isEmpty())
        control->setToolTip(tip.join(QLatin1Char('\n')));
}

// Hidden and disabled controls are included, since Qt passes over them when the user tabs; the
// chain thus holds as states change.
QList<QWidget*> ControlWidgets::TabChain() const {
    QList<QWidget*> chain;
    for (std::size_t index = 0; index < controls::RowCount; ++index) {
        const ControlKind kind = controls::Rows[index].kind;
        if (widgets_[index] != nullptr &&
            (kind == ControlKind::Button || kind == ControlKind::Choice ||
             kind == ControlKind::CheckBox || kind == ControlKind::Slider ||
             kind == ControlKind::DateEntry))
            chain << widgets_[index];
    }
    return chain;
}
