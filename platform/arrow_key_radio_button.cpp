/*
 * Keeps a group of radio buttons to a single tab stop and moves the choice with the arrow keys. No
 * group object is stored: GroupOf collects the buttons afresh from the parent at each use, and
 * SetGroupTabStop then sets the focus policy of them all. That runs whenever a button is created,
 * toggled, focused, shown or changes its reachability.
 */
#include "platform/arrow_key_radio_button.h"

#include <QKeyEvent>
#include <algorithm>
#include <vector>

namespace {

// The radio buttons of `member`'s group, in reading order: top to bottom, then left to
// right.
std::vector<ArrowKeyRadioButton*> GroupOf(const ArrowKeyRadioButton& member) {
    const QWidget* parent = member.parentWidget();
    if (parent == nullptr)
        return {const_cast<ArrowKeyRadioButton*>(&member)};
    const QList<ArrowKeyRadioButton*> found =
        parent->findChildren<ArrowKeyRadioButton*>(Qt::FindDirectChildrenOnly);
    std::vector<ArrowKeyRadioButton*> group(found.begin(), found.end());
    // Buttons not laid out yet share one position; the stable sort leaves those in the order of
    // the parent's children.
    std::stable_sort(group.begin(), group.end(),
                     [](const ArrowKeyRadioButton* a, const ArrowKeyRadioButton* b) {
                         return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
                     });
    return group;
}

// Only the group's tab stop keeps Qt's tab focus; the others still take the focus when
// clicked or chosen with the arrow keys.
void SetGroupTabStop(const std::vector<ArrowKeyRadioButton*>& group) {
    if (group.empty())
        return;
    const auto checked = std::find_if(group.begin(), group.end(),
                                      [](ArrowKeyRadioButton* b) { return b->isChecked(); });
    const ArrowKeyRadioButton* tabStop = checked != group.end() ? *checked : group.front();
    for (ArrowKeyRadioButton* button : group) {
        if (!button->KeyboardReachable())
            button->setFocusPolicy(Qt::NoFocus);
        else
            button->setFocusPolicy(button == tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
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

ArrowKeyRadioButton::ArrowKeyRadioButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    setAccessibleName(caption);
    // Also fires when the program changes the choice, so the tab stop follows that as well as a
    // click.
    connect(this, &QRadioButton::toggled, this, [this] { SetGroupTabStop(GroupOf(*this)); });
    SetGroupTabStop(GroupOf(*this));
}

// The flag belongs to this button alone, so a whole group is taken out by calling this for each of
// its buttons.
void ArrowKeyRadioButton::SetKeyboardReachable(bool reachable) {
    keyboardReachable_ = reachable;
    SetGroupTabStop(GroupOf(*this));
}

void ArrowKeyRadioButton::keyPressEvent(QKeyEvent* event) {
    const int direction = ArrowDirection(event->key());
    if (direction == 0 || event->modifiers() != Qt::NoModifier) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    ChooseNeighbour(direction);
    event->accept();
}

void ArrowKeyRadioButton::ChooseNeighbour(int direction) {
    std::vector<ArrowKeyRadioButton*> choices = GroupOf(*this);
    // Hidden and disabled buttons are passed over, but this one stays in the list as the starting
    // point.
    std::erase_if(choices, [this](ArrowKeyRadioButton* b) {
        return b != this && (!b->isVisibleTo(parentWidget()) || !b->isEnabled());
    });
    const auto here = std::find(choices.begin(), choices.end(), this);
    const auto count = static_cast<std::ptrdiff_t>(choices.size());
    if (here == choices.end() || count < 2)
        return;
    // Adding count keeps the sum from going negative: with three buttons, Up on the first gives (0
    // − 1 + 3) % 3 = 2, the last.
    const std::ptrdiff_t next = ((here - choices.begin()) + direction + count) % count;
    ArrowKeyRadioButton* chosen = choices[static_cast<size_t>(next)];
    chosen->setFocus(direction < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    // click rather than setChecked, so that the clicked signals are sent as for the mouse.
    chosen->click();
}

void ArrowKeyRadioButton::focusInEvent(QFocusEvent* event) {
    // Qt's own rule makes the focused button of a group its tab stop; here it is the
    // checked one.
    QRadioButton::focusInEvent(event);
    SetGroupTabStop(GroupOf(*this));
}

void ArrowKeyRadioButton::showEvent(QShowEvent* event) {
    QRadioButton::showEvent(event);
    // The layout may have moved the buttons since they were created, and with them which is first.
    SetGroupTabStop(GroupOf(*this));
}
