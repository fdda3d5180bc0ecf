#pragma once

// The translations of Qt's own texts (the buttons of message boxes, the menus and
// dialogs Qt builds itself) into the language of the user interface.

#include <QString>

// Loads Qt's translations for `language` ("de") from Qt's translations folder and
// installs them in the running application. False when they are not found (Debian ships
// them in qt6-translations-l10n); Qt's texts then stay English.
bool InstallQtTranslations(const QString& language);
