// The keys of the classroom: the run panel's commands on keys of their own, among them
// those a presenter remote sends (Page Down, F5, Escape), and full screen for the
// projector. The keys act whatever control has the focus, once the simulation is shown;
// on the title page they do nothing. A key presses its button as a click does, through
// the button's click handler and the handler guard, so a run command given by key
// during a run nests as a click would. Each button's tooltip names its keys; Ctrl+M
// ticks or clears "Messdaten" as a click on it does.

#include "platform/handler_guard.h"
#include "window/simulation_window.h"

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
        if (button->Visible()) {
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
    const std::vector<ButtonKey> buttonKeys = {
        {QKeySequence(Qt::Key_F5), {oneRevolutionButton}},
        {QKeySequence(Qt::SHIFT | Qt::Key_F5), {manyRevolutionsButton}},
        {QKeySequence(Qt::Key_PageDown), {pauseButton, resumeButton}},
        {QKeySequence(Qt::Key_Pause), {pauseButton, resumeButton}},
        {QKeySequence(Qt::CTRL | Qt::Key_N), {newButton}},
        {QKeySequence(Qt::CTRL | Qt::Key_I), {invertButton}},
        {QKeySequence(Qt::Key_F1), {infoButton}},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), {endButton}},
    };
    for (const ButtonKey& entry : buttonKeys)
        BindKey(entry.key, [buttons = entry.buttons] { PressFirstShown(buttons); });
    BindKey(QKeySequence(Qt::Key_F11), [this] { RunGuarded([this] { ToggleFullScreen(); }); });
    BindKey(QKeySequence(Qt::Key_Escape), [this] { RunGuarded([this] { LeaveFullScreen(); }); });
    NameKeysInTooltips(buttonKeys);
    const QKeySequence measurementsKey(Qt::CTRL | Qt::Key_M);
    BindKey(measurementsKey, [this] { measurementsBox->click(); });
    measurementsBox->setToolTip(
        tr("Gemessene Positionen und Radialgeschwindigkeiten des Sterns, 1992–2016 "
           "(Gillessen et al. 2017, ApJ 837, 30)") +
        QLatin1Char('\n') + KeysTip({measurementsKey}));
}

void SimulationWindow::BindKey(const QKeySequence& key, const std::function<void()>& command) {
    auto* shortcut = new QShortcut(key, this);
    // A held key of a presenter remote gives one command, not a stream of them.
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, [this, command] {
        if (!titlePanel->Visible())
            command();
    });
}
