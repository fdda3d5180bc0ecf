#include "platform/application_setup.h"

#include "platform/memory.h"
#include "platform/screen_scale.h"
#include "platform/translations.h"

#include <QApplication>
#include <QtGlobal>

void UseWholeNumberScaleFactors() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void PrepareApplication(QSize designedSize) {
    if (designedSize.isValid())
        ChooseWholeNumberScale(designedSize);
    KeepLargeBuffersOnTheHeap();
    UseWholeNumberScaleFactors();
}

void SetUpApplication(const QString& language) {
    if (!InstallProgramTranslations(language))
        qWarning("The program's translation into \"%s\" is missing; its texts stay German.",
                 qPrintable(language));
    if (!InstallQtTranslations(language))
        qWarning("Qt's translations for \"%s\" were not found; Qt's own texts stay English.",
                 qPrintable(language));
    // On X11 the windows' class (WM_CLASS) is the application's name, which the desktop
    // entry names as its StartupWMClass; on Wayland their app_id is the desktop entry's
    // name. Either way a dock finds the entry's icon and name for the window.
    QApplication::setApplicationName(QStringLiteral("Orvani"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANI_APP_ID));
    QApplication::setQuitOnLastWindowClosed(true);
}
