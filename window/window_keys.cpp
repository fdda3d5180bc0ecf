#include "window/window_keys.h"

#include "lesson/lesson.h"
#include "platform/handler_guard.h"
#include "platform/main_window.h"
#include "window/control_widgets.h"
#include "window/keys_help.h"
#include "window/layout_places.h"
#include "window/lesson_scaling.h"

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
        return WindowKeys::tr("Taste: %1").arg(name(0));
    return WindowKeys::tr("Tasten: %1 oder %2").arg(name(0), name(1));
}

// "F5", "Bild abwärts oder Pause".
QString KeyNames(const std::vector<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys)
        names << key.toString(QKeySequence::NativeText);
    if (names.size() == 2)
        return WindowKeys::tr("%1 oder %2").arg(names[0], names[1]);
    return names.join(QStringLiteral(", "));
}

QString RunKeysNote(const QString& what) {
    return WindowKeys::tr("%1 (nur, wenn kein Umlauf läuft oder pausiert)").arg(what);
}

QString KeyName(Qt::Key key) {
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

// The tooltip's line of a row's keys; the speed bar names the keys it takes itself.
QString KeysTipOf(const ControlRow& row) {
    if (row.kind == ControlKind::Slider)
        return WindowKeys::tr("Tasten: %1 oder %2 schneller, %3 oder %4 langsamer, %5 ganz "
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

QShortcut* NewKey(const QKeySequence& key, QWidget& window) {
    auto* shortcut = new QShortcut(key, &window);
    // A held key of a presenter remote gives one command, not a stream of them.
    shortcut->setAutoRepeat(false);
    return shortcut;
}

// The key's command, through the handler guard.
void Bind(const QKeySequence& key, QWidget& window, std::function<void()> command) {
    QShortcut* shortcut = NewKey(key, window);
    QObject::connect(shortcut, &QShortcut::activated, shortcut,
                     [command = std::move(command)] { RunGuarded(command); });
}

// Ctrl++ (Ctrl+= where "+" needs Shift), Ctrl+− and Ctrl+0, as in browsers and
// document viewers; on the title page too, like full screen. A held key steps once.
const QKeySequence LargerKeys[] = {QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                   QKeySequence(Qt::CTRL | Qt::Key_Equal)};
const QKeySequence SmallerKey(Qt::CTRL | Qt::Key_Minus);
const QKeySequence DesignedSizeKey(Qt::CTRL | Qt::Key_0);
// As in every program that copies.
const QKeySequence CopyPictureKey(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
const QKeySequence KeysHelpKeys[] = {QKeySequence(Qt::SHIFT | Qt::Key_F1),
                                     QKeySequence(Qt::Key_Question)};

} // namespace

WindowKeys::WindowKeys(MainWindow& window, ControlWidgets& controls, const Lesson& lesson,
                       LessonScaling& scaling, Commands commands)
    : window_(window), controls_(controls), lesson_(lesson), scaling_(scaling),
      commands_(std::move(commands)) {
    BindControlKeys();
    BindWindowKeys();
}

void WindowKeys::BindControlKeys() {
    std::vector<QString> bound;
    for (const ControlRow& row : controls::Rows)
        for (const ControlKey& key : row.keys) {
            const QString text = TextOf(key.desktop);
            if (text.isEmpty() || std::find(bound.begin(), bound.end(), text) != bound.end())
                continue;
            bound.push_back(text);
            Bind(QKeySequence::fromString(text, QKeySequence::PortableText), window_,
                 [this, text] { PressKey(text); });
        }
}

void WindowKeys::BindWindowKeys() {
    Bind(QKeySequence(Qt::Key_F11), window_, [this] { window_.ToggleFullScreen(); });
    Bind(QKeySequence(Qt::Key_Escape), window_, [this] { window_.LeaveFullScreen(); });
    Bind(CopyPictureKey, window_, [this] {
        if (!lesson_.Offers().titlePageShown)
            commands_.copyPicture();
    });
    for (const QKeySequence& key : LargerKeys)
        Bind(key, window_, [this] { scaling_.Grow(); });
    Bind(SmallerKey, window_, [this] { scaling_.Shrink(); });
    Bind(DesignedSizeKey, window_, [this] { scaling_.ShowAtDesignedSize(); });
    // Outside the handler guard: showing the table cannot fail.
    for (const QKeySequence& key : KeysHelpKeys)
        QObject::connect(NewKey(key, window_), &QShortcut::activated, &window_,
                         [this] { keysHelp_->Toggle(); });
}

void WindowKeys::PressKey(const QString& key) {
    for (std::size_t index = 0; index < controls::RowCount; ++index) {
        const ControlRow& row = controls::Rows[index];
        const bool hasKey = std::any_of(row.keys.begin(), row.keys.end(), [&](const ControlKey& k) {
            return TextOf(k.desktop) == key;
        });
        if (!hasKey || !lesson_.KeyAccepted(index))
            continue;
        QWidget* widget = controls_.Widget(index);
        if (auto* control = qobject_cast<QAbstractButton*>(widget))
            control->click();
        else if (row.kind == ControlKind::DateEntry && widget != nullptr)
            // The field's key takes the keyboard there, to type a date.
            widget->setFocus(Qt::ShortcutFocusReason);
        else
            commands_.operate(index);
        return;
    }
}

void WindowKeys::ShowTexts() {
    controls_.ShowTexts(KeysTipOf);
    CreateKeysHelp();
}

void WindowKeys::CreateKeysHelp() {
    std::vector<KeysHelp::Row> rows = ControlKeyRows();
    rows.push_back({KeyNames({CopyPictureKey}), tr("Bild von Himmel und RV-Kurve kopieren")});
    rows.push_back({KeyNames({QKeySequence(Qt::Key_F11)}),
                    tr("Vollbild ein und aus (auch Escape verlässt es)")});
    rows.push_back({KeyNames({LargerKeys[0], SmallerKey}),
                    tr("größer und kleiner (im Vollbild so groß wie der Bildschirm)")});
    rows.push_back({KeyNames({DesignedSizeKey}), tr("ursprüngliche Größe")});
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
        {KeyNames({KeysHelpKeys[0], KeysHelpKeys[1]}), tr("diese Übersicht der Tasten")});
    const bool shown = keysHelp_ != nullptr && keysHelp_->isVisible();
    delete keysHelp_;
    keysHelp_ = new KeysHelp(window_, rows, QRect(QPoint(0, 0), places::PanelsExtent));
    if (shown)
        keysHelp_->ShowOverWindow();
}
