/*
 * Wraps the life of the QApplication in three steps that have to run in order: the constructor
 * settles the scaling before it creates the Qt object, Initialize installs the translations, and
 * Run shows the window and enters the event loop.
 */
#include "platform/application.h"

#include "platform/main_window.h"
#include "platform/screen_scale.h"
#include "platform/translations.h"

#include <QtGlobal>

void UseWholeNumberScaleFactors() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

Application::Application(int& argc, char** argv, QSize designedSize) {
    // A default QSize is −1 × −1 and so invalid; then only the rounding policy applies.
    if (designedSize.isValid())
        ChooseWholeNumberScale(designedSize);
    UseWholeNumberScaleFactors();
    application_ = std::make_unique<QApplication>(argc, argv);
}

void Application::Initialize(const QString& language) {
    if (!InstallProgramTranslations(language))
        qWarning("The program's translation into \"%s\" is missing; its texts stay German.",
                 qPrintable(language));
    if (!InstallQtTranslations(language))
        qWarning("Qt's translations for \"%s\" were not found; Qt's own texts stay English.",
                 qPrintable(language));
    QApplication::setApplicationName(QStringLiteral("Orvani"));
    QApplication::setQuitOnLastWindowClosed(true);
}

int Application::Run(MainWindow& mainWindow) {
    mainWindow.ShowMaximised();
    return QApplication::exec();
}
