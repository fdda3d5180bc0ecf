// The keys of the classroom: the run panel's commands on keys of their own, among them
// those a presenter remote sends (Page Down, F5, Escape), and full screen for the
// projector. The keys act whatever control has the focus, once the simulation is shown;
// on the title page only full screen does, so a teacher can go full screen first (the
// title page keeps every other key from the controls beneath it, see
// title_page_key_filter.h). A key presses its button as a click does, through
// the button's click handler and the handler guard. The keys of the run commands act
// only while no revolution is active: a double press on a remote must not start a
// nested run, which a click on the buttons still does. Each button's tooltip names its
// keys; Ctrl+M ticks or clears "Messdaten" as a click on it does. Ctrl+S saves the
// picture of the sky and the chart, Ctrl+Shift+C copies it. Shift+F1 and "?" show the
// table of all these keys over the window, the title page included, and of the keys
// the controls take themselves (Tab, the speed bar's).

#include "lesson/control_keys.h"
#include "platform/handler_guard.h"
#include "window/date_panel.h"
#include "window/keys_help.h"
#include "window/layout_places.h"
#include "window/simulation_window.h"
#include "window/title_page_key_filter.h"
#include "window/title_panel.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <map>
#include <vector>

namespace {

// A key and the buttons it presses: the first of them that is shown ("Pause" and
// "Weiter" take turns in one place).
struct ButtonKey {
    QKeySequence key;
    std::vector<QPushButton*> buttons;
    // The key acts only while no revolution is active.
    bool startsARevolution = false;
};

QString TextOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QKeySequence PortableKey(std::string_view text) {
    return QKeySequence::fromString(TextOf(text), QKeySequence::PortableText);
}

void PressFirstShown(const std::vector<QPushButton*>& buttons) {
    for (QPushButton* button : buttons)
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

// "F5", "Bild abwärts oder Pause".
QString KeyNames(const std::vector<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys)
        names << key.toString(QKeySequence::NativeText);
    if (names.size() == 2)
        return SimulationWindow::tr("%1 oder %2").arg(names[0], names[1]);
    return names.join(QStringLiteral(", "));
}

QString RunKeysNote(const QString& what) {
    return SimulationWindow::tr("%1 (nur, wenn kein Umlauf läuft oder pausiert)").arg(what);
}

// What a key does: the captions of its buttons ("Pause / Weiter").
QString CommandOf(const ButtonKey& entry) {
    QStringList captions;
    for (const QPushButton* button : entry.buttons)
        captions << button->text();
    const QString command = captions.join(QStringLiteral(" / "));
    return entry.startsARevolution ? RunKeysNote(command) : command;
}

// A line for each set of buttons, with all the keys that press them.
std::vector<KeysHelp::Row> ButtonRows(const std::vector<ButtonKey>& table) {
    std::vector<KeysHelp::Row> rows;
    std::vector<QKeySequence> keys;
    for (std::size_t entry = 0; entry < table.size(); ++entry) {
        keys.push_back(table[entry].key);
        const bool lastForItsButtons =
            entry + 1 == table.size() || table[entry + 1].buttons != table[entry].buttons;
        if (lastForItsButtons) {
            rows.push_back({KeyNames(keys), CommandOf(table[entry])});
            keys.clear();
        }
    }
    return rows;
}

QShortcut* NewKey(const QKeySequence& key, QWidget* window) {
    auto* shortcut = new QShortcut(key, window);
    // A held key of a presenter remote gives one command, not a stream of them.
    shortcut->setAutoRepeat(false);
    return shortcut;
}

void NameKeysInTooltips(const std::vector<ButtonKey>& table) {
    std::map<QPushButton*, std::vector<QKeySequence>> keysOf;
    std::map<QPushButton*, bool> startsARevolution;
    for (const ButtonKey& entry : table)
        for (QPushButton* button : entry.buttons) {
            keysOf[button].push_back(entry.key);
            startsARevolution[button] = entry.startsARevolution;
        }
    for (const auto& [button, keys] : keysOf)
        button->setToolTip(startsARevolution[button] ? RunKeysNote(KeysTip(keys)) : KeysTip(keys));
}

// The rows of the keys' table whose controls are the window's buttons; the measurements'
// check box has a tooltip and a line in the keys help of its own.
std::vector<ButtonKey> ButtonKeysOf(const QWidget& window) {
    std::vector<ButtonKey> buttonKeys;
    for (const ControlKey& row : control_keys::Rows) {
        if (row.key.empty())
            continue;
        std::vector<QPushButton*> buttons;
        for (const std::string_view name : row.controls) {
            auto* button = name.empty() ? nullptr : window.findChild<QPushButton*>(TextOf(name));
            if (button != nullptr)
                buttons.push_back(button);
        }
        if (!buttons.empty())
            buttonKeys.push_back({PortableKey(row.key), buttons, row.startsARevolution});
    }
    return buttonKeys;
}

} // namespace

