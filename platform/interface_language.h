#pragma once

// The language of the user interface: German, the program's own, or English. The
// desktop's preferred user-interface languages are walked in order, and the first that
// the program speaks wins; the C/POSIX locale and languages without a translation give
// German.

#include <QString>
#include <QStringList>

inline const QString GermanLanguage = QStringLiteral("de");
inline const QString EnglishLanguage = QStringLiteral("en");

// "de" or "en" for a list of BCP 47 language tags, most preferred first, as
// QLocale::uiLanguages() gives them ("en-US", "de-Latn-DE", "C", …).
QString LanguageForPreferences(const QStringList& uiLanguages);

// The desktop's choice, from the system locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
QString DesktopLanguage();

// Whether `language` is "de" or "en".
bool IsInterfaceLanguage(const QString& language);
