#include "platform/style_manager.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace {

bool themeActive = false;

const QString ThemeStyleName = QStringLiteral("Fusion");

QPalette ThemePalette() {
    using namespace ThemeColours;
    QPalette colours(ButtonFace, Face);
    colours.setColor(QPalette::Window, Face);
    colours.setColor(QPalette::WindowText, ControlText);
    colours.setColor(QPalette::Base, EditBackground);
    colours.setColor(QPalette::AlternateBase, Face);
    colours.setColor(QPalette::Text, ControlText);
    colours.setColor(QPalette::Button, ButtonFace);
    colours.setColor(QPalette::ButtonText, ControlText);
    colours.setColor(QPalette::Highlight, PressedButton);
    colours.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, DisabledText);
    colours.setColor(QPalette::Disabled, QPalette::Button, DisabledButton);
    return colours;
}

// Fusion draws buttons with a gradient of its own; the sheet gives them the theme's flat
// faces for the normal, hot, pressed, focused and disabled states.
QString ButtonStyleSheet() {
    using namespace ThemeColours;
    return QStringLiteral(
               "QPushButton { background-color: %1; color: %6; border: 1px solid #8C8C8C;"
               " border-radius: 2px; padding: 1px 4px; }"
               "QPushButton:focus { border: 2px solid %4; }"
               "QPushButton:hover { background-color: %2; }"
               "QPushButton:pressed { background-color: %3; }"
               "QPushButton:disabled { background-color: %5; color: %7; }")
        .arg(ButtonFace.name(), HotButton.name(), PressedButton.name(), PressedButton.name(),
             DisabledButton.name(), ControlText.name(), DisabledText.name());
}

} // namespace

void ApplyTheme() {
    themeActive = true;
    QApplication::setStyle(NewThemeStyle());
    QApplication::setPalette(ThemePalette());
    qApp->setStyleSheet(ButtonStyleSheet());
}

bool ThemeActive() {
    return themeActive;
}

QStyle* NewThemeStyle() {
    return QStyleFactory::create(ThemeStyleName);
}
