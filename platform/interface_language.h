#pragma once

// The language of the user interface as Qt's side names it: "de", German, the program's
// own, or "en". The rule that picks it from the user's preferred languages is the
// lesson's (lesson/interface_language.h); here are the desktop's preferences and the
// language the user chose last, kept in the program's settings.

#include <QString>
#include <QStringList>

inline const QString GermanLanguage = QStringLiteral("de");
inline const QString EnglishLanguage = QStringLiteral("en");

// The desktop's preferred user-interface languages, most preferred first, from the
// system locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): "en-US", "de-Latn-DE", "C", …
QStringList DesktopLanguagePreferences();

// The language the user chose last with the window's switch; empty if none.
QString RememberedLanguage();
void RememberLanguage(const QString& language);

// Whether `language` is "de" or "en".
bool IsInterfaceLanguage(const QString& language);
