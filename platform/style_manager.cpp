#include "platform/style_manager.h"

#include "platform/handler_guard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

bool themeActive = false;

const QString ThemeName = QStringLiteral("Aqua Light Slate");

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

// Fusion, with Qt's own pictures for the left and right arrows. Only the month
// calendar's buttons ask for them, and the calendar is never shown; looking them up in
// the desktop's icon theme cost some 10 ms of the program's start.
class FusionStyle : public QProxyStyle {
  public:
    FusionStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (picture == SP_ArrowLeft)
            return QIcon(QStringLiteral(":/qt-project.org/styles/commonstyle/images/left-16.png"));
        if (picture == SP_ArrowRight)
            return QIcon(QStringLiteral(":/qt-project.org/styles/commonstyle/images/right-16.png"));
        return QProxyStyle::standardIcon(picture, option, widget);
    }
};

} // namespace

bool TrySetStyle(const QString& name) {
    if (name != ThemeName) {
        ReportError(QCoreApplication::translate("ErrorReport", "Style '%1' not found").arg(name));
        return false;
    }
    themeActive = true;
    QApplication::setStyle(new FusionStyle);
    QApplication::setPalette(ThemePalette());
    qApp->setStyleSheet(ButtonStyleSheet());
    return true;
}

bool ThemeActive() {
    return themeActive;
}
