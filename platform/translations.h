#pragma once

// The translations of the user interface: the program's own texts (German is their
// source language, so German needs none) and Qt's own texts (the buttons of message
// boxes, the menus and dialogs Qt builds itself).

#include <QString>

// The compiled translation of the program's texts into `language`, embedded in the
// program; no such file exists for German.
QString ProgramTranslationFile(const QString& language);

// Loads Qt's translations for `language` ("de", "en") from Qt's translations folder and
// installs them in the running application. True for English, Qt's own language, which
// needs none. False when they are not found (Debian ships them in
// qt6-translations-l10n); Qt's texts then stay English.
bool InstallQtTranslations(const QString& language);

// Installs the program's translation into `language` in the running application. True
// for German, which needs none; false if the translation is missing.
bool InstallProgramTranslations(const QString& language);

// Replaces the translations installed by the two functions above with those of
// `language`, at run time.
void UseTranslations(const QString& language);
