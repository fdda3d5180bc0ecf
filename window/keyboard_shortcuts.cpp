// The keys of the classroom: the run panel's commands on keys of their own, among them
// those a presenter remote sends (Page Down, F5, Escape), and full screen for the
// projector. The keys act whatever control has the focus, once the simulation is shown;
// on the title page only full screen does, so a teacher can go full screen first (the
// title page keeps every other key from the controls beneath it, see
// title_page_key_filter.h). A key presses its button as a click does, through
// the button's click handler and the handler guard, so a run command given by key
// during a run nests as a click would. Each button's tooltip names its keys; Ctrl+M
// ticks or clears "Messdaten" as a click on it does.

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/handler_guard.h"
#include "window/date_panel.h"
#include "window/run_panel.h"
#include "window/simulation_window.h"
#include "window/title_page_key_filter.h"
#include "window/title_panel.h"

#include <QKeySequence>
#include <QShortcut>
#include <map>
#include <vector>

namespace {

// A key and the buttons it presses: the first of them that is shown ("Pause" and
// "Weiter" take turns in one place).
struct ButtonKey {
    QKeySequence key;
    std::vector<Button*> buttons;
};

void PressFirstShown(const std::vector<Button*>& buttons) {
    for (Button* button : buttons)
        if (!button->isHidden()) {
            button->click();
            return;
        }
}

// The keys' names as the desktop writes them, in the language of Qt's own texts
// ("Strg+N", "Bild ab" in German). A button has one key or two.
QString KeysTip(const std::vector<QKeySequence>& keys) {
    const auto name = [&](std::size_t index) {
        return keys[index].toString(QKeySequence::NativeText);
    };
    if (keys.size() == 1)
        return SimulationWindow::tr("Taste: %1").arg(name(0));
    return SimulationWindow::tr("Tasten: %1 oder %2").arg(name(0), name(1));
}

QShortcut* NewKey(const QKeySequence& key, QWidget* window) {
    auto* shortcut = new QShortcut(key, window);
    // A held key of a presenter remote gives one command, not a stream of them.
    shortcut->setAutoRepeat(false);
    return shortcut;
}

void NameKeysInTooltips(const std::vector<ButtonKey>& table) {
    std::map<Button*, std::vector<QKeySequence>> keysOf;
    for (const ButtonKey& entry : table)
        for (Button* button : entry.buttons)
            keysOf[button].push_back(entry.key);
    for (const auto& [button, keys] : keysOf)
        button->setToolTip(KeysTip(keys));
}

} // namespace

void SimulationWindow::CreateKeyboardShortcuts() {
    const auto button = [this](RunCommand command) { return &runPanel_->CommandButton(command); };
    const std::vector<ButtonKey> buttonKeys = {
        {QKeySequence(Qt::Key_F5), {button(RunCommand::RunOne)}},
        {QKeySequence(Qt::SHIFT | Qt::Key_F5), {button(RunCommand::RunMany)}},
        {QKeySequence(Qt::Key_PageDown), {button(RunCommand::Pause), button(RunCommand::Resume)}},
        {QKeySequence(Qt::Key_Pause), {button(RunCommand::Pause), button(RunCommand::Resume)}},
        {QKeySequence(Qt::CTRL | Qt::Key_N), {button(RunCommand::Reset)}},
        {QKeySequence(Qt::CTRL | Qt::Key_I), {button(RunCommand::Invert)}},
        {QKeySequence(Qt::Key_F1), {button(RunCommand::ShowInfo)}},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), {button(RunCommand::End)}},
    };
    for (const ButtonKey& entry : buttonKeys)
        BindKey(entry.key, [buttons = entry.buttons] { PressFirstShown(buttons); });
    connect(NewKey(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this,
            [this] { RunGuarded([this] { ToggleFullScreen(); }); });
    connect(NewKey(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { RunGuarded([this] { LeaveFullScreen(); }); });
    NameKeysInTooltips(buttonKeys);
    const QKeySequence measurementsKey(Qt::CTRL | Qt::Key_M);
    CheckBox& measurementsBox = datePanel_->MeasurementsBox();
    BindKey(measurementsKey, [&measurementsBox] { measurementsBox.click(); });
    measurementsBox.setToolTip(
        tr("Gemessene Positionen und Radialgeschwindigkeiten des Sterns, 1992–2016 "
           "(Gillessen et al. 2017, ApJ 837, 30)") +
        QLatin1Char('\n') + KeysTip({measurementsKey}));
    new TitlePageKeyFilter(*this, *titlePanel_, titlePanel_->SimulationButton());
}

void SimulationWindow::BindKey(const QKeySequence& key, const std::function<void()>& command) {
    connect(NewKey(key, this), &QShortcut::activated, this, [this, command] {
        if (titlePanel_->isHidden())
            command();
    });
}