void SimulationWindow::CreateKeyboardShortcuts() {
    const std::vector<ButtonKey> buttonKeys = ButtonKeysOf(*this);
    for (const ButtonKey& entry : buttonKeys)
        BindKey(entry.key, [this, entry] {
            if (!(entry.startsARevolution && RevolutionActive()))
                PressFirstShown(entry.buttons);
        });
    connect(NewKey(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this,
            [this] { RunGuarded([this] { ToggleFullScreen(); }); });
    connect(NewKey(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { RunGuarded([this] { LeaveFullScreen(); }); });
    CreateSizeKeys();
    NameKeysInTooltips(buttonKeys);
    const QKeySequence measurementsKey = PortableKey(control_keys::KeyOf("measurementsBox"));
    QCheckBox& measurementsBox = datePanel_->MeasurementsBox();
    BindKey(measurementsKey, [&measurementsBox] { measurementsBox.click(); });
    measurementsBox.setToolTip(
        tr("Gemessene Positionen und Radialgeschwindigkeiten des Sterns, 1992–2016 "
           "(Gillessen et al. 2017, ApJ 837, 30)") +
        QLatin1Char('\n') + KeysTip({measurementsKey}));
    BindKey(SavePictureKey(), [this] { RunGuarded([this] { SavePicture(); }); });
    BindKey(CopyPictureKey(), [this] { RunGuarded([this] { CopyPicture(); }); });
    CreateKeysHelp(ButtonRows(buttonKeys), measurementsKey);
    new TitlePageKeyFilter(*this, *titlePanel_, titlePanel_->SimulationButton(), *keysHelp_);
}

void SimulationWindow::CreateKeysHelp(std::vector<KeysHelp::Row> rows,
                                      const QKeySequence& measurementsKey) {
    const std::vector<QKeySequence> helpKeys = {QKeySequence(Qt::SHIFT | Qt::Key_F1),
                                                QKeySequence(Qt::Key_Question)};
    rows.push_back({KeyNames({measurementsKey}), tr("Messdaten ein und aus")});
    rows.push_back({KeyNames({SavePictureKey()}), tr("Bild von Himmel und RV-Kurve speichern")});
    rows.push_back({KeyNames({CopyPictureKey()}), tr("Bild von Himmel und RV-Kurve kopieren")});
    rows.push_back({KeyNames({QKeySequence(Qt::Key_F11)}),
                    tr("Vollbild ein und aus (auch Escape verlässt es)")});
    rows.push_back({KeyNames({LargerKeys().front(), SmallerKey()}),
                    tr("größer und kleiner (im Vollbild so groß wie der Bildschirm)")});
    rows.push_back({KeyNames({DesignedSizeKey()}), tr("ursprüngliche Größe")});
    rows.push_back({KeyNames({QKeySequence(Qt::Key_Tab)}),
                    tr("von Bedienelement zu Bedienelement (Umschalt+Tab zurück)")});
    const QString onTheSpeedBar = tr("%1 (auf dem Regler der Simulationsgeschwindigkeit)");
    rows.push_back({KeyNames({QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Up)}),
                    onTheSpeedBar.arg(tr("schneller"))});
    rows.push_back({KeyNames({QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Down)}),
                    onTheSpeedBar.arg(tr("langsamer"))});
    rows.push_back({KeyNames({QKeySequence(Qt::Key_Home), QKeySequence(Qt::Key_End)}),
                    onTheSpeedBar.arg(tr("ganz langsam oder ganz schnell"))});
    rows.push_back({KeyNames(helpKeys), tr("diese Übersicht der Tasten")});
    keysHelp_ = new KeysHelp(*this, rows, QRect(QPoint(0, 0), places::PanelsExtent));
    for (const QKeySequence& key : helpKeys)
        connect(NewKey(key, this), &QShortcut::activated, keysHelp_, &KeysHelp::Toggle);
}

// Ctrl++ (Ctrl+= where "+" needs Shift), Ctrl+− and Ctrl+0, as in browsers and
// document viewers; on the title page too, like full screen. A held key steps once.
std::vector<QKeySequence> SimulationWindow::LargerKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)};
}

QKeySequence SimulationWindow::SmallerKey() {
    return QKeySequence(Qt::CTRL | Qt::Key_Minus);
}

QKeySequence SimulationWindow::DesignedSizeKey() {
    return QKeySequence(Qt::CTRL | Qt::Key_0);
}

// As in every program that saves and copies.
QKeySequence SimulationWindow::SavePictureKey() {
    return QKeySequence(Qt::CTRL | Qt::Key_S);
}

QKeySequence SimulationWindow::CopyPictureKey() {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
}

void SimulationWindow::CreateSizeKeys() {
    for (const QKeySequence& key : LargerKeys())
        connect(NewKey(key, this), &QShortcut::activated, this,
                [this] { RunGuarded([this] { GrowLesson(); }); });
    connect(NewKey(SmallerKey(), this), &QShortcut::activated, this,
            [this] { RunGuarded([this] { ShrinkLesson(); }); });
    connect(NewKey(DesignedSizeKey(), this), &QShortcut::activated, this,
            [this] { RunGuarded([this] { ShowLessonAtDesignedSize(); }); });
}

void SimulationWindow::BindKey(const QKeySequence& key, const std::function<void()>& command) {
    connect(NewKey(key, this), &QShortcut::activated, this, [this, command] {
        if (titlePanel_->isHidden())
            command();
    });
}
