// The keys of the classroom: the controls' keys from the table of controls, among them
// those a presenter remote sends (Page Down, F5, Escape), and full screen for the
// projector. A key presses the first of its controls that the lesson lets it press now
// (Lesson::KeyAccepted: not on the title page, a run key only while no revolution is
// active, so that a double press on a remote starts no nested run, which a click on the
// buttons still does), as a click does, through the control's click handler and the
// handler guard. Each control's tooltip names its keys. Ctrl+S saves the picture of the
// sky and the chart, Ctrl+Shift+C copies it. Shift+F1 and "?" show the table of all
// these keys over the window, the title page included, and of the keys the controls take
// themselves (Tab, the speed bar's).

#include "platform/handler_guard.h"
#include "window/keys_help.h"
#include "window/layout_places.h"
#include "window/simulation_window.h"

#include <QAbstractButton>
#include <QFrame>
#include <QKeySequence>
#include <QShortcut>
#include <QStringList>
#include <vector>

namespace {

QString TextOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The desktop's keys of a row.
std::vector<QKeySequence> KeysOf(const ControlRow& row) {
    std::vector<QKeySequence> keys;
    for (const ControlKey& key : row.keys)
        if (!key.desktop.empty())
            keys.push_back(
                QKeySequence::fromString(TextOf(key.desktop), QKeySequence::PortableText));
    return keys;
}

// The keys' names as the desktop writes them, in the language of Qt's own texts
// ("Strg+N", "Bild ab" in German). A control has one key or two.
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

QString KeyName(Qt::Key key) {
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

// The tooltip's line of a row's keys; the speed bar names the keys it takes itself.
QString KeysTipOf(const ControlRow& row) {
    if (row.kind == ControlKind::Slider)
        return SimulationWindow::tr("Tasten: %1 oder %2 schneller, %3 oder %4 langsamer, %5 ganz "
                                    "langsam, %6 ganz schnell")
            .arg(KeyName(Qt::Key_Right), KeyName(Qt::Key_Up), KeyName(Qt::Key_Left),
                 KeyName(Qt::Key_Down), KeyName(Qt::Key_Home), KeyName(Qt::Key_End));
    const std::vector<QKeySequence> keys = KeysOf(row);
    if (keys.empty())
        return {};
    return row.startsARevolution ? RunKeysNote(KeysTip(keys)) : KeysTip(keys);
}

// A line for each set of rows with the same keys ("Pause / Weiter"), in the table's
// order; the run keys' line says that they act only while no revolution is active.
std::vector<KeysHelp::Row> ControlKeyRows() {
    std::vector<KeysHelp::Row> rows;
    std::vector<QKeySequence> previousKeys;
    for (const ControlRow& row : controls::Rows) {
        const std::vector<QKeySequence> keys = KeysOf(row);
        if (keys.empty())
            continue;
        const QString action =
            ControlWidgets::Translated(row.keyAction.empty() ? row.caption : row.keyAction);
        if (keys == previousKeys)
            rows.back().command += QStringLiteral(" / ") + action;
        else
            rows.push_back({KeyNames(keys), row.startsARevolution ? RunKeysNote(action) : action});
        previousKeys = keys;
    }
    return rows;
}

QShortcut* NewKey(const QKeySequence& key, QWidget* window) {
    auto* shortcut = new QShortcut(key, window);
    // A held key of a presenter remote gives one command, not a stream of them.
    shortcut->setAutoRepeat(false);
    return shortcut;
}

} // namespace

void SimulationWindow::CreateKeyboardShortcuts() {
    std::vector<QString> bound;
    for (const ControlRow& row : controls::Rows)
        for (const ControlKey& key : row.keys) {
            const QString text = TextOf(key.desktop);
            if (text.isEmpty() || std::find(bound.begin(), bound.end(), text) != bound.end())
                continue;
            bound.push_back(text);
            connect(NewKey(QKeySequence::fromString(text, QKeySequence::PortableText), this),
                    &QShortcut::activated, this,
                    [this, text] { RunGuarded([this, &text] { PressKey(text); }); });
        }
    connect(NewKey(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this,
            [this] { RunGuarded([this] { ToggleFullScreen(); }); });
    connect(NewKey(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { RunGuarded([this] { LeaveFullScreen(); }); });
    connect(NewKey(CopyPictureKey(), this), &QShortcut::activated, this, [this] {
        if (!lesson_->Offers().titlePageShown)
            RunGuarded([this] { CopyPicture(); });
    });
    CreateSizeKeys();
    for (const QKeySequence& key :
         {QKeySequence(Qt::SHIFT | Qt::Key_F1), QKeySequence(Qt::Key_Question)})
        connect(NewKey(key, this), &QShortcut::activated, this, [this] { keysHelp_->Toggle(); });
    ShowTexts();
}

void SimulationWindow::PressKey(const QString& key) {
    for (std::size_t index = 0; index < controls::RowCount; ++index) {
        const ControlRow& row = controls::Rows[index];
        const bool hasKey = std::any_of(row.keys.begin(), row.keys.end(), [&](const ControlKey& k) {
            return TextOf(k.desktop) == key;
        });
        if (!hasKey || !lesson_->KeyAccepted(index))
            continue;
        if (auto* control = qobject_cast<QAbstractButton*>(controls_.Widget(index)))
            control->click();
        else
            Command(index, 0);
        return;
    }
}

void SimulationWindow::ShowTexts() {
    controls_.ShowTexts(KeysTipOf);
    backdrop_->setAccessibleName(tr("Hintergrund"));
    CreateKeysHelp();
}

void SimulationWindow::CreateKeysHelp() {
    std::vector<KeysHelp::Row> rows = ControlKeyRows();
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
    rows.push_back(
        {KeyNames({QKeySequence(Qt::SHIFT | Qt::Key_F1), QKeySequence(Qt::Key_Question)}),
         tr("diese Übersicht der Tasten")});
    const bool shown = keysHelp_ != nullptr && keysHelp_->isVisible();
    delete keysHelp_;
    keysHelp_ = new KeysHelp(*this, rows, QRect(QPoint(0, 0), places::PanelsExtent));
    if (shown)
        keysHelp_->ShowOverWindow();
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

// As in every program that copies.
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
