/*
 * Keeps a group's tab stop and click handlers in step with Qt's auto-exclusive checking. No group
 * is stored: GroupOf gathers it from the parent's direct children on each use. Changes of the
 * checked state reach UserToggled through the toggled signal; settingChecked_ tells it that
 * SetChecked will run the handler itself. Arrow keys end in click() on the neighbour and so follow
 * the user's path.
 */
#include "platform/radio_button.h"

#include "platform/handler_guard.h"

#include <QKeyEvent>
#include <algorithm>
#include <vector>

namespace {

// The radio buttons of `member`'s group, in reading order: top to bottom, then left to
// right.
std::vector<RadioButton*> GroupOf(const RadioButton& member) {
    const QWidget* parent = member.parentWidget();
    if (parent == nullptr)
        return {const_cast<RadioButton*>(&member)};
    const QList<RadioButton*> found =
        parent->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly);
    std::vector<RadioButton*> group(found.begin(), found.end());
    // By y first, then x: a button at x 50, y 20 comes before one at x 0, y 21. Buttons at the
    // same position keep their child order.
    std::stable_sort(group.begin(), group.end(), [](const RadioButton* a, const RadioButton* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return group;
}

// Only the group's tab stop keeps Qt's tab focus; the others still take the focus when
// clicked or chosen with the arrow keys.
void SetGroupTabStop(const std::vector<RadioButton*>& group) {
    if (group.empty())
        return;
    const auto checked =
        std::find_if(group.begin(), group.end(), [](RadioButton* b) { return b->Checked(); });
    const RadioButton* tabStop = checked != group.end() ? *checked : group.front();
    for (RadioButton* button : group)
        button->setFocusPolicy(button == tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

int ArrowDirection(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    default:
        return 0;
    }
}

} // namespace

RadioButton::RadioButton(QWidget* parent, const QString& caption) : QRadioButton(caption, parent) {
    setAccessibleName(caption);
    connect(this, &QRadioButton::toggled, this, &RadioButton::UserToggled);
    SetGroupTabStop(GroupOf(*this));
}

void RadioButton::UserToggled(bool checked) {
    // Runs for unchecking too, so the tab stop falls back to the first button when none is left
    // checked.
    SetGroupTabStop(GroupOf(*this));
    if (!checked || settingChecked_)
        return;
    // A copy, so the function being run stays alive if it calls SetOnClick on this button.
    const auto handler = onClick_;
    if (handler)
        RunGuarded(handler);
}

void RadioButton::SetChecked(bool checked) {
    if (checked == isChecked())
        return;
    settingChecked_ = true;
    if (checked) {
        setChecked(true);
    } else {
        // An exclusive button refuses to be unchecked directly.
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(true);
    }
    // Cleared before the handler runs, so a click made from inside it is again treated as the
    // user's.
    settingChecked_ = false;
    const auto handler = onClick_;
    if (checked && handler)
        handler();
}

void RadioButton::keyPressEvent(QKeyEvent* event) {
    const int direction = ArrowDirection(event->key());
    if (direction == 0 || event->modifiers() != Qt::NoModifier) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    ChooseNeighbour(direction);
    event->accept();
}

void RadioButton::ChooseNeighbour(int direction) {
    std::vector<RadioButton*> choices = GroupOf(*this);
    // This button stays in the list even when hidden or disabled, as the step is counted from its
    // place.
    std::erase_if(choices, [this](RadioButton* b) {
        return b != this && (!b->isVisibleTo(parentWidget()) || !b->isEnabled());
    });
    const auto here = std::find(choices.begin(), choices.end(), this);
    const auto count = static_cast<std::ptrdiff_t>(choices.size());
    if (here == choices.end() || count < 2)
        return;
    // Adding count keeps the left side from going negative: of three buttons, up from 0 gives (0 -
    // 1 + 3) % 3 = 2, down from 2 gives (2 + 1 + 3) % 3 = 0.
    const std::ptrdiff_t next = ((here - choices.begin()) + direction + count) % count;
    RadioButton* chosen = choices[static_cast<size_t>(next)];
    // Focus moves first, so the click handler already finds it on the chosen button.
    chosen->setFocus(direction < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    chosen->click();
}

void RadioButton::focusInEvent(QFocusEvent* event) {
    // Qt's own rule makes the focused button of a group its tab stop; here it is the
    // checked one.
    QRadioButton::focusInEvent(event);
    SetGroupTabStop(GroupOf(*this));
}

void RadioButton::showEvent(QShowEvent* event) {
    QRadioButton::showEvent(event);
    // The constructor ran before the button was given its place, so the reading order is worked
    // out again here.
    SetGroupTabStop(GroupOf(*this));
}
